#include "game/game.h"

void TGame::DrawLoadingScreen() {}
