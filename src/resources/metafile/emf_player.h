#pragma once
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "resources/metafile/byte_reader.h"
#include "resources/metafile/canvas.h"

// Record types of enhanced metafiles (EMR_*).
enum TEmfRecord : uint32_t {
    emrHeader = 1,
    emrPolyBezier = 2,
    emrPolygon = 3,
    emrPolyline = 4,
    emrPolyBezierTo = 5,
    emrPolylineTo = 6,
    emrPolyPolyline = 7,
    emrPolyPolygon = 8,
    emrSetWindowExtEx = 9,
    emrSetWindowOrgEx = 10,
    emrSetViewportExtEx = 11,
    emrSetViewportOrgEx = 12,
    emrEof = 14,
    emrSetPixelV = 15,
    emrSetMapMode = 17,
    emrSetBkMode = 18,
    emrSetPolyFillMode = 19,
    emrSetTextColor = 24,
    emrSetBkColor = 25,
    emrMoveToEx = 27,
    emrIntersectClipRect = 30,
    emrScaleViewportExtEx = 31,
    emrScaleWindowExtEx = 32,
    emrSaveDC = 33,
    emrRestoreDC = 34,
    emrSetWorldTransform = 35,
    emrModifyWorldTransform = 36,
    emrSelectObject = 37,
    emrCreatePen = 38,
    emrCreateBrushIndirect = 39,
    emrDeleteObject = 40,
    emrAngleArc = 41,
    emrEllipse = 42,
    emrRectangle = 43,
    emrRoundRect = 44,
    emrArc = 45,
    emrChord = 46,
    emrPie = 47,
    emrLineTo = 54,
    emrArcTo = 55,
    emrPolyDraw = 56,
    emrSetArcDirection = 57,
    emrBeginPath = 59,
    emrEndPath = 60,
    emrCloseFigure = 61,
    emrFillPath = 62,
    emrStrokeAndFillPath = 63,
    emrStrokePath = 64,
    emrAbortPath = 68,
    emrFillRgn = 71,
    emrPaintRgn = 74,
    emrExtSelectClipRgn = 75,
    emrBitBlt = 76,
    emrStretchBlt = 77,
    emrStretchDIBits = 81,
    emrPolyBezier16 = 85,
    emrPolygon16 = 86,
    emrPolyline16 = 87,
    emrPolyBezierTo16 = 88,
    emrPolylineTo16 = 89,
    emrPolyPolyline16 = 90,
    emrPolyPolygon16 = 91,
    emrPolyDraw16 = 92,
    emrCreateMonoBrush = 93,
    emrCreateDibPatternBrushPt = 94,
    emrExtCreatePen = 95,
};

// Plays the records of an enhanced metafile onto a canvas. Each record is checked against
// its own length before any field is used; a record too short for what it claims is skipped.
class TEmfPlayer {
public:
    explicit TEmfPlayer(TMetaCanvas& canvas) : FCanvas(canvas) {}

    void Play(uint32_t type, const TByteReader& record);

private:
    bool PlayState(uint32_t type, const TByteReader& r);
    bool PlayObject(uint32_t type, const TByteReader& r);
    bool PlayShape(uint32_t type, const TByteReader& r);
    bool PlayPoly(uint32_t type, const TByteReader& r);
    bool PlayPath(uint32_t type, const TByteReader& r);
    bool PlayRegion(uint32_t type, const TByteReader& r);
    bool PlayBitmap(uint32_t type, const TByteReader& r);

    // A handle's object: a stock object (kept in stock) or one from the table; null if none.
    const TGdiObject* Lookup(uint32_t handle, std::optional<TGdiObject>& stock) const;
    void Select(uint32_t handle);
    void CreatePatternBrush(const TByteReader& r);
    void PolyDraw(const std::vector<TPointD>& points, const TByteReader& r, size_t typesOffset);
    void StretchBlt(const TByteReader& r, bool stretch);
    void StretchDIBits(const TByteReader& r);

    TMetaCanvas& FCanvas;
    std::unordered_map<uint32_t, TGdiObject> FObjects;
    int64_t FPatternPixelsLeft = 4 * 1024 * 1024;
};

// Point arrays of 32-bit (POINTL) or 16-bit (POINTS) coordinates.
bool ReadPoints(const TByteReader& r, size_t offset, uint64_t count, bool shortPoints,
                std::vector<TPointD>& out);
TRectD ReadRectL(const TByteReader& r, size_t offset);
