#pragma once
#include <string>

#include "scene.h"

// Every level of every scenario of the folder as frame `frame` of the level (1 = its first)
// looks on normal difficulty, before any key is pressed.

// All of them side by side at half size, each with its scenario and number under it.
bool WriteContactSheet(TScene& scene, const std::string& path, int frame);
// Each of them full size, as DIR/<scenario>_<level>.png.
bool WriteLevelFrames(TScene& scene, const std::string& dir, int frame);
