#pragma once
#include <string>

// PNG pictures of everything the generator draws, to look at: every background tiled over the
// field, the targets standing on discs, the font with Russian text, the picture list and the
// about box pictures.
bool WritePreviews(const std::string& dir);
