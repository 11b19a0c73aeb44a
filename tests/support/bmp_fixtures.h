#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/color.h"

// BMP files of any form, written field by field, for the BMP reader's tests.
struct TBmpForm {
    int32_t Width = 4;
    int32_t Height = 3;  // negative: rows stored top row first
    uint16_t Bits = 24;
    // 12 (OS/2 1.x), 40, 52, 56, 108 (V4), 124 (V5), 64 (OS/2 2.x); any other value is written
    // as given, followed by zeros up to that size.
    uint32_t HeaderSize = 40;
    uint32_t Compression = 0;
    // Red, green, blue[, alpha]: inside the header when it is long enough, else right after it.
    std::vector<uint32_t> Masks;
    std::vector<TColor> Palette;  // after the header and any masks
    int64_t ColoursUsed = -1;     // -1: the palette's length
    uint32_t GapBeforePixels = 0;
    int64_t PixelOffset = -1;  // -1: right after the palette and the gap
    std::string Pixels;        // the pixel data as stored
};

std::string MakeBmpFile(const TBmpForm& form);

// Uncompressed pixel data: each row's values packed at `bits` per pixel (little-endian for 16
// bits and more), rows padded to 4 bytes, in the order the height's sign gives.
std::string PackRows(int32_t width, int32_t height, int bits,
                     const std::function<uint32_t(int x, int y)>& value);

// A small test card: width x height pixels in distinct colours.
TColor CardColour(int x, int y);
