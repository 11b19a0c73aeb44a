#pragma once
#include <string>

#include "platform/surface.h"

// Reads an 8-bit RGB or RGBA PNG without interlacing (what the game's PNG writer and common
// tools write) into a surface; false with a reason for any other file.
bool ReadPng(const std::string& path, TDirectDrawSurface& out, std::string& error);
