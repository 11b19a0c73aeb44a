#include "game/game.h"

void TGame::BuildDiscMasks() {}
void TGame::DrawDisc(TDIB&, int, TColor, TColor) const {}
void TGame::BuildDiscFrames() {}
void TGame::BuildMagnetFrames() {}
