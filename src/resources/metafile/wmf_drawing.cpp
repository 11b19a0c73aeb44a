// Placeable Windows metafiles: the records that draw.
#include "resources/metafile/dib_placement.h"
#include "resources/metafile/wmf_player.h"

namespace {

// Colour table entries of such a bitmap are indices into a logical palette rather than colours.
constexpr uint16_t DibPalColors = 1;

// Parameters are signed words from byte 6, past the four-byte size and the two-byte function, so
// parameter 3 is at byte 12.
int16_t Param(const TByteReader& r, size_t i) { return r.I16(6 + 2 * i); }
double P(const TByteReader& r, size_t i) { return Param(r, i); }

// A rectangle stored as bottom, right, top, left from parameter i on.
TRectD BoxAt(const TByteReader& r, size_t i) {
    // Records store a call's arguments last one first, so the left edge has the highest index.
    return {P(r, i + 3), P(r, i + 2), P(r, i + 1), P(r, i)};
}

// Negative sizes are kept, so the right edge may lie before the left: x 10 with cx -4 runs from 10
// to 6.
TRectD Extent(double x, double y, double cx, double cy) { return {x, y, x + cx, y + cy}; }

// Points are stored x first, unlike the parameters, in four bytes each. The length is checked
// before out is cleared, so a short record leaves it as it was.
bool ReadPoints16(const TByteReader& r, size_t offset, size_t count, std::vector<TPointD>& out) {
    if (!r.HasItems(offset, count, 4)) return false;
    out.clear();
    for (size_t i = 0; i < count; ++i)
        out.push_back({double(r.I16(offset + 4 * i)), double(r.I16(offset + 4 * i + 2))});
    return true;
}

// The polygon count is followed by a table of point counts, then by the points of all polygons in
// one run. For 3 and 4 points the counts are at bytes 8 and 10, and the points start at 12 and 24.
// Drawing waits until all are read, so one short polygon drops the whole record.
void PolyPolygon(TMetaCanvas& canvas, const TByteReader& r) {
    const size_t polys = r.U16(6);
    if (!r.HasItems(8, polys, 2)) return;
    std::vector<std::vector<TPointD>> all(polys);
    size_t at = 8 + 2 * polys;
    for (size_t i = 0; i < polys; ++i) {
        const size_t n = r.U16(8 + 2 * i);
        if (!ReadPoints16(r, at, n, all[i])) return;
        at += 4 * n;
    }
    canvas.PolyPolygon(all);
}

}  // namespace

// True means the function belongs here, even if its record was too short to draw; false lets Play
// try PlayBitmap. Coordinates come y before x, hence the descending parameter numbers.
bool TWmfPlayer::PlayShape(uint16_t function, const TByteReader& r) {
    std::vector<TPointD> points;
    switch (function) {
        case wmfMoveTo:
            if (r.Has(6, 4)) FCanvas.MoveTo({P(r, 1), P(r, 0)});
            break;
        case wmfLineTo:
            if (r.Has(6, 4)) FCanvas.LineTo({P(r, 1), P(r, 0)});
            break;
        case wmfPolygon:
        case wmfPolyline:
            if (!ReadPoints16(r, 8, r.U16(6), points)) break;
            if (function == wmfPolygon)
                FCanvas.PolyPolygon({points});
            else
                FCanvas.Polyline(points);
            break;
        case wmfPolyPolygon:
            PolyPolygon(FCanvas, r);
            break;
        case wmfRectangle:
            if (r.Has(6, 8)) FCanvas.Rectangle(BoxAt(r, 0));
            break;
        case wmfEllipse:
            if (r.Has(6, 8)) FCanvas.Ellipse(BoxAt(r, 0));
            break;
        case wmfRoundRect:
            // The corner's height and width come first, which moves the box to parameter 2.
            if (r.Has(6, 12)) FCanvas.RoundRect(BoxAt(r, 2), P(r, 1), P(r, 0));
            break;
        case wmfArc:
        case wmfPie:
        case wmfChord:
            if (!r.Has(6, 16)) break;
            // The end point is stored first, then the start point, then the box.
            FCanvas.Arc(function == wmfArc   ? TMetaCanvas::akArc
                        : function == wmfPie ? TMetaCanvas::akPie
                                             : TMetaCanvas::akChord,
                        BoxAt(r, 4), {P(r, 3), P(r, 2)}, {P(r, 1), P(r, 0)});
            break;
        case wmfSetPixel:
            // The colour takes the first two parameters, so y and x are 2 and 3.
            if (r.Has(6, 8)) FCanvas.SetPixel({P(r, 3), P(r, 2)}, ColorFromColorRef(r.U32(6)));
            break;
        default:
            return false;
    }
    return true;
}

bool TWmfPlayer::ReadDib(const TByteReader& r, size_t offset, TDIB& dib, bool& bottomUp) {
    const size_t infoSize = DibInfoSize(r, offset);
    if (infoSize == 0 || !r.Has(offset, infoSize)) return false;
    const std::string_view info = r.Slice(offset, infoSize);
    int w, h;
    // The pixels are paid for from the canvas's budget before decoding, so a header claiming a
    // huge bitmap fails here.
    if (!DibDimensions(info, w, h, bottomUp) || !FCanvas.Raster().Spend(int64_t(w) * h))
        return false;
    return DecodeDib(info, r.Slice(offset + infoSize, r.Size()), dib, bottomUp);
}

// DIBBITBLT and DIBSTRETCHBLT address their bitmap top row first, as one selected into a
// memory DC; STRETCHDIB counts the source rows of a bottom-up bitmap from its bottom.
bool TWmfPlayer::PlayBitmap(uint16_t function, const TByteReader& r) {
    // All four records begin with the raster operation, which fills parameters 0 and 1.
    const uint32_t rop = r.U32(6);
    // Records without a bitmap are as long as their function's high byte says, plus three.
    const bool noBitmap = r.Size() / 2 == size_t(function >> 8) + 3u;
    TDIB dib;
    bool bottomUp = false;
    switch (function) {
        case wmfPatBlt:
            if (r.Has(6, 12))
                FCanvas.Blit(Extent(P(r, 5), P(r, 4), P(r, 3), P(r, 2)), nullptr, {}, rop);
            break;
        case wmfDibBitBlt:
            // 0x0940 without a bitmap is 9 + 3 = 12 words long, nine of them parameters. An unused
            // word at parameter 4 then moves the destination up by one compared with the form
            // below.
            if (noBitmap && r.Has(6, 18)) {
                FCanvas.Blit(Extent(P(r, 8), P(r, 7), P(r, 6), P(r, 5)), nullptr, {}, rop);
            } else if (r.Has(6, 16) && ReadDib(r, 22, dib, bottomUp)) {
                // Nothing is scaled here, so the source takes the destination's width and height.
                FCanvas.Blit(Extent(P(r, 7), P(r, 6), P(r, 5), P(r, 4)), &dib,
                             Extent(P(r, 3), P(r, 2), P(r, 5), P(r, 4)), rop);
            }
            break;
        case wmfDibStretchBlt:
            // The same as above: 11 + 3 = 14 words, with the unused word at parameter 6.
            if (noBitmap && r.Has(6, 22)) {
                FCanvas.Blit(Extent(P(r, 10), P(r, 9), P(r, 8), P(r, 7)), nullptr, {}, rop);
            } else if (r.Has(6, 20) && ReadDib(r, 26, dib, bottomUp)) {
                FCanvas.Blit(Extent(P(r, 9), P(r, 8), P(r, 7), P(r, 6)), &dib,
                             Extent(P(r, 5), P(r, 4), P(r, 3), P(r, 2)), rop);
            }
            break;
        case wmfStretchDib: {
            // Palette records only fill a slot in this player, so there are no colours to look
            // such indices up in.
            if (!r.Has(6, 22) || r.U16(10) == DibPalColors || !ReadDib(r, 28, dib, bottomUp)) break;
            const double srcH = P(r, 3), srcW = P(r, 4), ySrc = P(r, 5), xSrc = P(r, 6);
            // Converts to rows counted from the top: of 100 rows, 30 starting at 10 from the
            // bottom start at 100 - 10 - 30 = 60 from the top.
            const double top = bottomUp ? dib.Height() - ySrc - srcH : ySrc;
            FCanvas.Blit(Extent(P(r, 10), P(r, 9), P(r, 8), P(r, 7)), &dib,
                         Extent(xSrc, top, srcW, srcH), rop);
            break;
        }
        default:
            return false;
    }
    return true;
}
