#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/color.h"

// A device-independent bitmap: 24-bit RGB pixels (stored one per 32-bit word), top row first.
// BitCount records the depth the picture was authored in (24, or 8 for a palette picture).
class TDIB {
public:
    TDIB() = default;
    TDIB(int width, int height, int bitCount = 24) { SetSize(width, height, bitCount); }

    // Gives the bitmap a new size, every pixel black.
    void SetSize(int width, int height, int bitCount = 24);

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    int BitCount() const { return FBitCount; }
    void SetBitCount(int bitCount) { FBitCount = bitCount; }
    bool Empty() const { return FWidth <= 0 || FHeight <= 0; }

    TColor Pixel(int x, int y) const { return FPixels[size_t(y) * FWidth + x]; }
    void SetPixel(int x, int y, TColor c) { FPixels[size_t(y) * FWidth + x] = c & 0xFFFFFF; }
    void Fill(TColor c);

    TColor* Row(int y) { return FPixels.data() + size_t(y) * FWidth; }
    const TColor* Row(int y) const { return FPixels.data() + size_t(y) * FWidth; }
    std::vector<TColor>& Pixels() { return FPixels; }
    const std::vector<TColor>& Pixels() const { return FPixels; }

    // Each channel becomes the integer mean (rounded down) over the (2r+1)^2 square around the
    // pixel, counting only pixels inside the picture. Runs in time proportional to the area.
    void BoxBlur(int radius);

private:
    int FWidth = 0;
    int FHeight = 0;
    int FBitCount = 24;
    std::vector<TColor> FPixels;
};
