#pragma once
#include <string>
#include <vector>

#include "game/game.h"

// Gives the game a bitmap font of solid-framed boxes, one glyph per printable cp1251 code
// (32..255), each `width` x `height`; also builds the shadowed glyphs.
void GiveBoxFont(TGame& game, int width = 8, int height = 12);
// Gives the game a readable font rendered from the default TrueType font (for looking at
// frames); falls back to the box font when no TrueType font can be opened.
void GiveReadableFont(TGame& game, int pixelHeight = 22);
// True once the bitmap font measures texts (the font code is built).
bool FontMeasures(const TGame& game);
// Fills the middle-size plain and dissolving disc frames with simple 26 x 26 markers.
void GiveMenuMarkers(TGame& game);
// Adds target pictures of the given heights (width 30, each a frame in its own colour).
void GiveTargetPictures(TGame& game, const std::vector<int>& heights);
