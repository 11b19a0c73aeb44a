#pragma once
#include <optional>
#include <vector>

#include "resources/metafile/gdi_state.h"
#include "resources/metafile/raster.h"

// GDI-style drawing into a bitmap, for the metafile players. Points are in logical units; the
// canvas maps them through the world transform, the window/viewport mapping and the
// metafile's own device-to-picture map. Shapes are filled with the brush and outlined with
// the pen; between BeginPath and EndPath they are collected into a path instead.
class TMetaCanvas {
public:
    // devicePxPerMm gives the size of the metafile's device units, for the metric and
    // English mapping modes.
    TMetaCanvas(TDIB& target, const TAffine& deviceToPicture, TPointD devicePxPerMm,
                int64_t workBudget);

    TDcState& State() { return FState; }
    TRaster& Raster() { return FRaster; }
    bool Exhausted() const { return FRaster.Exhausted(); }

    void SaveDC();
    // A negative value counts back from the latest saved state; a positive one is absolute.
    void RestoreDC(int which);

    // Mapping changes; zero extents and divisors are ignored, as GDI refuses them.
    void SetWindowExt(TPointD ext);
    void SetViewportExt(TPointD ext);
    void ScaleWindowExt(double xNum, double xDenom, double yNum, double yDenom);
    void ScaleViewportExt(double xNum, double xDenom, double yNum, double yDenom);
    void SetWorld(const TAffine& world);
    // MWT_* modes: 1 identity, 2 left multiply, 3 right multiply, 4 set.
    void ModifyWorld(const TAffine& xform, int mode);
    TAffine LogicalToPicture() const;
    const TAffine& DeviceToPicture() const { return FDeviceToPicture; }

    void MoveTo(TPointD p);
    void LineTo(TPointD p);
    void Polyline(const std::vector<TPointD>& points);
    void PolylineTo(const std::vector<TPointD>& points);
    void PolyBezier(const std::vector<TPointD>& points);    // start point, then 3 per curve
    void PolyBezierTo(const std::vector<TPointD>& points);  // 3 per curve
    void PolyPolyline(const std::vector<std::vector<TPointD>>& lines);
    void PolyPolygon(const std::vector<std::vector<TPointD>>& polygons);
    void Rectangle(const TRectD& box);
    void RoundRect(const TRectD& box, double w, double h);
    void Ellipse(const TRectD& box);
    enum TArcKind { akArc, akArcTo, akChord, akPie };
    void Arc(TArcKind kind, const TRectD& box, TPointD start, TPointD end);
    // Angles in degrees, counterclockwise.
    void AngleArc(TPointD centre, double radius, double startAngle, double sweepAngle);
    void SetPixel(TPointD p, TColor c);

    void BeginPath();
    void EndPath();
    void AbortPath();
    void CloseFigure();
    void FillPath();
    void StrokePath();
    void StrokeAndFillPath();

    // The rectangles of a region (logical units), filled with the given brush.
    void FillRects(const std::vector<TRectD>& rects, const TGdiBrush& brush);
    void IntersectClipRect(const TRectD& box);
    // Sets the clip to (or with intersect, narrows it by) a rectangle in device units;
    // nullptr removes the clip.
    void SetDeviceClip(const TRectD* box, bool intersect);

    // Draws the part srcRect (pixels, top row first) of the source into the logical
    // rectangle dest, combined by the ternary raster operation; a null source uses only the
    // brush and the destination.
    void Blit(const TRectD& dest, const TDIB* source, const TRectD& srcRect, uint32_t rop);

private:
    // A shape in logical units: filled (closing every figure) and/or outlined. box is the
    // shape's bounding box for shapes drawn inside a box (rectangles, ellipses, arcs).
    void Draw(TFigures shape, bool fill, bool stroke, const TRectD* box = nullptr);
    void FillPicture(const TFigures& figures);
    void StrokePicture(const TFigures& figures, const TRectD* pictureBox);
    // Appends points in logical units to the figure that the current position continues.
    void Continue(const std::vector<TPointD>& points);
    TPaint BrushPaint(const TGdiBrush& brush) const;
    void ApplyClip();
    double PenPixels() const;
    // How far the outline of a box shape lies inside the box, in pixels: half a pixel for
    // one-pixel pens (the box's inner pixels), half the width for inside-frame pens, else 0.
    double OutlineInset() const;

    TRaster FRaster;
    TAffine FDeviceToPicture;
    TPointD FDevicePxPerMm;
    TDcState FState;
    std::vector<TDcState> FSaved;
    bool FInPath = false;
    bool FFigureOpen = false;
    TFigures FPath;  // picture pixels
};
