// Playing a level from the editor: a game of one level, its text written from the level being
// edited, with the menu's scenario and counters put aside until the play ends.
#include "screens/editor_play.h"

#include <utility>

#include "game/game.h"
#include "scenario/level_parse.h"
#include "scenario/text_file.h"
#include "screens/editor_session.h"

namespace {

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
    ReturnToLevelPage(game);
    game.PlayingFromEditor = false;  // whatever the page does, the play is over
}
