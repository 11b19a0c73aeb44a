#pragma once
struct SDL_Window;

// Gives a window the game's icon, as the desktop entry shows it.
void GiveGameIcon(SDL_Window* window);
