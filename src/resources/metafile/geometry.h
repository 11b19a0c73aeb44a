#pragma once
#include <vector>

// Plane geometry for the metafile renderer: points, affine maps and the outlines of the curved
// shapes, flattened into straight segments.

struct TPointD {
    double X = 0;
    double Y = 0;
};

struct TRectD {
    double Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// x' = M11 x + M21 y + Dx, y' = M12 x + M22 y + Dy (the layout of a metafile's XFORM).
struct TAffine {
    double M11 = 1, M12 = 0, M21 = 0, M22 = 1, Dx = 0, Dy = 0;

    TPointD Apply(TPointD p) const {
        return {M11 * p.X + M21 * p.Y + Dx, M12 * p.X + M22 * p.Y + Dy};
    }
    // This map first, then next.
    TAffine Then(const TAffine& next) const;
    double Det() const { return M11 * M22 - M12 * M21; }
    // Mean length scale, for pen widths.
    double Scale() const;
    bool Invert(TAffine& out) const;
    bool AxisAligned() const { return M12 == 0 && M21 == 0; }
    bool Finite() const;
};

// A connected run of points; a closed figure has an implied segment back to its start.
struct TFigure {
    std::vector<TPointD> Points;
    bool Closed = false;
};
using TFigures = std::vector<TFigure>;

void TransformFigures(TFigures& figures, const TAffine& map);

// How many straight segments a full ellipse of these radii (in output pixels) needs.
int EllipseSegments(double rx, double ry);

// Appends points of the ellipse (centre c, radii rx, ry) at angles t0, t0 + sweep/n, ...,
// t0 + sweep, where a point at angle t is c + (rx cos t, ry sin t).
void AppendEllipseArc(std::vector<TPointD>& points, TPointD c, double rx, double ry, double t0,
                      double sweep, int segments);

// The parameter angle of the ellipse point on the ray from its centre through p.
double EllipseAngle(TPointD c, double rx, double ry, TPointD p);

// Appends the cubic Bezier from p0 (not appended) through controls c1, c2 to p3 in n segments.
void AppendBezier(std::vector<TPointD>& points, TPointD p0, TPointD c1, TPointD c2, TPointD p3,
                  int segments);
// Segments for a Bezier whose control polygon is this long in output pixels.
int BezierSegments(double polygonLength);

// The outline of a rounded rectangle with corner ellipses of size (w, h), clockwise on a
// y-down plane.
std::vector<TPointD> RoundRectOutline(const TRectD& box, double w, double h, int cornerSegments);
