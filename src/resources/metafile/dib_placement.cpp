/*
 * Reads device-independent bitmaps from raw info and pixel bytes and paints them into the picture
 * under an affine map. The header is measured and checked first, and DecodeDib then wraps info and
 * bits as a BMP file for the general decoder. PlaceBitmap works backwards from the picture: it
 * takes each pixel centre in the clipped target area to logical units, finds the source pixel
 * there and merges it with pattern and destination through ApplyRop3. The raster's work budget is
 * charged row by row, so a placement can stop partway.
 */
#include "resources/metafile/dib_placement.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "resources/picture_decoders.h"

namespace {

constexpr int MaxDibSide = 16384;
constexpr uint32_t BiBitFields = 3;
constexpr uint32_t BiAlphaBitFields = 6;

void PutU32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(char(v >> (8 * i)));
}

int PixelEdge(double v, int lo, int hi) {
    // Gives the first pixel whose centre is not before v: 2.5 gives 2, while 2.6 gives 3. Used for
    // both ends of a range, it lets adjoining areas share an edge without overlap. The negated
    // tests send NaN to lo and limit the value before the cast.
    const double c = std::ceil(v - 0.5);
    if (!(c > lo)) return lo;
    if (!(c < hi)) return hi;
    return int(c);
}

}  // namespace

size_t DibInfoSize(const TByteReader& r, size_t offset) {
    const uint32_t headerSize = r.U32(offset);
    if (headerSize == 12) {
        if (!r.Has(offset, 12)) return 0;
        const uint16_t bits = r.U16(offset + 10);
        // The 12-byte header has three-byte colour entries, so 8 bits per pixel give 12 + 3 * 256
        // = 780 bytes.
        return 12 + (bits <= 8 ? 3u << bits : 0u);
    }
    if (headerSize < 40 || !r.Has(offset, headerSize)) return 0;
    const uint16_t bits = r.U16(offset + 14);
    const uint32_t compression = r.U32(offset + 16);
    uint64_t colours = r.U32(offset + 32);
    // A zero count stands for the full table of the depth: at 8 bits that is 256 entries, and 40 +
    // 4 * 256 = 1064 bytes in all.
    if (colours == 0 && bits <= 8) colours = 1u << bits;
    if (colours > 65536) return 0;
    uint64_t masks = 0;
    // Only the 40-byte header is followed by separate colour masks; longer headers hold them
    // inside, where headerSize already counts them.
    if (headerSize == 40 && compression == BiBitFields) masks = 12;
    if (headerSize == 40 && compression == BiAlphaBitFields) masks = 16;
    return size_t(headerSize + masks + 4 * colours);
}

bool DibDimensions(std::string_view info, int& width, int& height, bool& bottomUp) {
    const TByteReader r(info);
    const uint32_t headerSize = r.U32(0);
    int64_t w, h;
    if (headerSize == 12 && r.Has(0, 12)) {
        w = r.U16(4);
        h = r.U16(6);
    } else if (headerSize >= 40 && r.Has(0, 40)) {
        w = r.I32(4);
        h = r.I32(8);
    } else {
        return false;
    }
    // A negative height marks rows stored top first. The values are 64 bits wide, so negating the
    // smallest 32-bit height and multiplying the sides cannot overflow.
    bottomUp = h > 0;
    h = h < 0 ? -h : h;
    if (w <= 0 || h <= 0 || w > MaxDibSide || h > MaxDibSide || w * h > MaxDibPixels) return false;
    width = int(w);
    height = int(h);
    return true;
}

bool DecodeDib(std::string_view info, std::string_view bits, TDIB& out, bool& bottomUp) {
    int w, h;
    if (!DibDimensions(info, w, h, bottomUp)) return false;
    // A BMP file is the same bitmap behind a 14-byte file header.
    std::string file = "BM";
    PutU32(file, uint32_t(14 + info.size() + bits.size()));
    PutU32(file, 0);
    // The pixel offset is derived from the length of info, so info has to be the complete block
    // with masks and colour table.
    PutU32(file, uint32_t(14 + info.size()));
    file.append(info);
    file.append(bits);
    TDIB decoded;
    if (!DecodeBmp(file, decoded) || decoded.Width() != w || decoded.Height() != h) return false;
    out = std::move(decoded);
    return true;
}

TColor ApplyRop3(uint8_t rop3, TColor p, TColor s, TColor d) {
    if (rop3 == 0xCC) return s;
    uint32_t r = 0;
    for (int i = 0; i < 8; ++i) {
        if (!(rop3 >> i & 1)) continue;
        // Each set bit of rop3 adds one combination of inputs, with 4 for the pattern, 2 for the
        // source and 1 for the destination in its index. 0x5A sets bits 1, 3, 4 and 6, which
        // together make pattern XOR destination.
        r |= ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
    }
    return r & 0xFFFFFF;
}

void PlaceBitmap(TRaster& raster, const TAffine& map, const TRectD& dest, const TDIB* source,
                 const TRectD& srcRect, uint32_t rop, const TPaint& pattern) {
    const double dw = dest.Right - dest.Left, dh = dest.Bottom - dest.Top;
    TAffine inverse;
    if (dw == 0 || dh == 0 || !map.Invert(inverse) || raster.Exhausted()) return;
    const TPointD corners[4] = {map.Apply({dest.Left, dest.Top}), map.Apply({dest.Right, dest.Top}),
                                map.Apply({dest.Right, dest.Bottom}),
                                map.Apply({dest.Left, dest.Bottom})};
    double x0 = corners[0].X, x1 = x0, y0 = corners[0].Y, y1 = y0;
    for (const TPointD& c : corners) {
        x0 = std::min(x0, c.X), x1 = std::max(x1, c.X);
        y0 = std::min(y0, c.Y), y1 = std::max(y1, c.Y);
    }
    const TIntRect& clip = raster.Clip();
    const int px0 = PixelEdge(x0, clip.Left, clip.Right),
              px1 = PixelEdge(x1, clip.Left, clip.Right);
    const int py0 = PixelEdge(y0, clip.Top, clip.Bottom),
              py1 = PixelEdge(y1, clip.Top, clip.Bottom);
    const uint8_t rop3 = uint8_t(rop >> 16);
    const double sw = srcRect.Right - srcRect.Left, sh = srcRect.Bottom - srcRect.Top;
    TDIB& target = raster.Target();
    for (int y = py0; y < py1; ++y) {
        if (!raster.Spend(px1 - px0)) return;
        for (int x = px0; x < px1; ++x) {
            const TPointD l = inverse.Apply({x + 0.5, y + 0.5});
            // Dividing by the signed extents handles mirrored rectangles: from Left = 10 to Right
            // = 0, x = 9.5 gives u = 0.05.
            const double u = (l.X - dest.Left) / dw, v = (l.Y - dest.Top) / dh;
            if (!(u >= 0 && u < 1 && v >= 0 && v < 1)) continue;
            TColor s = 0;
            if (source) {
                const double sx = std::floor(srcRect.Left + u * sw);
                const double sy = std::floor(srcRect.Top + v * sh);
                // Pixels whose source position lies outside the bitmap keep their old colour.
                if (!(sx >= 0 && sx < source->Width() && sy >= 0 && sy < source->Height()))
                    continue;
                s = source->Pixel(int(sx), int(sy));
            }
            TColor p = 0;
            if (!pattern.At(x, y, p)) p = 0;
            target.SetPixel(x, y, ApplyRop3(rop3, p, s, target.Pixel(x, y)));
        }
    }
}
