#include "game/game.h"

void TGame::DrawBackground() {}
void TGame::DrawDisplay() {}
