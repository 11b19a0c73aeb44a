// The pause over the frozen field: "Continue" and "End the game". While it is up the rules and
// the timers stand still (the tick does nothing) and the field shown is the one of the moment
// of the pause, so nothing of the game moves or draws a chance.
#include <algorithm>

#include "common/media_table.h"
#include "common/text_table.h"
#include "game/game.h"
#include "platform/dxdraw.h"
#include "platform/keys.h"
#include "screens/editor_play.h"
#include "screens/screen_text.h"

namespace {

constexpr int32_t kItemGap = 16;  // between the title and the items, and between the items
constexpr int32_t kBoxMargin = 24;
constexpr TColor kBoxColor = 0x00402818;

std::string PauseCaption(int item, bool chosen) {
    const std::string& text = Phrase(item == kPauseEnd ? phPauseEnd : phPauseContinue);
    return chosen ? "> " + text + " <" : text;
}

// Where the title and the items stand: centred on the field, one line each.
struct TPauseLayout {
    int32_t CentreX = 0, Top = 0, Line = 20, Width = 0;
    int32_t LineTop(int row) const { return Top + (Line + kItemGap) * row; }
};

TPauseLayout Layout(const TGame& game, int32_t fieldWidth, int32_t fieldHeight) {
    TPauseLayout l;
    if (game.GlyphHeight() > 0) l.Line = game.GlyphHeight();
    l.Width = TextWidth(game, Phrase(phPauseTitle), tsPlain);
    for (int item = kPauseContinue; item <= kPauseEnd; ++item)
        l.Width = std::max(l.Width, TextWidth(game, PauseCaption(item, true), tsShadowed));
    l.CentreX = fieldWidth / 2;
    l.Top = fieldHeight / 2 - (3 * l.Line + 2 * kItemGap) / 2;
    return l;
}

}  // namespace

void TGame::PauseGame() {
    if (State != gsPlaying || Paused) return;
    Paused = true;
    PauseChoice = kPauseContinue;
    if (Draw) PausedField = Draw->Surface;
}

void TGame::DrawPauseScreen() {
    if (!Draw) return;
    TDirectDrawSurface& back = Draw->Surface;
    if (PausedField.Width() == back.Width() && PausedField.Height() == back.Height())
        back = PausedField;
    for (TColor& c : back.Pixels()) c = (c >> 2) & 0x003F3F3F;  // a quarter of the light
    const TPauseLayout l = Layout(*this, back.Width(), back.Height());
    back.FillRect(l.CentreX - l.Width / 2 - kBoxMargin, l.Top - kBoxMargin,
                  l.CentreX + l.Width / 2 + kBoxMargin, l.LineTop(2) + l.Line + kBoxMargin,
                  kBoxColor);
    const std::string& title = Phrase(phPauseTitle);
    DrawText(*this, title, tsPlain, l.CentreX - TextWidth(*this, title, tsPlain) / 2, l.Top);
    for (int item = kPauseContinue; item <= kPauseEnd; ++item) {
        const bool chosen = item == PauseChoice;
        const TTextStyle style = chosen ? tsShadowed : tsPlain;
        const std::string caption = PauseCaption(item, chosen);
        DrawText(*this, caption, style, l.CentreX - TextWidth(*this, caption, style) / 2,
                 l.LineTop(item + 1));
    }
}

void TGame::ChoosePauseItem(int item) {
    Paused = false;
    if (item == kPauseEnd) GameOver();  // a lost game at this point, as when cartridges run out
}

void TGame::PauseKey(uint16_t key) {
    if (!Paused) return;
    if (key == VK_UP || key == VK_DOWN) {
        PauseChoice = PauseChoice == kPauseContinue ? kPauseEnd : kPauseContinue;
        PlaySound(kMissSound);  // the change of item, as on the menu
    } else if (key == VK_ESCAPE && PlayingFromEditor) {
        Paused = false;
        EndEditedLevelPlay(*this, peLeft);  // back to the editor
    } else if (key == VK_ESCAPE || key == VK_P) {
        ChoosePauseItem(kPauseContinue);
    } else if (key == VK_SPACE || key == VK_RETURN) {
        ChoosePauseItem(PauseChoice);
    }
    // Enter comes as its character (see TForm1::FormKeyPress), so that the same press does not
    // also go on from the game-over screen it opens.
}

void TGame::PauseClick(int32_t x, int32_t y) {
    if (!Paused || !Draw) return;
    const TPauseLayout l = Layout(*this, Draw->SurfaceWidth(), Draw->SurfaceHeight());
    if (x < l.CentreX - l.Width / 2 || x >= l.CentreX + l.Width / 2) return;
    for (int item = kPauseContinue; item <= kPauseEnd; ++item)
        if (y >= l.LineTop(item + 1) && y < l.LineTop(item + 1) + l.Line) ChoosePauseItem(item);
}
