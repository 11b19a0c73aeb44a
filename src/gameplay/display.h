#pragma once
#include <cstdint>

// Top of the level name on the display's frame f of the level (f from 0): it slides down from
// above the screen, stands at y = 2, and slides back up.
int32_t LevelNameTop(int32_t frame);

// Frames of a level on which its name is drawn.
constexpr int32_t kLevelNameFrames = 130;
