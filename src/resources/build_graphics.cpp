#include "game/game.h"

void TGame::BuildGraphics() {}
