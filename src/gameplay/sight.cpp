#include "game/game.h"

void TGame::Steer(int, int) {}
void TGame::MoveSight() {}
void TGame::Fire() {}
void TGame::ScoreHit(int, bool) {}
void TGame::DrawSights() {}
