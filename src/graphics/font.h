#pragma once
#include <cstdint>
#include <string>

#include "common/color.h"

// A text to measure or draw in the game's bitmap font.
enum TTextStyle : uint8_t { tsPlain = 0, tsShimmer = 1, tsShadowed = 2 };

constexpr size_t kMaxTextLength = 128;

struct TTextRec {
    std::string Text;  // cp1251, at most 128 characters (longer texts are cut when drawn)
    uint8_t Style = tsPlain;
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Phase = 0;
    TColor Color1 = clBlack;
    TColor Color2 = clBlack;
};

// A glyph picture's name as the character code it stands for: decimal, or hexadecimal after
// "$", "x", "X", "0x" or "0X"; leading blanks and a sign allowed; 0 when it is not a number.
int32_t GlyphCodeOf(const std::string& name);

inline TTextRec MakeText(const std::string& text, TTextStyle style, int32_t x = 0, int32_t y = 0) {
    TTextRec t;
    t.Text = text.substr(0, kMaxTextLength);
    t.Style = style;
    t.X = x;
    t.Y = y;
    return t;
}
