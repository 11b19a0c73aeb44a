#include "resources/metafile/canvas.h"

#include <algorithm>
#include <cmath>

#include "resources/metafile/dib_placement.h"

namespace {

constexpr size_t MaxSavedStates = 1024;

// Logical units per millimetre of the fixed mapping modes; y grows upward in all of them.
double UnitsPerMm(int mode) {
    switch (mode) {
        case mmLoMetric:
            return 10;
        case mmHiMetric:
            return 100;
        case mmLoEnglish:
            return 100 / 25.4;
        case mmHiEnglish:
            return 1000 / 25.4;
        case mmTwips:
            return 1440 / 25.4;
        default:
            return 0;
    }
}

TAffine PageMap(const TDcState& s, TPointD pxPerMm) {
    double sx = 1, sy = 1;
    if (s.MapMode == mmIsotropic || s.MapMode == mmAnisotropic) {
        sx = s.ViewportExt.X / s.WindowExt.X;
        sy = s.ViewportExt.Y / s.WindowExt.Y;
        if (s.MapMode == mmIsotropic) {
            const double m = std::min(std::fabs(sx), std::fabs(sy));
            sx = std::copysign(m, sx);
            sy = std::copysign(m, sy);
        }
    } else if (const double u = UnitsPerMm(s.MapMode); u > 0) {
        sx = pxPerMm.X / u;
        sy = -pxPerMm.Y / u;
    }
    TAffine m;
    m.M11 = sx;
    m.M22 = sy;
    m.Dx = s.ViewportOrg.X - s.WindowOrg.X * sx;
    m.Dy = s.ViewportOrg.Y - s.WindowOrg.Y * sy;
    return m;
}

TIntRect PixelsCovered(TPointD a, TPointD b) {
    auto edge = [](double v) {
        const double c = std::ceil(v - 0.5);
        return int(std::clamp(c, -1e9, 1e9));
    };
    return {edge(std::min(a.X, b.X)), edge(std::min(a.Y, b.Y)), edge(std::max(a.X, b.X)),
            edge(std::max(a.Y, b.Y))};
}

TIntRect Intersect(const TIntRect& a, const TIntRect& b) {
    return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
            std::min(a.Bottom, b.Bottom)};
}

// Moves the outline of a shape drawn in box inward by d on every side.
void Inset(TFigures& figures, const TRectD& box, double d) {
    const double w = box.Right - box.Left, h = box.Bottom - box.Top;
    const double kx = w > 2 * d ? (w - 2 * d) / w : 0, ky = h > 2 * d ? (h - 2 * d) / h : 0;
    const double cx = box.Left + w / 2, cy = box.Top + h / 2;
    for (TFigure& f : figures)
        for (TPointD& p : f.Points) p = {cx + (p.X - cx) * kx, cy + (p.Y - cy) * ky};
}

}  // namespace

TMetaCanvas::TMetaCanvas(TDIB& target, const TAffine& deviceToPicture, TPointD devicePxPerMm,
                         int64_t workBudget)
    : FRaster(target, workBudget),
      FDeviceToPicture(deviceToPicture),
      FDevicePxPerMm(devicePxPerMm) {}

void TMetaCanvas::SaveDC() {
    if (FSaved.size() < MaxSavedStates) FSaved.push_back(FState);
}

void TMetaCanvas::RestoreDC(int which) {
    const long n = long(FSaved.size());
    const long index = which < 0 ? n + which : long(which) - 1;
    if (index < 0 || index >= n) return;
    FState = FSaved[size_t(index)];
    FSaved.resize(size_t(index));
    ApplyClip();
}

void TMetaCanvas::SetWindowExt(TPointD ext) {
    if (ext.X != 0 && ext.Y != 0) FState.WindowExt = ext;
}

void TMetaCanvas::SetViewportExt(TPointD ext) {
    if (ext.X != 0 && ext.Y != 0) FState.ViewportExt = ext;
}

void TMetaCanvas::ScaleWindowExt(double xNum, double xDenom, double yNum, double yDenom) {
    if (xDenom == 0 || yDenom == 0) return;
    SetWindowExt({FState.WindowExt.X * xNum / xDenom, FState.WindowExt.Y * yNum / yDenom});
}

void TMetaCanvas::ScaleViewportExt(double xNum, double xDenom, double yNum, double yDenom) {
    if (xDenom == 0 || yDenom == 0) return;
    SetViewportExt({FState.ViewportExt.X * xNum / xDenom, FState.ViewportExt.Y * yNum / yDenom});
}

void TMetaCanvas::SetWorld(const TAffine& world) {
    if (world.Finite() && world.Det() != 0) FState.World = world;
}

void TMetaCanvas::ModifyWorld(const TAffine& xform, int mode) {
    switch (mode) {
        case 1:
            FState.World = TAffine();
            break;
        case 2:
            SetWorld(xform.Then(FState.World));
            break;
        case 3:
            SetWorld(FState.World.Then(xform));
            break;
        case 4:
            SetWorld(xform);
            break;
        default:
            break;
    }
}

TAffine TMetaCanvas::LogicalToPicture() const {
    return FState.World.Then(PageMap(FState, FDevicePxPerMm)).Then(FDeviceToPicture);
}

double TMetaCanvas::PenPixels() const {
    const TGdiPen& pen = FState.Pen;
    if (pen.Cosmetic || pen.Width <= 0) return 1;
    return pen.Width * LogicalToPicture().Scale();
}

TPaint TMetaCanvas::BrushPaint(const TGdiBrush& brush) const {
    TPaint paint;
    paint.Color = brush.Color;
    if (brush.Style == TGdiBrush::bsHatched) {
        paint.Kind = TPaint::pkHatch;
        paint.Hatch = brush.Hatch;
        paint.OpaqueBackground = FState.OpaqueBk;
        paint.Background = FState.BkColor;
    } else if (brush.Style == TGdiBrush::bsPattern && brush.Pattern) {
        paint.Kind = TPaint::pkPattern;
        paint.Pattern = brush.Pattern;
    }
    return paint;
}

void TMetaCanvas::ApplyClip() {
    FRaster.ResetClip();
    if (FState.Clip) FRaster.SetClip(Intersect(*FState.Clip, FRaster.Clip()));
}

void TMetaCanvas::IntersectClipRect(const TRectD& box) {
    const TAffine map = LogicalToPicture();
    TIntRect r = PixelsCovered(map.Apply({box.Left, box.Top}), map.Apply({box.Right, box.Bottom}));
    FState.Clip = FState.Clip ? Intersect(*FState.Clip, r) : r;
    ApplyClip();
}

void TMetaCanvas::SetDeviceClip(const TRectD* box, bool intersect) {
    if (box) {
        const TIntRect r = PixelsCovered(FDeviceToPicture.Apply({box->Left, box->Top}),
                                         FDeviceToPicture.Apply({box->Right, box->Bottom}));
        FState.Clip = intersect && FState.Clip ? Intersect(*FState.Clip, r) : r;
    } else {
        FState.Clip.reset();
    }
    ApplyClip();
}

void TMetaCanvas::FillPicture(const TFigures& figures) {
    if (FState.Brush.Style == TGdiBrush::bsNull) return;
    FRaster.Fill(figures, FState.FillRule, BrushPaint(FState.Brush));
}

// Outlines are drawn in pixel-centre coordinates: a line at x = 3 runs through the middle of
// pixel column 3. The outline of a box shape runs along the box's inner pixels instead, and an
// inside-frame pen keeps its whole width within the box.
void TMetaCanvas::StrokePicture(const TFigures& figures, const TRectD* pictureBox) {
    const TGdiPen& pen = FState.Pen;
    if (pen.Null || Exhausted()) return;
    TPaint paint;
    paint.Color = pen.Color;
    const double width = PenPixels();
    const bool thin = width < 1.5;
    TFigures outline = figures;
    if (pictureBox) {
        Inset(outline, *pictureBox, OutlineInset());
    } else {
        for (TFigure& f : outline)
            for (TPointD& p : f.Points) p = {p.X + 0.5, p.Y + 0.5};
    }
    if (!thin) {
        FRaster.WideStroke(outline, width, paint);
        return;
    }
    for (const TFigure& f : outline) {
        const size_t n = f.Points.size();
        const size_t segments = n < 2 ? 0 : f.Closed ? n : n - 1;
        for (size_t i = 0; i < segments && !Exhausted(); ++i)
            FRaster.ThinLine(f.Points[i], f.Points[(i + 1) % n], paint);
    }
}

double TMetaCanvas::OutlineInset() const {
    const double width = PenPixels();
    if (width < 1.5) return 0.5;
    return FState.Pen.InsideFrame ? width / 2 : 0;
}

void TMetaCanvas::Draw(TFigures shape, bool fill, bool stroke, const TRectD* box) {
    if (Exhausted()) return;
    const TAffine map = LogicalToPicture();
    TransformFigures(shape, map);
    if (FInPath) {
        for (TFigure& f : shape) FPath.push_back(std::move(f));
        FFigureOpen = false;
        return;
    }
    std::optional<TRectD> pictureBox;
    if (box && map.AxisAligned()) {
        const TPointD a = map.Apply({box->Left, box->Top}),
                      b = map.Apply({box->Right, box->Bottom});
        pictureBox =
            TRectD{std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)};
    }
    if (fill) {
        TFigures area = shape;
        for (TFigure& f : area) f.Closed = true;
        // Within an outline, the fill keeps inside it, so none of it shows beyond the outline.
        if (pictureBox && stroke && !FState.Pen.Null && OutlineInset() > 0)
            Inset(area, *pictureBox, OutlineInset());
        FillPicture(area);
    }
    if (stroke) StrokePicture(shape, pictureBox ? &*pictureBox : nullptr);
}

void TMetaCanvas::Continue(const std::vector<TPointD>& points) {
    if (points.empty() || Exhausted()) return;
    const TAffine map = LogicalToPicture();
    if (FInPath) {
        if (!FFigureOpen || FPath.empty()) {
            FPath.push_back({{map.Apply(FState.Position)}, false});
            FFigureOpen = true;
        }
        for (TPointD p : points) FPath.back().Points.push_back(map.Apply(p));
    } else {
        TFigures line{{{map.Apply(FState.Position)}, false}};
        for (TPointD p : points) line[0].Points.push_back(map.Apply(p));
        StrokePicture(line, nullptr);
    }
    FState.Position = points.back();
}

void TMetaCanvas::BeginPath() {
    FInPath = true;
    FFigureOpen = false;
    FPath.clear();
}

void TMetaCanvas::EndPath() { FInPath = false; }

void TMetaCanvas::AbortPath() {
    FInPath = false;
    FPath.clear();
}

void TMetaCanvas::CloseFigure() {
    if (FInPath && !FPath.empty()) FPath.back().Closed = true;
    FFigureOpen = false;
}

void TMetaCanvas::FillPath() {
    if (FInPath) return;
    for (TFigure& f : FPath) f.Closed = true;
    FillPicture(FPath);
    FPath.clear();
}

void TMetaCanvas::StrokePath() {
    if (FInPath) return;
    StrokePicture(FPath, nullptr);
    FPath.clear();
}

void TMetaCanvas::StrokeAndFillPath() {
    if (FInPath) return;
    TFigures closed = FPath;
    for (TFigure& f : closed) f.Closed = true;
    FillPicture(closed);
    StrokePicture(FPath, nullptr);
    FPath.clear();
}

void TMetaCanvas::FillRects(const std::vector<TRectD>& rects, const TGdiBrush& brush) {
    if (brush.Style == TGdiBrush::bsNull) return;
    const TAffine map = LogicalToPicture();
    TFigures figures;
    for (const TRectD& r : rects) {
        TFigure f{{{r.Left, r.Top}, {r.Right, r.Top}, {r.Right, r.Bottom}, {r.Left, r.Bottom}},
                  true};
        for (TPointD& p : f.Points) p = map.Apply(p);
        figures.push_back(std::move(f));
    }
    // Region rectangles never overlap, so the even-odd rule gives their union.
    FRaster.Fill(figures, frAlternate, BrushPaint(brush));
}

void TMetaCanvas::Blit(const TRectD& dest, const TDIB* source, const TRectD& srcRect,
                       uint32_t rop) {
    TPaint pattern = BrushPaint(FState.Brush);
    if (FState.Brush.Style == TGdiBrush::bsNull) pattern = TPaint();
    PlaceBitmap(FRaster, LogicalToPicture(), dest, source, srcRect, rop, pattern);
}
