#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "scenario/level.h"

class TGame;

// How the last play of the edited level ended.
enum TEditorPlayEnd : uint8_t {
    peNone,     // no play yet
    peCleared,  // the level was cleared
    peLost,     // the cartridges ran out (or the time took them), or the pause ended the game
    peLeft,     // Esc on the pause
};

// What a play from the editor puts aside and gives back when it ends: the game's scenario and
// counters as the menu left them (the menu, the records screen and a later new game read them)
// and the level the game held.
struct TEditorPlay {
    std::vector<std::string> Levels;
    int32_t Points = 0, PendingPoints = 0, Cartridges = 0;
    int32_t TargetsHit = 0, Medals = 0, Misses = 0, MedalsForCartridge = 0;
    uint8_t LevelNumber = 0, LoadError = 0;
    int32_t BonusTimers[8] = {};  // as the game's (slots 1..7)
    TLevel Level;
    TEditorPlayEnd LastEnd = peNone;
    int32_t EndShownFrames = 0;  // how long the line on how it ended stays over the level page
};

// Plays a level from the editor with the game's real rules, from the level as it stands, as a
// new game of a scenario of that one level would play it; no file is read or written. When the
// play ends in any way the editor is shown again as it was (ReturnToLevelPage). False when it
// cannot start: no editor is open, or a play from it runs already.
bool PlayEditedLevel(TGame& game, const TLevel& level);
// The play from the editor has ended: the game gets back what the play put aside, and the
// editor's level page is shown. The game's progression calls it instead of its end screens.
void EndEditedLevelPlay(TGame& game, TEditorPlayEnd end);
// A line over the level page on how the last play ended, for a few seconds after it.
void DrawEditorPlayEnd(TGame& game);
void StepEditorPlayEnd(TGame& game);
