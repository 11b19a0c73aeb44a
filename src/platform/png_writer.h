#pragma once
#include <string>

#include "platform/surface.h"

// Writes a surface as an 8-bit RGB PNG, so a frame drawn without a window can be looked at.
bool WritePng(const std::string& path, const TDirectDrawSurface& surface);
