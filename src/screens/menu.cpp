#include "game/game.h"

void TGame::BuildMenu() {}
void TGame::SelectMenuItem(int) {}
void TGame::DrawMenu() {}
bool TGame::MenuItemAt(int& n) const {
    n = -1;
    return false;
}
void TGame::MenuClick() {}
void TGame::MenuKey(bool, bool) {}
void TGame::ActivateMenuItem() {}
void TGame::NextScenario() {}
