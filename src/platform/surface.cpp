/*
 * Implements drawing on a row-by-row pixel array. Straight copies and blends first cut the source
 * rectangle to the target with `ClipBlit`, then work through raw row pointers that have no bounds
 * checks of their own. Turned drawing instead walks the target pixels inside a clipped bounding
 * box and looks up the source pixel for each. The colour key is always taken from the source
 * surface, not the target.
 */
#include "platform/surface.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/dib.h"

void TDirectDrawSurface::SetSize(int width, int height) {
    FWidth = std::max(width, 0);
    FHeight = std::max(height, 0);
    // The product is formed in `size_t`, so large sizes do not overflow `int`. `Row` and
    // `GetPixel` rely on the array holding exactly width * height pixels.
    FPixels.assign(size_t(FWidth) * FHeight, 0);
}

void TDirectDrawSurface::Fill(TColor c) { FillRect(0, 0, FWidth, FHeight, c); }

void TDirectDrawSurface::FillRect(int left, int top, int right, int bottom, TColor c) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, FWidth);
    bottom = std::min(bottom, FHeight);
    // Also catches reversed rectangles; past this point the width is positive and row `top`
    // exists.
    if (left >= right || top >= bottom) return;
    const size_t bytes = size_t(right - left) * sizeof(TColor);
    // Black is all zero bytes, so `memset` can write it directly.
    if (c == 0) {
        for (int y = top; y < bottom; ++y) std::memset(Row(y) + left, 0, bytes);
        return;
    }
    // One row filled, the others copied from it: copies run at memory speed.
    std::fill(Row(top) + left, Row(top) + right, c);
    for (int y = top + 1; y < bottom; ++y) std::memcpy(Row(y) + left, Row(top) + left, bytes);
}

namespace {

// The part of a w x h source placed at (x, y) that falls inside a W x H target.
struct TClip {
    // (sx, sy) is the first source pixel to read, (dx, dy) the target pixel it lands on, and w x h
    // the size common to both.
    int sx, sy, dx, dy, w, h;
    bool empty() const { return w <= 0 || h <= 0; }
};

TClip ClipBlit(int x, int y, int w, int h, int W, int H) {
    TClip c{0, 0, x, y, w, h};
    // Wholly left of or above the target (the most negative position included, which has no
    // positive counterpart): nothing to copy.
    if (x <= -w || y <= -h) return TClip{0, 0, 0, 0, 0, 0};
    // What hangs over the left edge is skipped in the source and taken off the width: a 10-wide
    // picture at x = -3 starts at source column 3 with 7 columns left, drawn from column 0.
    if (c.dx < 0) {
        c.sx = -c.dx;
        c.w += c.dx;
        c.dx = 0;
    }
    if (c.dy < 0) {
        c.sy = -c.dy;
        c.h += c.dy;
        c.dy = 0;
    }
    // Beyond the right or bottom edge this goes negative, which `empty()` reports, so callers must
    // test that before using the rows.
    c.w = std::min(c.w, W - c.dx);
    c.h = std::min(c.h, H - c.dy);
    return c;
}

// The weights add up to 255, so each channel stays in 0..255 and the casts lose nothing. Division
// drops the fraction: s = 200, d = 100, a = 64 gives (12800 + 19100) / 255 = 125.
inline TColor Blend(TColor s, TColor d, int a) {
    int ia = 255 - a;
    int r = (int(RedOf(s)) * a + int(RedOf(d)) * ia) / 255;
    int g = (int(GreenOf(s)) * a + int(GreenOf(d)) * ia) / 255;
    int b = (int(BlueOf(s)) * a + int(BlueOf(d)) * ia) / 255;
    return RGB(uint8_t(r), uint8_t(g), uint8_t(b));
}

}  // namespace

void TDirectDrawSurface::Draw(int x, int y, const TDirectDrawSurface& src, bool transparent) {
    TClip c = ClipBlit(x, y, src.FWidth, src.FHeight, FWidth, FHeight);
    if (c.empty()) return;
    const TColor key = src.TransparentColor;
    for (int j = 0; j < c.h; ++j) {
        const TColor* s = src.Row(c.sy + j) + c.sx;
        TColor* d = Row(c.dy + j) + c.dx;
        if (!transparent) {
            std::copy(s, s + c.w, d);
            continue;
        }
        for (int i = 0; i < c.w; ++i) d[i] = s[i] == key ? d[i] : s[i];
    }
}

void TDirectDrawSurface::DrawAlpha(int x, int y, const TDirectDrawSurface& src, int alpha,
                                   bool transparent) {
    if (alpha <= 0) return;
    // Full opacity needs no blending, so the plain copy does the work.
    if (alpha >= 255) {
        Draw(x, y, src, transparent);
        return;
    }
    TClip c = ClipBlit(x, y, src.FWidth, src.FHeight, FWidth, FHeight);
    if (c.empty()) return;
    const TColor key = src.TransparentColor;
    for (int j = 0; j < c.h; ++j) {
        const TColor* s = src.Row(c.sy + j) + c.sx;
        TColor* d = Row(c.dy + j) + c.dx;
        for (int i = 0; i < c.w; ++i)
            if (!transparent || s[i] != key) d[i] = Blend(s[i], d[i], alpha);
    }
}

void TDirectDrawSurface::DrawRotate(int cx, int cy, const TDirectDrawSurface& src, int angle,
                                    bool transparent) {
    DrawRotated(cx, cy, src, angle, 255, transparent);
}

void TDirectDrawSurface::DrawRotateAlpha(int cx, int cy, const TDirectDrawSurface& src, int angle,
                                         int alpha, bool transparent) {
    if (alpha <= 0) return;
    // Capped at 255, because a higher alpha would be outside the range `Blend` expects.
    DrawRotated(cx, cy, src, angle, std::min(alpha, 255), transparent);
}

void TDirectDrawSurface::DrawRotated(int cx, int cy, const TDirectDrawSurface& src, int angle,
                                     int alpha, bool transparent) {
    if (src.FWidth <= 0 || src.FHeight <= 0) return;
    // The mask wraps any angle into one turn, negative ones too: -64 becomes 192. 64 is a quarter
    // turn.
    const double t = (angle & 255) * (2.0 * M_PI / 256.0);
    const double cs = std::cos(t), sn = std::sin(t);
    const double hw = src.FWidth / 2.0, hh = src.FHeight / 2.0;
    // Half extent of the turned picture's bounding box.
    const int ex = int(std::ceil(std::abs(hw * cs) + std::abs(hh * sn))) + 1;
    // The height swaps sine and cosine. The extra pixel is a margin for rounding; target pixels in
    // the box that miss the source are skipped below.
    const int ey = int(std::ceil(std::abs(hw * sn) + std::abs(hh * cs))) + 1;
    const int x0 = std::max(cx - ex, 0), x1 = std::min(cx + ex, FWidth);
    const int y0 = std::max(cy - ey, 0), y1 = std::min(cy + ey, FHeight);
    const TColor key = src.TransparentColor;
    for (int y = y0; y < y1; ++y) {
        // Measures from pixel centres. Unturned, a 4-wide source at cx = 10 covers x = 8 to 11: x
        // = 8 gives dx = -1.5 and sx = 0.5, which is column 0.
        const double dy = y + 0.5 - cy;
        TColor* d = Row(y);
        for (int x = x0; x < x1; ++x) {
            const double dx = x + 0.5 - cx;
            // Inverse turn: from the target pixel back into the source.
            const double sx = dx * cs + dy * sn + hw;
            const double sy = -dx * sn + dy * cs + hh;
            // Must come before the conversion to `int`, which cuts towards zero: -0.4 would become
            // 0 and repeat the edge pixels outside the picture.
            if (sx < 0 || sy < 0) continue;
            const int ix = int(sx), iy = int(sy);
            if (ix >= src.FWidth || iy >= src.FHeight) continue;
            const TColor s = src.Row(iy)[ix];
            if (transparent && s == key) continue;
            d[x] = alpha >= 255 ? s : Blend(s, d[x], alpha);
        }
    }
}

TColor TDirectDrawSurface::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= FWidth || y >= FHeight) return clBlack;
    return FPixels[size_t(y) * FWidth + x];
}

void TDirectDrawSurface::SetPixel(int x, int y, TColor c) {
    if (x < 0 || y < 0 || x >= FWidth || y >= FHeight) return;
    FPixels[size_t(y) * FWidth + x] = c;
}

// Replaces size and pixels together; `TransparentColor` keeps its value.
void TDirectDrawSurface::LoadFromDIB(const TDIB& dib) {
    FWidth = dib.Width();
    FHeight = dib.Height();
    FPixels = dib.Pixels();
}

void TDirectDrawSurface::SaveToDIB(TDIB& dib) const {
    dib.SetSize(FWidth, FHeight, 24);
    dib.Pixels() = FPixels;
}
