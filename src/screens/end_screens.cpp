#include "game/game.h"

void TGame::DrawVictoryScreen() {}
void TGame::DrawGameOverScreen() {}
