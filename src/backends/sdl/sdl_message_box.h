#pragma once
#include <string>

struct SDL_Window;

// Shows a message (UTF-8) in a small window in the game's colours and with its icon, centred
// on `parent` and modal over it, with an OK button; returns when the button, Return, Esc, Space
// (let go after a press in the box), the window's close button or a termination request ends
// it. Where no such window can be made, SDL's own message box shows the same text in the same
// colours.
void ShowGameMessageBox(SDL_Window* parent, const std::string& utf8);
