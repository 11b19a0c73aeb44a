#include "game/game.h"

void TGame::GrantBonus(uint8_t) {}
