#pragma once

class TDIB;
struct SDL_Window;

// Shows the about box as its own small window, modal over parent: returns when it is closed
// with its Ok button, the window's close button, or Return, Esc or Space pressed and let go. Events
// meant for other windows are dropped meanwhile. Without a logo or portrait, stand-in pictures are
// drawn.
void ShowAboutBox(SDL_Window* parent, const TDIB* logo, const TDIB* portrait);
