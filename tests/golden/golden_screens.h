#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/surface.h"

// The screens of the golden frames, each drawn headless on the shipped data (the build's game
// folder and the program's own picture list) from a fixed seed. Every screen starts from a
// fresh game, so a screen's picture does not depend on the others.

// Every screen's name, in a fixed order.
std::vector<std::string> GoldenScreenNames();

// Draws one screen. False with a reason when the name is unknown or the shipped data cannot
// be read.
bool DrawGoldenScreen(const std::string& name, TDirectDrawSurface& frame, std::string& error);

// The screenshots for the README and the AppStream metadata: file name and the screen it shows.
std::vector<std::pair<std::string, std::string>> ScreenshotScreens();
