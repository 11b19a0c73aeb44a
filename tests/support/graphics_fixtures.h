#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/color.h"

// Whole BMP files made in code: 24 bits per pixel, or 8 bits with a palette (each pixel's
// colour is entered into the palette as it comes).
std::string MakeBmp24(int width, int height, const std::function<TColor(int x, int y)>& pixel);
std::string MakeBmp8(int width, int height, const std::function<TColor(int x, int y)>& pixel);
std::string SolidBmp(int width, int height, TColor c);

// One graphics-container record: name-field length, kind byte and name, data length, data.
std::string ContainerRecord(uint8_t kind, const std::string& name, const std::string& data);
// The same with the length fields given as written (for damaged records).
std::string RawRecord(int32_t nameLength, const std::string& nameField, int32_t dataLength,
                      const std::string& data);

// A glyph picture: a w x h block of ink with a one-pixel black border on the right and bottom.
std::string GlyphBmp(int width, int height, TColor ink);

// Small "back.ccg", "targets.ccg" and "font.ccg" in the current directory: two backgrounds,
// three target pictures and glyphs for the codes given (each glyph 6 + code % 5 wide, 9 high).
struct TSmallGameData {
    int Backgrounds = 2;
    int TargetPictures = 3;
    std::vector<int> GlyphCodes = {'A', 'B', 'C', ' '};
    bool WriteFont = true;
};
void WriteSmallGameData(const TSmallGameData& data = {});
