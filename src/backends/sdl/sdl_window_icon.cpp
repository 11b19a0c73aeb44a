#include "backends/sdl/sdl_window_icon.h"

#include <SDL.h>

#include "resources/window_icon.h"

namespace {
constexpr int kIconSide = 64;
}

void GiveGameIcon(SDL_Window* window) {
    if (!window) return;
    TDirectDrawSurface icon = DrawWindowIcon(kIconSide);
    // The surface's pixels are 0x00RRGGBB, as SDL's RGB888 format lays them out.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
        icon.Pixels().data(), icon.Width(), icon.Height(), 32, icon.Width() * int(sizeof(TColor)),
        SDL_PIXELFORMAT_RGB888);
    if (!s) return;  // a window without an icon still works
    SDL_SetWindowIcon(window, s);
    SDL_FreeSurface(s);
}
