#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/color.h"

class TDIB;

// A software drawing surface of 32-bit pixels (0x00RRGGBB). Its colour key is black from
// creation; every drawing call says whether the key applies. All clipping happens here.
class TDirectDrawSurface {
public:
    TDirectDrawSurface() = default;
    TDirectDrawSurface(int width, int height) { SetSize(width, height); }

    void SetSize(int width, int height);  // every pixel black
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }

    TColor TransparentColor = clBlack;

    void Fill(TColor c);
    // Fills [left, right) x [top, bottom), clipped to the surface.
    void FillRect(int left, int top, int right, int bottom, TColor c);

    // Copies src with its top-left corner at (x, y); with transparent set, pixels of src's
    // colour key are skipped.
    void Draw(int x, int y, const TDirectDrawSurface& src, bool transparent);
    // Blends src over this surface at opacity alpha (0..255): c = (s*a + d*(255-a)) / 255.
    void DrawAlpha(int x, int y, const TDirectDrawSurface& src, int alpha, bool transparent);
    // Draws src at its own size turned by angle (1/256 turns, clockwise on screen) about its
    // middle, with that middle on (cx, cy). Nearest-pixel sampling.
    void DrawRotate(int cx, int cy, const TDirectDrawSurface& src, int angle, bool transparent);
    void DrawRotateAlpha(int cx, int cy, const TDirectDrawSurface& src, int angle, int alpha,
                         bool transparent);

    TColor GetPixel(int x, int y) const;    // black outside the surface
    void SetPixel(int x, int y, TColor c);  // ignored outside the surface

    TColor* Row(int y) { return FPixels.data() + size_t(y) * FWidth; }
    const TColor* Row(int y) const { return FPixels.data() + size_t(y) * FWidth; }
    const std::vector<TColor>& Pixels() const { return FPixels; }
    std::vector<TColor>& Pixels() { return FPixels; }

    void LoadFromDIB(const TDIB& dib);
    void SaveToDIB(TDIB& dib) const;  // a 24-bit copy

private:
    void DrawRotated(int cx, int cy, const TDirectDrawSurface& src, int angle, int alpha,
                     bool transparent);

    int FWidth = 0;
    int FHeight = 0;
    std::vector<TColor> FPixels;
};
