#include "game/game.h"

void TGame::ResetLevelDescription() {}
void TGame::ParseLevelDescription() {}
