/*
 * Draws filled outlines, one-pixel lines and wide strokes into a bitmap, inside a clip rectangle.
 * Fill turns figures into edges and paints the spans between their crossings row by row;
 * WideStroke builds small figures and hands them to Fill, while ThinLine steps from pixel to
 * pixel. Pixels are written only by Span and Plot, which charge the same budget as the edge work.
 * When it runs out, the remaining drawing is dropped without an error.
 */
#include "resources/metafile/raster.h"

#include <algorithm>
#include <cmath>

namespace {

// Runs downwards, with Y0 < Y1 whatever way the outline went; Dir keeps the original direction, 1
// for down and -1 for up, for the winding rule.
struct TEdge {
    double X0, Y0, X1, Y1;
    int Dir;
};

struct TCrossing {
    double X;
    int Dir;
};

// The % operator keeps the sign of a, so -3 % 8 is -3 and becomes 5 here. Patterns thus continue
// evenly across zero.
int Mod(int a, int m) {
    const int r = a % m;
    return r < 0 ? r + m : r;
}

// Lines repeat every 8 pixels, counted from output pixel (0, 0) and not from the shape, so the
// hatches of neighbouring shapes line up.
bool HatchCovers(int hatch, int x, int y) {
    const bool h = Mod(y, 8) == 0, v = Mod(x, 8) == 0;
    const bool f = Mod(x - y, 8) == 0, b = Mod(x + y, 8) == 0;
    switch (hatch) {
        case 0:
            return h;
        case 1:
            return v;
        case 2:
            return f;
        case 3:
            return b;
        case 4:
            return h || v;
        default:
            return f || b;
    }
}

// A coordinate as a pixel boundary index, clamped into [lo, hi] before conversion.
int ClampToInt(double v, int lo, int hi) {
    // The negated comparison also sends NaN to lo. Converting NaN or an out-of-range double to int
    // would be undefined.
    if (!(v > lo)) return lo;
    if (!(v < hi)) return hi;
    return int(v);
}

void CollectEdges(const TFigures& figures, std::vector<TEdge>& edges) {
    for (const TFigure& f : figures) {
        const size_t n = f.Points.size();
        if (n < 2) continue;
        for (size_t i = 0; i < n; ++i) {
            // The index wraps round, so an open figure is closed for filling too.
            const TPointD a = f.Points[i], b = f.Points[(i + 1) % n];
            // A horizontal edge has no single crossing with a row and would divide by zero in the
            // slope, so it is dropped along with non-finite points.
            if (!std::isfinite(a.X) || !std::isfinite(a.Y) || !std::isfinite(b.X) ||
                !std::isfinite(b.Y) || a.Y == b.Y)
                continue;
            if (a.Y < b.Y)
                edges.push_back({a.X, a.Y, b.X, b.Y, 1});
            else
                edges.push_back({b.X, b.Y, a.X, a.Y, -1});
        }
    }
}

// Clips the segment to the rectangle (Liang-Barsky); false when nothing is left.
bool ClipSegment(TPointD& a, TPointD& b, double l, double t, double r, double bo) {
    double t0 = 0, t1 = 1;
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    // Sides in the order left, right, top, bottom; q is negative when a lies outside that side. A
    // negative p means the line is entering, so it raises t0: from X = 0 to 10 with l = 2, p is
    // -10, q is -2 and t0 becomes 0.2.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.X - l, r - a.X, a.Y - t, bo - a.Y};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this side: either wholly outside it or not limited by it.
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double s = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, s);
        else
            t1 = std::min(t1, s);
        if (t0 > t1) return false;
    }
    // b is set first, since both results are computed from the old a.
    b = {a.X + t1 * dx, a.Y + t1 * dy};
    a = {a.X + t0 * dx, a.Y + t0 * dy};
    return true;
}

// Orients a closed outline so that every piece of a stroke winds the same way.
void OrientPositive(std::vector<TPointD>& points) {
    // Twice the signed area. Without a common sign, overlapping pieces could add up to winding 0
    // and leave holes in the stroke.
    double area = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const TPointD a = points[i], b = points[(i + 1) % points.size()];
        area += a.X * b.Y - b.X * a.Y;
    }
    if (area < 0) std::reverse(points.begin(), points.end());
}

TFigure Disc(TPointD c, double r) {
    TFigure disc;
    const int n = EllipseSegments(r, r);
    // Stops one step short of a full turn, as closing the figure supplies the last chord: n = 8
    // gives eight points 45 degrees apart. The rising angle gives a positive area, matching
    // OrientPositive.
    AppendEllipseArc(disc.Points, c, r, r, 0, 2 * M_PI * (n - 1) / n, n - 1);
    disc.Closed = true;
    return disc;
}

// Measures to the farthest corner of the clip; if that lies in the disc, the whole rectangle does.
bool DiscCovers(TPointD c, double r, const TIntRect& clip) {
    const double dx = std::max(std::fabs(clip.Left - c.X), std::fabs(clip.Right - c.X));
    const double dy = std::max(std::fabs(clip.Top - c.Y), std::fabs(clip.Bottom - c.Y));
    return dx * dx + dy * dy <= r * r;
}

TFigure Box(const TIntRect& r) {
    return {{{double(r.Left), double(r.Top)},
             {double(r.Right), double(r.Top)},
             {double(r.Right), double(r.Bottom)},
             {double(r.Left), double(r.Bottom)}},
            true};
}

}  // namespace

// False means the pixel keeps its old colour, as in the gaps of a transparent hatch or when there
// is no pattern bitmap.
bool TPaint::At(int x, int y, TColor& c) const {
    switch (Kind) {
        case pkSolid:
            c = Color;
            return true;
        case pkHatch:
            if (HatchCovers(Hatch, x, y)) {
                c = Color;
                return true;
            }
            c = Background;
            return OpaqueBackground;
        case pkPattern:
            if (!Pattern || Pattern->Empty()) return false;
            c = Pattern->Pixel(Mod(x, Pattern->Width()), Mod(y, Pattern->Height()));
            return true;
    }
    return false;
}

TRaster::TRaster(TDIB& target, int64_t budget) : FTarget(target), FBudget(budget) { ResetClip(); }

void TRaster::ResetClip() { FClip = {0, 0, FTarget.Width(), FTarget.Height()}; }

// Right and Bottom are clamped from the new Left and Top, so a reversed rectangle becomes empty:
// Left = 50 and Right = 20 give Right = 50, if the bitmap is at least that wide.
void TRaster::SetClip(const TIntRect& clip) {
    FClip.Left = std::clamp(clip.Left, 0, FTarget.Width());
    FClip.Right = std::clamp(clip.Right, FClip.Left, FTarget.Width());
    FClip.Top = std::clamp(clip.Top, 0, FTarget.Height());
    FClip.Bottom = std::clamp(clip.Bottom, FClip.Top, FTarget.Height());
}

// Charges at least 1, so steps that yield nothing still use up the budget. The cost is taken even
// when the answer is false.
bool TRaster::Spend(int64_t work) {
    FBudget -= std::max<int64_t>(work, 1);
    return FBudget > 0;
}

// Paints x0 up to but not including x1. Only columns are clipped, so y must already be a row
// inside the clip; Fill ensures this by its row limits.
void TRaster::Span(int y, int x0, int x1, const TPaint& paint) {
    x0 = std::max(x0, FClip.Left);
    x1 = std::min(x1, FClip.Right);
    if (x1 <= x0 || !Spend(x1 - x0)) return;
    TColor* row = FTarget.Row(y);
    if (paint.Kind == TPaint::pkSolid) {
        std::fill(row + x0, row + x1, paint.Color & 0xFFFFFF);
        return;
    }
    for (int x = x0; x < x1; ++x) {
        TColor c;
        if (paint.At(x, y, c)) row[x] = c & 0xFFFFFF;
    }
}

void TRaster::Plot(int x, int y, const TPaint& paint) {
    if (x < FClip.Left || x >= FClip.Right || y < FClip.Top || y >= FClip.Bottom) return;
    TColor c;
    if (Spend(1) && paint.At(x, y, c)) FTarget.SetPixel(x, y, c);
}

void TRaster::Fill(const TFigures& figures, TFillRule rule, const TPaint& paint) {
    if (FClip.Empty() || Exhausted()) return;
    std::vector<TEdge> edges;
    CollectEdges(figures, edges);
    // Sorting and stepping through the edges is counted as well as the pixels.
    if (edges.empty() || !Spend(int64_t(edges.size()) * 8)) return;
    // Ordered by top, the edges can be taken up by one index that only moves forward as the rows
    // go down.
    std::sort(edges.begin(), edges.end(),
              [](const TEdge& a, const TEdge& b) { return a.Y0 < b.Y0; });
    double maxY = edges.front().Y1;
    for (const TEdge& e : edges) maxY = std::max(maxY, e.Y1);
    // Rows whose centre y + 0.5 lies within the edges' extent.
    const int y0 = ClampToInt(std::ceil(edges.front().Y0 - 0.5), FClip.Top, FClip.Bottom);
    // The lower bound is exclusive: an extent from 2.5 to 4.5 gives rows 2 and 3, so shapes that
    // meet at 4.5 do not both paint row 4.
    const int y1 = ClampToInt(std::ceil(maxY - 0.5), FClip.Top, FClip.Bottom);
    std::vector<const TEdge*> active;
    std::vector<TCrossing> crossings;
    size_t next = 0;
    for (int y = y0; y < y1 && !Exhausted(); ++y) {
        const double yc = y + 0.5;
        while (next < edges.size() && edges[next].Y0 <= yc) active.push_back(&edges[next++]);
        // An edge counts from Y0 up to but not including Y1, so a corner joining two downward
        // edges on a row centre is counted once. This also discards edges that ended above the
        // clip.
        std::erase_if(active, [yc](const TEdge* e) { return e->Y1 <= yc; });
        crossings.clear();
        for (const TEdge* e : active)
            if (e->Y0 <= yc)
                crossings.push_back(
                    {e->X0 + (yc - e->Y0) * (e->X1 - e->X0) / (e->Y1 - e->Y0), e->Dir});
        if (!Spend(int64_t(crossings.size()))) break;
        std::sort(crossings.begin(), crossings.end(),
                  [](const TCrossing& a, const TCrossing& b) { return a.X < b.X; });
        int winding = 0;
        for (size_t i = 0; i + 1 < crossings.size(); ++i) {
            winding += rule == frWinding ? crossings[i].Dir : 1;
            // The winding rule sums directions, the alternate rule counts crossings and takes odd
            // numbers as inside.
            const bool inside = rule == frWinding ? winding != 0 : (winding & 1) != 0;
            if (!inside) continue;
            // Selects pixels by their centres: crossings at 1.2 and 3.7 give columns 1 to 3.
            const int xa = ClampToInt(std::ceil(crossings[i].X - 0.5), FClip.Left - 1, FClip.Right);
            const int xb =
                ClampToInt(std::ceil(crossings[i + 1].X - 0.5), FClip.Left - 1, FClip.Right);
            Span(y, xa, xb, paint);
        }
    }
}

void TRaster::ThinLine(TPointD a, TPointD b, const TPaint& paint) {
    if (FClip.Empty() || Exhausted()) return;
    // A margin keeps the clipped ends outside the visible area, so the excluded last pixel
    // and the stepping near the border stay as for the whole line.
    if (!ClipSegment(a, b, FClip.Left - 2, FClip.Top - 2, FClip.Right + 2, FClip.Bottom + 2))
        return;
    // Keeps a coordinate that rounding left just below a whole number, such as 6.9999999999, in
    // pixel 7.
    const double eps = 1e-9;
    int x = int(std::floor(a.X + eps)), y = int(std::floor(a.Y + eps));
    const int xe = int(std::floor(b.X + eps)), ye = int(std::floor(b.Y + eps));
    const int dx = std::abs(xe - x), dy = -std::abs(ye - y);
    const int sx = x < xe ? 1 : -1, sy = y < ye ? 1 : -1;
    // Bresenham stepping, with dy held negative so that one error term serves every direction.
    // From (0, 0) to (4, 2) it starts at 2 and plots (0, 0), (1, 1), (2, 1) and (3, 2).
    int err = dx + dy;
    // The end pixel is not drawn, so a line that starts and ends in the same pixel draws nothing.
    while (x != xe || y != ye) {
        Plot(x, y, paint);
        if (Exhausted()) return;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

void TRaster::WideStroke(const TFigures& figures, double width, const TPaint& paint) {
    const double r = width / 2;
    if (!std::isfinite(r) || r <= 0) return;
    // Every segment as a quad and every point as a disc, all wound alike, filled in batches;
    // the union is the same however the pieces are grouped.
    constexpr size_t Batch = 1024;
    TFigures pieces;
    auto flush = [&] {
        Fill(pieces, frWinding, paint);
        pieces.clear();
    };
    for (const TFigure& f : figures) {
        const size_t n = f.Points.size();
        // Three points make two segments when open and three when closed; a single point has none
        // and shows only as its disc.
        const size_t segments = n < 2 ? 0 : f.Closed ? n : n - 1;
        for (size_t i = 0; i < n && !Exhausted(); ++i) {
            if (DiscCovers(f.Points[i], r, FClip)) {
                // A pen this wide covers everything there is to draw on.
                Fill({Box(FClip)}, frWinding, paint);
                return;
            }
            pieces.push_back(Disc(f.Points[i], r));
            Spend(int64_t(pieces.back().Points.size()));
            if (i < segments) {
                const TPointD a = f.Points[i], b = f.Points[(i + 1) % n];
                const double len = std::hypot(b.X - a.X, b.Y - a.Y);
                // Equal points would divide by zero below, and the disc already covers them.
                if (len > 0 && std::isfinite(len)) {
                    // The segment's normal, scaled to half the width: from (0, 0) to (10, 0) with
                    // r = 2 it is (0, 2), and the quad spans Y from -2 to 2.
                    const double nx = -(b.Y - a.Y) / len * r, ny = (b.X - a.X) / len * r;
                    TFigure quad{{{a.X + nx, a.Y + ny},
                                  {b.X + nx, b.Y + ny},
                                  {b.X - nx, b.Y - ny},
                                  {a.X - nx, a.Y - ny}},
                                 true};
                    OrientPositive(quad.Points);
                    pieces.push_back(std::move(quad));
                }
            }
            if (pieces.size() >= Batch) flush();
        }
    }
    // Draws what is left of the last batch; Fill returns at once if there is nothing.
    flush();
}
