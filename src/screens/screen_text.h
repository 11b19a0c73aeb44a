#pragma once
#include <cstdint>
#include <string>

#include "common/color.h"
#include "graphics/font.h"

class TGame;

// Small drawing helpers shared by the menu, the end screens and the records screens.
int32_t TextWidth(const TGame& game, const std::string& text, TTextStyle style);
void DrawText(TGame& game, const std::string& text, TTextStyle style, int32_t x, int32_t y);

// Draws a title in the shimmer style centred on the surface, the band at AnimPhase, then moves
// the band on by 7 pixels; it starts again once it is past the text's end by 100 pixels.
void DrawShimmerTitle(TGame& game, const std::string& text, int32_t y, TColor base, TColor band);
// Moves the shimmer along a title drawn with DrawShimmerTitle: once a frame.
void StepShimmer(TGame& game, const std::string& text);

// Draws the named picture of the picture list centred on the surface with its top at top;
// returns its height, or -1 when there is no such picture.
int32_t DrawCentredPicture(TGame& game, const std::string& name, int32_t top);

// Draws picture k of the picture list centred on x and vertically on a text line at y of
// height lineHeight; nothing when there is no such picture.
void DrawPictureOnLine(TGame& game, int k, int32_t x, int32_t y, int32_t lineHeight);
