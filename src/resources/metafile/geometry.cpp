/*
 * Composes and inverts affine maps and flattens ellipses, Bezier curves and rounded rectangles
 * into points. The two segment-count functions turn a size in output pixels into a bounded count,
 * which suits the segments argument of the append functions. Those add to the end of the caller's
 * vector and leave its earlier points alone.
 */
#include "resources/metafile/geometry.h"

#include <algorithm>
#include <cmath>

// The order matters: a shift by 10 followed by a doubling gives Dx = 20, the reverse order gives
// 10.
TAffine TAffine::Then(const TAffine& n) const {
    TAffine r;
    r.M11 = M11 * n.M11 + M12 * n.M21;
    r.M12 = M11 * n.M12 + M12 * n.M22;
    r.M21 = M21 * n.M11 + M22 * n.M21;
    r.M22 = M21 * n.M12 + M22 * n.M22;
    r.Dx = Dx * n.M11 + Dy * n.M21 + n.Dx;
    r.Dy = Dx * n.M12 + Dy * n.M22 + n.Dy;
    return r;
}

// The determinant is the area factor, so stretching x by 4 alone gives 2; fabs lets mirrored maps
// count alike.
double TAffine::Scale() const { return std::sqrt(std::fabs(Det())); }

bool TAffine::Invert(TAffine& out) const {
    const double det = Det();
    // A map that flattens the plane has no inverse; out is then left unchanged. Otherwise out must
    // not be this same map, because its fields are written while this map's are still being read.
    if (!std::isfinite(det) || std::fabs(det) < 1e-12) return false;
    out.M11 = M22 / det;
    out.M12 = -M12 / det;
    out.M21 = -M21 / det;
    out.M22 = M11 / det;
    // Uses the inverted matrix just stored in out, so the offsets have to come last.
    out.Dx = -(Dx * out.M11 + Dy * out.M21);
    out.Dy = -(Dx * out.M12 + Dy * out.M22);
    return true;
}

bool TAffine::Finite() const {
    return std::isfinite(M11) && std::isfinite(M12) && std::isfinite(M21) && std::isfinite(M22) &&
           std::isfinite(Dx) && std::isfinite(Dy);
}

void TransformFigures(TFigures& figures, const TAffine& map) {
    for (TFigure& f : figures)
        for (TPointD& p : f.Points) p = map.Apply(p);
}

int EllipseSegments(double rx, double ry) {
    const double r = std::max(std::fabs(rx), std::fabs(ry));
    if (!std::isfinite(r)) return 1024;
    // Keeps the chords within a twentieth of a pixel of the curve.
    const double n = M_PI * std::sqrt(10 * std::min(r, 1e6));
    // A radius of 10 gives 31.4, so 32 segments. From a radius of roughly 10600 the upper limit
    // applies and the chords become coarser.
    return std::clamp(int(std::ceil(n)), 8, 1024);
}

void AppendEllipseArc(std::vector<TPointD>& points, TPointD c, double rx, double ry, double t0,
                      double sweep, int segments) {
    // Both ends are included, which makes segments + 1 points. The count must be at least 1, as 0
    // would divide zero by zero.
    for (int i = 0; i <= segments; ++i) {
        const double t = t0 + sweep * i / segments;
        points.push_back({c.X + rx * std::cos(t), c.Y + ry * std::sin(t)});
    }
}

double EllipseAngle(TPointD c, double rx, double ry, TPointD p) {
    const double dx = p.X - c.X, dy = p.Y - c.Y;
    if (rx == 0 || ry == 0) return std::atan2(dy, dx);
    // Dividing by the radii maps the ellipse to a unit circle: with radii 2 and 1, the offset (2,
    // 1) is at 45 degrees.
    return std::atan2(dy / ry, dx / rx);
}

void AppendBezier(std::vector<TPointD>& points, TPointD p0, TPointD c1, TPointD c2, TPointD p3,
                  int segments) {
    // Starts at 1 because p0 is left to the caller; the last step has t = 1 and so ends on p3.
    for (int i = 1; i <= segments; ++i) {
        const double t = double(i) / segments, u = 1 - t;
        const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
        points.push_back(
            {a * p0.X + b * c1.X + c * c2.X + d * p3.X, a * p0.Y + b * c1.Y + c * c2.Y + d * p3.Y});
    }
}

int BezierSegments(double polygonLength) {
    if (!std::isfinite(polygonLength)) return 128;
    const double n = 2 * std::sqrt(std::min(polygonLength, 1e6));
    // A length of 100 gives 20 segments.
    return std::clamp(int(std::ceil(n)), 2, 128);
}

std::vector<TPointD> RoundRectOutline(const TRectD& box, double w, double h, int cornerSegments) {
    const double l = std::min(box.Left, box.Right), r = std::max(box.Left, box.Right);
    const double t = std::min(box.Top, box.Bottom), b = std::max(box.Top, box.Bottom);
    // Half the box is the limit, so that opposite corners cannot overlap: a box 10 wide with w =
    // 30 gets rx = 5.
    const double rx = std::min(std::fabs(w) / 2, (r - l) / 2);
    const double ry = std::min(std::fabs(h) / 2, (b - t) / 2);
    std::vector<TPointD> points;
    const double q = M_PI / 2;
    // Four quarter turns, starting at the top of the upper right corner; the straight sides arise
    // from joining each arc's end to the next one's start.
    AppendEllipseArc(points, {r - rx, t + ry}, rx, ry, -q, q, cornerSegments);
    AppendEllipseArc(points, {r - rx, b - ry}, rx, ry, 0, q, cornerSegments);
    AppendEllipseArc(points, {l + rx, b - ry}, rx, ry, q, q, cornerSegments);
    AppendEllipseArc(points, {l + rx, t + ry}, rx, ry, 2 * q, q, cornerSegments);
    return points;
}
