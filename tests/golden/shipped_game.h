#pragma once
#include <string>

#include "game/game.h"
#include "platform/dxdraw.h"
#include "platform/image_list.h"
#include "platform/wave_list.h"
#include "platform/window_host.h"

// A window stand-in that does nothing: the golden screens never open dialogs or links.
class TQuietHost : public TWindowHost {
public:
    void Close() override {}
    bool MousePos(int& x, int& y) override {
        x = y = 0;
        return false;
    }
    void ProcessMessages() override {}
    void ShowAboutBox() override {}
    void OpenUrl(const std::string&) override {}
};

// The game on a headless drawing surface with the shipped data: the program's picture and
// sound lists, and the graphics built from the containers of the game folder ($ZOP_GAME_DIR,
// else the build's). The random generator is seeded before and after the build.
struct TShippedGame {
    TDXDraw Draw;
    TDXImageList Images;
    TDXWaveList Sounds;
    TQuietHost Host;
    TGame Game;

    // False with a reason when the game folder's data cannot be read.
    bool Build(uint32_t seed, std::string& error);
};

// What the window does on each timer tick: one frame drawn, then the game's rules.
void RunFrames(TGame& game, int frames);

// The game folder the shipped data is read from.
std::string ShippedGameDir();
