#pragma once
#include <string>

class TDIB;
struct SDL_Window;

// Shows the about box as its own small window, modal over parent: returns when it is closed
// with its Ok button, the window's close button, or Return, Esc or Space pressed and let go. Events
// meant for other windows are dropped meanwhile. Without a logo or portrait, stand-in pictures are
// drawn.
void ShowAboutBox(SDL_Window* parent, const TDIB* logo, const TDIB* portrait);

// The size in pixels of a cp1251 text in the box's font at a pixel size, broken into lines at
// wrapWidth when that is above 0; {-1, -1} when no font opens.
struct TAboutTextSize {
    int Width = -1;
    int Height = -1;
};
TAboutTextSize AboutTextSize(const std::string& cp1251, int pixelSize, bool bold,
                             int wrapWidth = 0);
