// Enhanced metafiles: the records that draw.
#include <algorithm>
#include <cmath>

#include "resources/metafile/dib_placement.h"
#include "resources/metafile/emf_player.h"

namespace {

// The lowest bit is a flag on top of the kind, so 3 is a line that closes its figure. A move is 6,
// which contains the bits of both line and curve, so kinds must be compared as whole values.
constexpr uint8_t PtCloseFigure = 1, PtLineTo = 2, PtBezierTo = 4, PtMoveTo = 6;
constexpr uint32_t RgnAnd = 1, RgnCopy = 5;

TPointD PointAt(const TByteReader& r, size_t offset) {
    return {double(r.I32(offset)), double(r.I32(offset + 4))};
}

// Relies on the 16-bit record types being numbered without a gap.
bool IsShortPoly(uint32_t type) { return type >= emrPolyBezier16 && type <= emrPolyDraw16; }

// Point lists of a poly-poly record: nPolys at 24, the point total at 28, the counts, then
// the points.
bool ReadPolyPoly(const TByteReader& r, bool shortPoints, std::vector<std::vector<TPointD>>& out) {
    const uint32_t polys = r.U32(24), total = r.U32(28);
    // The count comes from the file, so the whole count table must fit in the record before the
    // loop reads it.
    if (!r.HasItems(32, polys, 4)) return false;
    // A 64-bit sum cannot wrap, however large the 32-bit counts are, so the comparison with total
    // holds.
    uint64_t sum = 0;
    for (uint32_t i = 0; i < polys; ++i) sum += r.U32(32 + 4 * size_t(i));
    if (sum > total) return false;
    std::vector<TPointD> all;
    // Exactly sum points are read, so the slices cut below use up the list and none can run past
    // its end.
    if (!ReadPoints(r, 32 + 4 * size_t(polys), sum, shortPoints, all)) return false;
    out.clear();
    size_t at = 0;
    for (uint32_t i = 0; i < polys; ++i) {
        const size_t n = r.U32(32 + 4 * size_t(i));
        out.emplace_back(all.begin() + at, all.begin() + at + n);
        at += n;
    }
    return true;
}

// The rectangles and bounds of a RGNDATA block of cb bytes at offset.
bool ReadRegion(const TByteReader& r, size_t offset, size_t cb, std::vector<TRectD>& rects,
                TRectD& bound) {
    if (cb < 32 || !r.Has(offset, cb)) return false;
    const uint32_t count = r.U32(offset + 8);
    // Dividing the space after the 32-byte header, rather than multiplying count, avoids overflow.
    // With cb = 64 there is room for (64 - 32) / 16 = 2 rectangles.
    if (count > (cb - 32) / 16) return false;
    bound = ReadRectL(r, offset + 16);
    rects.clear();
    for (uint32_t i = 0; i < count; ++i)
        rects.push_back(ReadRectL(r, offset + 32 + 16 * size_t(i)));
    return true;
}

}  // namespace

// True means the type belongs to this group, even when the record was too short and nothing was
// drawn; false lets Play offer it to the next group.
bool TEmfPlayer::PlayShape(uint32_t type, const TByteReader& r) {
    // The box is read before its length is checked, so a case may use it only after hasBox or a
    // longer check of its own.
    const TRectD box = ReadRectL(r, 8);
    const bool hasBox = r.Has(8, 16);
    switch (type) {
        case emrMoveToEx:
            if (r.Has(8, 8)) FCanvas.MoveTo(PointAt(r, 8));
            break;
        case emrLineTo:
            if (r.Has(8, 8)) FCanvas.LineTo(PointAt(r, 8));
            break;
        case emrSetPixelV:
            if (r.Has(8, 12)) FCanvas.SetPixel(PointAt(r, 8), ColorFromColorRef(r.U32(16)));
            break;
        case emrEllipse:
            if (hasBox) FCanvas.Ellipse(box);
            break;
        case emrRectangle:
            if (hasBox) FCanvas.Rectangle(box);
            break;
        case emrRoundRect:
            if (r.Has(8, 24)) FCanvas.RoundRect(box, r.I32(24), r.I32(28));
            break;
        case emrArc:
        case emrArcTo:
        case emrChord:
        case emrPie: {
            // The box takes 16 bytes, and the start and end points 8 each.
            if (!r.Has(8, 32)) break;
            const TMetaCanvas::TArcKind kind = type == emrArc     ? TMetaCanvas::akArc
                                               : type == emrArcTo ? TMetaCanvas::akArcTo
                                               : type == emrChord ? TMetaCanvas::akChord
                                                                  : TMetaCanvas::akPie;
            FCanvas.Arc(kind, box, PointAt(r, 24), PointAt(r, 32));
            break;
        }
        case emrAngleArc:
            // The radius is an integer, but the two angles are stored as floats.
            if (r.Has(8, 20)) FCanvas.AngleArc(PointAt(r, 8), r.U32(16), r.F32(20), r.F32(24));
            break;
        default:
            return false;
    }
    return true;
}

bool TEmfPlayer::PlayPoly(uint32_t type, const TByteReader& r) {
    const bool shortPoints = IsShortPoly(type);
    // Shifts a 16-bit type to its 32-bit twin so that both share the cases below; shortPoints
    // keeps the difference in point size. PolyPolygon16, type 91, becomes 91 - 85 + 2 = 8.
    const uint32_t base = shortPoints ? type - emrPolyBezier16 + emrPolyBezier : type;
    std::vector<TPointD> points;
    std::vector<std::vector<TPointD>> polys;
    // PolyDraw lies outside the run of 32-bit poly types, so the shift does not reach it and its
    // 16-bit form is mapped by hand.
    switch (type == emrPolyDraw16 ? emrPolyDraw : base) {
        case emrPolyBezier:
        case emrPolygon:
        case emrPolyline:
        case emrPolyBezierTo:
        case emrPolylineTo:
            if (!ReadPoints(r, 28, r.U32(24), shortPoints, points)) break;
            if (base == emrPolyBezier) FCanvas.PolyBezier(points);
            // A single polygon is passed as a list of one, to be filled and outlined like the
            // others.
            if (base == emrPolygon) FCanvas.PolyPolygon({points});
            if (base == emrPolyline) FCanvas.Polyline(points);
            if (base == emrPolyBezierTo) FCanvas.PolyBezierTo(points);
            if (base == emrPolylineTo) FCanvas.PolylineTo(points);
            break;
        case emrPolyPolyline:
        case emrPolyPolygon:
            if (!ReadPolyPoly(r, shortPoints, polys)) break;
            if (base == emrPolyPolygon)
                FCanvas.PolyPolygon(polys);
            else
                FCanvas.PolyPolyline(polys);
            break;
        case emrPolyDraw:
            // The type bytes follow straight after the points, so their place depends on the point
            // size: ten short points put them at 28 + 10 * 4 = 68.
            if (ReadPoints(r, 28, r.U32(24), shortPoints, points))
                PolyDraw(points, r, 28 + points.size() * (shortPoints ? 4 : 8));
            break;
        default:
            return false;
    }
    return true;
}

void TEmfPlayer::PolyDraw(const std::vector<TPointD>& points, const TByteReader& r,
                          size_t typesOffset) {
    if (!r.Has(typesOffset, points.size())) return;
    // A figure that does not begin with a move starts at the current position.
    TPointD figureStart = FCanvas.State().Position;
    for (size_t i = 0; i < points.size(); ++i) {
        const uint8_t t = r.U8(typesOffset + i);
        const uint8_t kind = t & ~PtCloseFigure;
        if (kind == PtMoveTo) {
            FCanvas.MoveTo(points[i]);
            figureStart = points[i];
        } else if (kind == PtLineTo) {
            FCanvas.LineTo(points[i]);
        } else if (kind == PtBezierTo && i + 2 < points.size()) {
            // A curve takes three points at once; the loop's own step adds to the two skipped
            // here. The condition above makes sure that both further points exist.
            FCanvas.PolyBezierTo({points[i], points[i + 1], points[i + 2]});
            i += 2;
        }
        if (t & PtCloseFigure && kind != PtMoveTo) {
            FCanvas.LineTo(figureStart);
            FCanvas.CloseFigure();
        }
    }
}

// These records carry no data that is used here. The path is held by the canvas, which is why
// their order in the file matters: shapes are collected between begin and end, and the result is
// filled or outlined afterwards.
bool TEmfPlayer::PlayPath(uint32_t type, const TByteReader&) {
    switch (type) {
        case emrBeginPath:
            FCanvas.BeginPath();
            break;
        case emrEndPath:
            FCanvas.EndPath();
            break;
        case emrCloseFigure:
            FCanvas.CloseFigure();
            break;
        case emrFillPath:
            FCanvas.FillPath();
            break;
        case emrStrokePath:
            FCanvas.StrokePath();
            break;
        case emrStrokeAndFillPath:
            FCanvas.StrokeAndFillPath();
            break;
        case emrAbortPath:
            FCanvas.AbortPath();
            break;
        default:
            return false;
    }
    return true;
}

bool TEmfPlayer::PlayRegion(uint32_t type, const TByteReader& r) {
    std::vector<TRectD> rects;
    TRectD bound;
    switch (type) {
        case emrFillRgn: {
            if (!ReadRegion(r, 32, r.U32(24), rects, bound)) break;
            // The brush now in the DC is the fallback when the handle is unknown or belongs to
            // another kind of object.
            TGdiBrush brush = FCanvas.State().Brush;
            // Lookup may return a pointer into this variable, so it has to live as long as o is
            // used.
            std::optional<TGdiObject> stock;
            if (const TGdiObject* o = Lookup(r.U32(28), stock); o && o->Kind == TGdiObject::okBrush)
                brush = o->Brush;
            FCanvas.FillRects(rects, brush);
            break;
        }
        case emrPaintRgn:
            if (ReadRegion(r, 28, r.U32(24), rects, bound))
                FCanvas.FillRects(rects, FCanvas.State().Brush);
            break;
        case emrExtSelectClipRgn: {
            // A copy without region data removes the clip. Modes other than copy and intersect
            // leave the clip as it was.
            const uint32_t cb = r.U32(8), mode = r.U32(12);
            if (mode == RgnCopy && cb == 0) {
                FCanvas.SetDeviceClip(nullptr, false);
            } else if ((mode == RgnCopy || mode == RgnAnd) && ReadRegion(r, 16, cb, rects, bound)) {
                // The clip is kept as one rectangle: the region's bounds.
                FCanvas.SetDeviceClip(&bound, mode == RgnAnd);
            }
            break;
        }
        default:
            return false;
    }
    return true;
}
