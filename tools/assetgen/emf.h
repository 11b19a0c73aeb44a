#pragma once
#include <string>
#include <vector>

#include "platform/dib.h"

// A picture made of filled, outlined shapes in pixel coordinates, stored as an enhanced
// metafile. Ellipse and rectangle boxes exclude their right and bottom edges, as in GDI.
struct TVectorShape {
    enum TKind { skPolygon, skEllipse, skRectangle } Kind;
    std::vector<int> Points;  // polygon: x0, y0, x1, y1, ...; box: left, top, right, bottom
    TColor Fill;
    TColor Pen;
};

struct TVectorPicture {
    int Width;
    int Height;
    bool WidePoints = false;  // polygons as 32-bit points instead of 16-bit ones
    std::vector<TVectorShape> Shapes;
};

// The whole EMF file: header, one brush and one pen per shape, the shape, EOF.
std::string EmfBytes(const TVectorPicture& picture);
// The same drawing rasterised here (black background), for previews and tests.
TDIB RasterizeVector(const TVectorPicture& picture);

// EMF record types used.
constexpr uint32_t kEmrHeader = 1, kEmrPolygon = 3, kEmrEof = 14, kEmrSelectObject = 37,
                   kEmrCreatePen = 38, kEmrCreateBrushIndirect = 39, kEmrDeleteObject = 40,
                   kEmrEllipse = 42, kEmrRectangle = 43, kEmrPolygon16 = 86;
