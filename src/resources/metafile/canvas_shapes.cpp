// The shapes of the GDI drawing calls, built in logical units and handed to Draw.
#include <algorithm>
#include <cmath>

#include "resources/metafile/canvas.h"

namespace {

constexpr double Tau = 2 * M_PI;

TPointD Centre(const TRectD& box) {
    return {(box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2};
}

// Sums the edges of the open chain through the points, with no edge back to the first. Over a
// Bezier's four control points the sum is never shorter than the curve, so it serves as a cheap
// upper bound of the curve's length.
double PolygonLength(std::initializer_list<TPointD> points) {
    double len = 0;
    const TPointD* prev = nullptr;
    for (const TPointD& p : points) {
        if (prev) len += std::hypot(p.X - prev->X, p.Y - prev->Y);
        prev = &p;
    }
    return len;
}

// Flattens the curves after start: three points per curve; a partial curve is dropped. One
// record yields at most about MaxFlatPoints points.
std::vector<TPointD> FlattenBeziers(TPointD start, const std::vector<TPointD>& controls,
                                    size_t first, double scale) {
    constexpr size_t MaxFlatPoints = 4 * 1024 * 1024;
    // Taking the smaller of first and the size keeps the unsigned subtraction from wrapping when
    // the list is shorter than first. Seven points with first = 1 give 6 / 3 = 2 curves.
    const size_t curves = (controls.size() - std::min(first, controls.size())) / 3;
    // The point budget is shared between the curves: one curve may use 128 segments, while 100000
    // curves get 4194304 / 100000 = 41 each. The lower limit of 2 still gives a very long list a
    // bend per curve.
    const int most = int(std::clamp<size_t>(MaxFlatPoints / std::max<size_t>(curves, 1), 2, 128));
    std::vector<TPointD> out;
    TPointD p0 = start;
    for (size_t i = first; i + 3 <= controls.size(); i += 3) {
        const double length = PolygonLength({p0, controls[i], controls[i + 1], controls[i + 2]});
        // The length is scaled to picture pixels, so the fineness follows the size on the picture
        // and not the logical units.
        const int n = std::min(most, BezierSegments(length * scale));
        AppendBezier(out, p0, controls[i], controls[i + 1], controls[i + 2], n);
        p0 = controls[i + 2];
    }
    return out;
}

}  // namespace

void TMetaCanvas::MoveTo(TPointD p) {
    FState.Position = p;
    // Only the position changes here; clearing the flag means that points added later do not
    // extend the figure drawn before the move.
    FFigureOpen = false;
}

void TMetaCanvas::LineTo(TPointD p) { Continue({p}); }

void TMetaCanvas::Polyline(const std::vector<TPointD>& points) {
    if (points.size() >= 2) Draw({{points, false}}, false, true);
}

void TMetaCanvas::PolylineTo(const std::vector<TPointD>& points) { Continue(points); }

void TMetaCanvas::PolyBezier(const std::vector<TPointD>& points) {
    // One curve needs its start point and three more, so a shorter list draws nothing.
    if (points.size() < 4) return;
    std::vector<TPointD> line{points[0]};
    const std::vector<TPointD> rest =
        FlattenBeziers(points[0], points, 1, LogicalToPicture().Scale());
    line.insert(line.end(), rest.begin(), rest.end());
    Draw({{std::move(line), false}}, false, true);
}

void TMetaCanvas::PolyBezierTo(const std::vector<TPointD>& points) {
    Continue(FlattenBeziers(FState.Position, points, 0, LogicalToPicture().Scale()));
}

void TMetaCanvas::PolyPolyline(const std::vector<std::vector<TPointD>>& lines) {
    TFigures figures;
    for (const auto& l : lines)
        if (l.size() >= 2) figures.push_back({l, false});
    if (!figures.empty()) Draw(std::move(figures), false, true);
}

void TMetaCanvas::PolyPolygon(const std::vector<std::vector<TPointD>>& polygons) {
    TFigures figures;
    for (const auto& p : polygons)
        if (p.size() >= 2) figures.push_back({p, true});
    if (!figures.empty()) Draw(std::move(figures), true, true);
}

void TMetaCanvas::Rectangle(const TRectD& b) {
    TFigure f{{{b.Left, b.Top}, {b.Right, b.Top}, {b.Right, b.Bottom}, {b.Left, b.Bottom}}, true};
    Draw({std::move(f)}, true, true, &b);
}

void TMetaCanvas::RoundRect(const TRectD& box, double w, double h) {
    const double s = LogicalToPicture().Scale();
    // Each corner is a quarter of an ellipse and gets a quarter of its segments, but at least two,
    // so that tiny corners still look cut.
    const int corner = std::max(2, EllipseSegments(w / 2 * s, h / 2 * s) / 4);
    Draw({{RoundRectOutline(box, w, h, corner), true}}, true, true, &box);
}

void TMetaCanvas::Ellipse(const TRectD& box) {
    const double rx = std::fabs(box.Right - box.Left) / 2, ry = std::fabs(box.Bottom - box.Top) / 2;
    const double s = LogicalToPicture().Scale();
    const int n = EllipseSegments(rx * s, ry * s);
    TFigure f;
    // The points stop one step short of the full turn, since closing the figure supplies the last
    // edge. With n = 4 they lie at 0, 90, 180 and 270 degrees; a full sweep would repeat the first
    // point.
    AppendEllipseArc(f.Points, Centre(box), rx, ry, 0, Tau * (n - 1) / n, n - 1);
    f.Closed = true;
    Draw({std::move(f)}, true, true, &box);
}

void TMetaCanvas::Arc(TArcKind kind, const TRectD& box, TPointD start, TPointD end) {
    const TAffine map = LogicalToPicture();
    const TPointD c = Centre(box);
    const double rx = std::fabs(box.Right - box.Left) / 2, ry = std::fabs(box.Bottom - box.Top) / 2;
    const double ts = EllipseAngle(c, rx, ry, start), te = EllipseAngle(c, rx, ry, end);
    // Arcs run counterclockwise as seen in the picture unless the direction is set clockwise;
    // a mapping that mirrors the picture turns the logical direction round.
    const bool decreasing = (map.Det() > 0) != FState.Clockwise;
    // The sweep is measured in the drawing direction and brought into 0 to Tau. For ts = 0.5 and
    // te = 1.5 with decreasing angles, -1 becomes about 5.28, the long way round.
    double sweep = std::fmod(decreasing ? ts - te : te - ts, Tau);
    if (sweep < 0) sweep += Tau;
    if (!std::isfinite(sweep)) return;
    // Start and end on the same ray mean the whole ellipse, not an empty arc.
    if (sweep <= 1e-12) sweep = Tau;
    const int full = EllipseSegments(rx * map.Scale(), ry * map.Scale());
    const int n = std::max(2, int(std::ceil(full * sweep / Tau)));
    std::vector<TPointD> points;
    AppendEllipseArc(points, c, rx, ry, ts, decreasing ? -sweep : sweep, n);
    switch (kind) {
        case akArc:
            Draw({{std::move(points), false}}, false, true, &box);
            break;
        case akArcTo:
            Continue(points);
            break;
        case akChord:
            Draw({{std::move(points), true}}, true, true, &box);
            break;
        case akPie:
            // With the centre as last point, closing the figure adds the second of the two radii.
            points.push_back(c);
            Draw({{std::move(points), true}}, true, true, &box);
            break;
    }
}

void TMetaCanvas::AngleArc(TPointD c, double radius, double startAngle, double sweepAngle) {
    if (!std::isfinite(radius) || !std::isfinite(startAngle) || !std::isfinite(sweepAngle)) return;
    const double a0 = startAngle * M_PI / 180;
    // Ten turns at most, which bounds the number of points a record can ask for.
    const double sweep = std::clamp(sweepAngle, -3600.0, 3600.0) * M_PI / 180;
    const double s = LogicalToPicture().Scale();
    const int full = EllipseSegments(radius * s, radius * s);
    const int n = std::max(1, int(std::ceil(full * std::fabs(sweep) / Tau)));
    std::vector<TPointD> points;
    for (int i = 0; i <= n; ++i) {
        const double a = a0 + sweep * i / n;
        // Sine is subtracted because y grows downwards in the default mapping, while positive
        // angles run counterclockwise.
        points.push_back({c.X + radius * std::cos(a), c.Y - radius * std::sin(a)});
    }
    Continue(points);
}

void TMetaCanvas::SetPixel(TPointD p, TColor color) {
    const TPointD q = LogicalToPicture().Apply(p);
    if (!std::isfinite(q.X) || !std::isfinite(q.Y)) return;
    TPaint paint;
    paint.Color = color;
    // Clamping before the cast keeps huge coordinates within int. Points off the picture end up at
    // -1 or at the width or height, just outside it, and not on an edge pixel.
    const double x = std::clamp(std::floor(q.X), -1.0, double(FRaster.Target().Width()));
    const double y = std::clamp(std::floor(q.Y), -1.0, double(FRaster.Target().Height()));
    FRaster.Plot(int(x), int(y), paint);
}
