#pragma once
#include <cstdint>
#include <string>

// A browser key press as the game receives it: the key-down with its virtual key code and the
// characters it types (cp1251), as the desktop window delivers them.
struct TWebKeyPress {
    bool Fullscreen = false;  // F11 or Alt+Enter: the page's fullscreen switch, not a game key
    uint16_t VirtualKey = 0;
    std::string Characters;   // cp1251 bytes, typed after the key-down
    bool CtrlLetter = false;  // Ctrl and a letter: Characters holds its control character
};

struct TWebModifiers {
    bool Ctrl = false, Alt = false, Meta = false;
};

// Maps a DOM keydown: `key` is KeyboardEvent.key (the character or the key's name, UTF-8) and
// `code` is KeyboardEvent.code (the physical key).
TWebKeyPress MapWebKey(const std::string& key, const std::string& code, TWebModifiers mods);

// Whether the browser should do nothing of its own with the key (scrolling, search, ...). The
// editor's keys (F2, F3, F5, F9, Tab, Insert, Delete, Page Up and Down, Ctrl+Z, Ctrl+Y, Ctrl+S)
// are the game's only while the editor is open: elsewhere F5 reloads the page, F3 searches and
// Tab moves the focus.
bool WebKeyIsGames(const TWebKeyPress& press, bool inEditor = false);
