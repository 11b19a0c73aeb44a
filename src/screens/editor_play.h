#pragma once

class TGame;
struct TLevel;

// Plays a level from the editor with the game's real rules, from the level as it stands; when
// the play ends in any way the editor is shown again as it was (ReturnToLevelPage). False when
// it cannot start (the game's message is shown then).
bool PlayEditedLevel(TGame& game, const TLevel& level);
