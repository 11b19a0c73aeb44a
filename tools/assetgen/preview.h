#pragma once
#include <string>

// PNG pictures of everything the generator draws, to look at: every background tiled over the
// field, the targets standing on discs, the font with Russian text, the picture list and the
// about box pictures.
bool WritePreviews(const std::string& dir);
// The start of every level of a scenario file, one PNG each.
bool WriteLevelPreviews(const std::string& dir, const std::string& scenario);
