// Enhanced metafiles: bitmaps placed by the blit records.
#include "resources/metafile/dib_placement.h"
#include "resources/metafile/emf_player.h"

namespace {

constexpr uint32_t DibPalColors = 1;

// The bitmap of a blit record, from its four fields (info offset and size, bits offset and
// size) at fieldsAt; false when there is none or it cannot be read.
bool ReadRecordDib(TMetaCanvas& canvas, const TByteReader& r, size_t fieldsAt, TDIB& dib,
                   bool& bottomUp) {
    const uint32_t offBmi = r.U32(fieldsAt), cbBmi = r.U32(fieldsAt + 4);
    const uint32_t offBits = r.U32(fieldsAt + 8), cbBits = r.U32(fieldsAt + 12);
    if (cbBmi == 0 || !r.Has(offBmi, cbBmi) || !r.Has(offBits, cbBits)) return false;
    int w, h;
    if (!DibDimensions(r.Slice(offBmi, cbBmi), w, h, bottomUp)) return false;
    if (!canvas.Raster().Spend(int64_t(w) * h)) return false;
    return DecodeDib(r.Slice(offBmi, cbBmi), r.Slice(offBits, cbBits), dib, bottomUp);
}

TRectD Extent(double x, double y, double cx, double cy) { return {x, y, x + cx, y + cy}; }

}  // namespace

bool TEmfPlayer::PlayBitmap(uint32_t type, const TByteReader& r) {
    switch (type) {
        case emrBitBlt:
            if (r.Has(0, 100)) StretchBlt(r, false);
            break;
        case emrStretchBlt:
            if (r.Has(0, 108)) StretchBlt(r, true);
            break;
        case emrStretchDIBits:
            if (r.Has(0, 80)) StretchDIBits(r);
            break;
        default:
            return false;
    }
    return true;
}

// BITBLT and STRETCHBLT: the source is a bitmap selected into a memory DC, addressed top row
// first through the source transform; without a bitmap only the brush takes part.
void TEmfPlayer::StretchBlt(const TByteReader& r, bool stretch) {
    const TRectD dest = Extent(r.I32(24), r.I32(28), r.I32(32), r.I32(36));
    const uint32_t rop = r.U32(40);
    const double cxSrc = stretch ? r.I32(100) : dest.Right - dest.Left;
    const double cySrc = stretch ? r.I32(104) : dest.Bottom - dest.Top;
    TRectD src = Extent(r.I32(44), r.I32(48), cxSrc, cySrc);
    const TAffine xform{r.F32(52), r.F32(56), r.F32(60), r.F32(64), r.F32(68), r.F32(72)};
    if (xform.Finite() && xform.Det() != 0) {
        const TPointD a = xform.Apply({src.Left, src.Top}),
                      b = xform.Apply({src.Right, src.Bottom});
        src = {a.X, a.Y, b.X, b.Y};
    }
    if (r.U32(88) == 0) {
        FCanvas.Blit(dest, nullptr, src, rop);
        return;
    }
    TDIB dib;
    bool bottomUp;
    if (r.U32(80) == DibPalColors || !ReadRecordDib(FCanvas, r, 84, dib, bottomUp)) return;
    FCanvas.Blit(dest, &dib, src, rop);
}

// STRETCHDIBITS: source rows of a bottom-up bitmap count from its bottom row.
void TEmfPlayer::StretchDIBits(const TByteReader& r) {
    const TRectD dest = Extent(r.I32(24), r.I32(28), r.I32(72), r.I32(76));
    const double xSrc = r.I32(32), ySrc = r.I32(36), cxSrc = r.I32(40), cySrc = r.I32(44);
    const uint32_t rop = r.U32(68);
    TDIB dib;
    bool bottomUp;
    if (r.U32(64) == DibPalColors || !ReadRecordDib(FCanvas, r, 48, dib, bottomUp)) return;
    const double top = bottomUp ? dib.Height() - ySrc - cySrc : ySrc;
    FCanvas.Blit(dest, &dib, Extent(xSrc, top, cxSrc, cySrc), rop);
}
