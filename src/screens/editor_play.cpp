// Playing a level from the editor: a game of one level, its text written from the level being
// edited, with the menu's scenario and counters put aside until the play ends.
#include "screens/editor_play.h"

#include <utility>

#include "common/text_table.h"
#include "game/game.h"
#include "platform/dxdraw.h"
#include "scenario/level_parse.h"
#include "scenario/text_file.h"
#include "screens/editor_session.h"
#include "screens/editor_widgets.h"

namespace {

static_assert(sizeof(TEditorPlay::BonusTimers) == sizeof(TGame::BonusTimers));

constexpr int32_t kEndShownFrames = 120;  // three seconds of 25 ms frames
constexpr int32_t kEndLineTop = 8;
constexpr int32_t kEndLineMargin = 16;

// Exchanges what a play from the editor sets aside with the game's own: once before the play,
// once after it.
void ExchangeGameState(TGame& game, TEditorPlay& play) {
    std::swap(game.Levels, play.Levels);
    std::swap(game.Points, play.Points);
    std::swap(game.PendingPoints, play.PendingPoints);
    std::swap(game.Cartridges, play.Cartridges);
    std::swap(game.TargetsHit, play.TargetsHit);
    std::swap(game.Medals, play.Medals);
    std::swap(game.Misses, play.Misses);
    std::swap(game.MedalsForCartridge, play.MedalsForCartridge);
    std::swap(game.LevelNumber, play.LevelNumber);
    std::swap(game.LoadError, play.LoadError);
    std::swap(game.BonusTimers, play.BonusTimers);
    std::swap(game.Level, play.Level);
}

}  // namespace

bool PlayEditedLevel(TGame& game, const TLevel& level) {
    if (!game.Editor || game.PlayingFromEditor) return false;
    TEditorPlay& play = game.Editor->Play;
    ExchangeGameState(game, play);
    // The text a scenario compiled from the level's file would hold for it.
    game.Levels = {LevelTextFromLines(SplitTextFile(WriteLevel(level)))};
    game.PlayingFromEditor = true;
    game.BeginGame();
    return true;
}

void EndEditedLevelPlay(TGame& game, TEditorPlayEnd end) {
    game.Paused = false;
    game.FreeShotMarks();
    if (!game.Editor) {  // the editor cannot close while its level is played; the menu, if so
        game.PlayingFromEditor = false;
        game.State = gsMenu;
        return;
    }
    ExchangeGameState(game, game.Editor->Play);
    game.Editor->Play.Levels.clear();  // the play's one level is not kept
    game.Editor->Play.LastEnd = end;
    game.Editor->Play.EndShownFrames = kEndShownFrames;
    ReturnToLevelPage(game);
    game.PlayingFromEditor = false;  // whatever the page does, the play is over
}

void DrawEditorPlayEnd(TGame& game) {
    if (!game.Editor || game.Editor->Page != epLevel) return;
    const TEditorPlay& play = game.Editor->Play;
    if (play.EndShownFrames <= 0 || play.LastEnd == peNone) return;
    const TPhrase phrase = play.LastEnd == peCleared ? phEditorPlayCleared
                           : play.LastEnd == peLost  ? phEditorPlayLost
                                                     : phEditorPlayLeft;
    const std::string& text = Phrase(phrase);
    const int32_t width = EditorTextWidth(game, text) + 2 * kEndLineMargin;
    const TEditorRect box{(kFieldWidth - width) / 2, kEndLineTop, width, kEditorControlHeight};
    DrawEditorPanel(game, box, play.LastEnd == peCleared ? kEditorButtonColor : kEditorPanelColor);
    DrawEditorText(game, box.X + kEndLineMargin, box.Y + (box.H - kDefaultFontHeight) / 2 - 1, text,
                   play.LastEnd == peCleared ? kEditorTextColor : kEditorWarningColor);
}

void StepEditorPlayEnd(TGame& game) {
    if (game.Editor && game.Editor->Play.EndShownFrames > 0) --game.Editor->Play.EndShownFrames;
}
