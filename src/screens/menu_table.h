#pragma once
#include <cstddef>
#include <string>

class TGame;

// What a main-menu item does when it is chosen.
enum TMenuAction : uint8_t {
    maNewGame,
    maHelp,
    maScenario,
    maDifficulty,
    maBrightness,
    maRecords,
    maEditor,
    maAbout,
    maQuit,
};

// One item of the main menu: what it does, the caption it shows (made from the game, as the
// scenario's name or the difficulty), what choosing it does, and whether its caption is made
// anew (and the item selected again) once it has acted.
struct TMenuRow {
    TMenuAction Action;
    std::string (*Caption)(const TGame& game);
    void (*Act)(TGame& game);
    bool Recaptioned;
};

// The items top to bottom: adding an item is one row (screens/menu_table.cpp). Item n of the
// game's MenuItems (from 1) is row n - 1.
size_t MenuItemCount();
const TMenuRow& MenuRow(size_t index);
// The slot (from 1) of the item with this action; 0 when the menu has none.
int MenuSlot(TMenuAction action);
