// Playing a level from the editor.
#include "screens/editor_play.h"

#include "game/game.h"
#include "scenario/level.h"

bool PlayEditedLevel(TGame&, const TLevel&) { return false; }
