#pragma once
#include <string>

#include "backends/headless/headless_host.h"
#include "game/game.h"
#include "platform/dialogs.h"
#include "platform/dxdraw.h"
#include "platform/image_list.h"
#include "platform/wave_list.h"

// The game on the headless backend with the shipped data: the program's picture and sound
// lists, and the graphics built from the containers of the game folder ($ZOP_GAME_DIR, else the
// build's), with the texts in the given language. The random generator is seeded before and
// after the build. The golden screens open no dialogs; the host would record them.
struct TShippedGame {
    THeadlessHost Host;
    TDialogs Dialogs{&Host};
    TDXDraw Draw;
    TDXImageList Images;
    TDXWaveList Sounds;
    TGame Game;

    // False with a reason when the game folder's data cannot be read.
    bool Build(uint32_t seed, const std::string& language, std::string& error);
};

// What the window does on each timer tick: one frame drawn, then the game's rules.
void RunFrames(TGame& game, int frames);

// The game folder the shipped data is read from.
std::string ShippedGameDir();
