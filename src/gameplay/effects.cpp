#include "game/game.h"

bool TGame::ApplyLevelEffects() { return false; }
void TGame::DrawNight() {}
