#include "game/game.h"

void TGame::DrawTargets() {}
void TGame::DrawTarget(int) {}
void TGame::AnimateTarget(int) {}
void TGame::DrawMagnets() {}
void TGame::DrawMagnet(int) {}
THitResult TGame::HitTest(int32_t, int32_t) const { return {}; }
