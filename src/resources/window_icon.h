#pragma once
#include <cstdint>
#include <vector>

#include "platform/surface.h"

// The game's icon at a side of `size` pixels: a red and white target on a night sky under the
// sight, as the game draws its sight. The desktop entry's icon files and the windows' icons are
// both drawn with it.
TDirectDrawSurface DrawWindowIcon(int size);

// How much of each pixel of that icon the rounded square of the sky covers, 0 to 255, row by
// row: the icon files keep the SVG icon's transparent rounded corners.
std::vector<uint8_t> WindowIconCoverage(int size);
