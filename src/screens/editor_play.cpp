// Playing a level from the editor: a game of one level, its text written from the level being
// edited, with the menu's scenario and counters put aside until the play ends.
#include "screens/editor_play.h"

#include <algorithm>
#include <iterator>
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

void PutAside(TGame& game, TEditorPlay& play) {
    play.Levels = std::move(game.Levels);
    play.Points = game.Points;
    play.PendingPoints = game.PendingPoints;
    play.Cartridges = game.Cartridges;
    play.TargetsHit = game.TargetsHit;
    play.Medals = game.Medals;
    play.Misses = game.Misses;
    play.MedalsForCartridge = game.MedalsForCartridge;
    play.LevelNumber = game.LevelNumber;
    play.LoadError = game.LoadError;
    std::copy(std::begin(game.BonusTimers), std::end(game.BonusTimers), play.BonusTimers);
    play.Level = game.Level;
}

void GiveBack(TGame& game, TEditorPlay& play) {
    game.Levels = std::move(play.Levels);
    play.Levels.clear();
    game.Points = play.Points;
    game.PendingPoints = play.PendingPoints;
    game.Cartridges = play.Cartridges;
    game.TargetsHit = play.TargetsHit;
    game.Medals = play.Medals;
    game.Misses = play.Misses;
    game.MedalsForCartridge = play.MedalsForCartridge;
    game.LevelNumber = play.LevelNumber;
    game.LoadError = play.LoadError;
    std::copy(std::begin(play.BonusTimers), std::end(play.BonusTimers), game.BonusTimers);
    game.Level = play.Level;
}

}  // namespace

bool PlayEditedLevel(TGame& game, const TLevel& level) {
    if (!game.Editor || game.PlayingFromEditor) return false;
    TEditorPlay& play = game.Editor->Play;
    PutAside(game, play);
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
    GiveBack(game, game.Editor->Play);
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
