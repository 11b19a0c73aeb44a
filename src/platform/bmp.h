#pragma once
#include <string>

#include "platform/dib.h"

// Decodes a whole BMP file (1, 4, 8, 16, 24 or 32 bits; palettes; RLE; bit fields; either row
// order). False, with the bitmap untouched, when the data is not a sound BMP.
bool DecodeBmp(const std::string& bytes, TDIB& out);
