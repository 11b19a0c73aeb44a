// Opens the about box over a plain window, for looking at it under a virtual display:
//   g++ -std=c++20 -Isrc -Ibuild/generated $(pkg-config --cflags sdl2 SDL2_ttf) \
//       tests/screens/about_box_demo/about_box_demo.cpp build/libzop_sdl.a build/libzop_core.a \
//       $(pkg-config --libs sdl2 SDL2_ttf SDL2_mixer) -ljpeg -lz -o about_box_demo
#include <SDL.h>

#include <cstdio>

#include "backends/sdl/about_box.h"
#include "common/text_table.h"

int main() {
    SetupTextTable();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* parent = SDL_CreateWindow("Zop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          750, 519, SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer = SDL_CreateRenderer(parent, -1, SDL_RENDERER_SOFTWARE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_ShowCursor(SDL_DISABLE);
    std::fprintf(stderr, "about box open\n");
    ShowAboutBox(parent, nullptr, nullptr);
    std::fprintf(stderr, "about box closed\n");
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(parent);
    SDL_Quit();
    return 0;
}
