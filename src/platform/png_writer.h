#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/surface.h"

// Writes a surface as an 8-bit RGB PNG, so a frame drawn without a window can be looked at.
bool WritePng(const std::string& path, const TDirectDrawSurface& surface);
// The same as RGBA, each pixel's opacity taken from `alpha` (one byte a pixel, row by row);
// false when `alpha` does not match the surface.
bool WritePng(const std::string& path, const TDirectDrawSurface& surface,
              const std::vector<uint8_t>& alpha);
