#include "game/game.h"

int32_t TGame::FontTextWidth(const TTextRec&) const { return 0; }
void TGame::DrawFontText(const TTextRec&) {}
void TGame::BuildShadowGlyphs() {}
int32_t TGame::GlyphHeight() const { return Glyphs.Count() > 0 ? Glyphs.GetSurface(0).Height() : 0; }
