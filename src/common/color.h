#pragma once
#include <cstdint>

// Pixels of surfaces and bitmaps are 0x00RRGGBB; black (0) is the colour key of every surface.
using TColor = uint32_t;

constexpr TColor RGB(uint8_t r, uint8_t g, uint8_t b) {
    return (TColor(r) << 16) | (TColor(g) << 8) | TColor(b);
}
constexpr uint8_t RedOf(TColor c) { return uint8_t(c >> 16); }
constexpr uint8_t GreenOf(TColor c) { return uint8_t(c >> 8); }
constexpr uint8_t BlueOf(TColor c) { return uint8_t(c); }

// Level texts store colours with red in the lowest byte; this turns one into a pixel value.
constexpr TColor ColorFromLowRed(int32_t v) {
    uint32_t u = uint32_t(v);
    return RGB(uint8_t(u), uint8_t(u >> 8), uint8_t(u >> 16));
}

constexpr TColor clBlack = 0;
constexpr TColor clWhite = RGB(255, 255, 255);
constexpr TColor clRed = RGB(255, 0, 0);
constexpr TColor clBlue = RGB(0, 0, 255);
