/*
 * Measures and places text and pictures for the screens, passing text to the game's font routines
 * and pictures to its picture list. DrawShimmerTitle only reads AnimPhase; StepShimmer advances
 * it, so the band moves only if both are called. The picture helpers draw nothing when the list,
 * the surface or the picture is missing.
 */
#include "screens/screen_text.h"

#include "game/game.h"
#include "platform/dxdraw.h"
#include "platform/image_list.h"

int32_t TextWidth(const TGame& game, const std::string& text, TTextStyle style) {
    return game.FontTextWidth(MakeText(text, style));
}

void DrawText(TGame& game, const std::string& text, TTextStyle style, int32_t x, int32_t y) {
    game.DrawFontText(MakeText(text, style, x, y));
}

void DrawShimmerTitle(TGame& game, const std::string& text, int32_t y, TColor base, TColor band) {
    const int32_t width = TextWidth(game, text, tsPlain);
    const int32_t cx = game.Draw ? game.Draw->SurfaceWidth() / 2 : kFieldWidth / 2;
    TTextRec t = MakeText(text, tsShimmer, cx - width / 2, y);
    t.Color1 = base;
    t.Color2 = band;
    t.Phase = game.AnimPhase;
    game.DrawFontText(t);
}

void StepShimmer(TGame& game, const std::string& text) {
    game.AnimPhase += 7;
    // For a title 200 pixels wide, phase 294 is still shown, and the next step gives 301, past
    // 300, and restarts at 0.
    if (game.AnimPhase > TextWidth(game, text, tsPlain) + 100) game.AnimPhase = 0;
}

int32_t DrawCentredPicture(TGame& game, const std::string& name, int32_t top) {
    if (!game.Images || !game.Draw) return -1;
    const int k = game.Images->Find(name);
    if (k < 0) return -1;
    const int32_t cx = game.Draw->SurfaceWidth() / 2;
    game.Images->Draw(k, game.Draw->Surface, cx - game.Images->Width(k) / 2, top);
    return game.Images->Height(k);
}

void DrawPictureOnLine(TGame& game, int k, int32_t x, int32_t y, int32_t lineHeight) {
    if (!game.Images || !game.Draw || !game.Images->Valid(k)) return;
    // A picture taller than the line overhangs both ways: 30 high on a line of 20 starts 5 above
    // y.
    game.Images->Draw(k, game.Draw->Surface, x - game.Images->Width(k) / 2,
                      y + lineHeight / 2 - game.Images->Height(k) / 2);
}
