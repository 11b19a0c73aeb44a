#include "game/game.h"

void TGame::BuildBackgroundFrames() {}
void TGame::BuildPerTargetFrames() {}
