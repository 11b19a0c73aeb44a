#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/game.h"
#include "platform/dxdraw.h"
#include "platform/image_list.h"
#include "platform/timer.h"
#include "platform/wave_list.h"

class TWindowHost;

// The main window: owns the drawing surface, the frame timer, the picture and sound lists and
// the one game, and routes every tick, key and click to the game by its state.
class TForm1 {
public:
    // args are the command-line arguments after the program name.
    TForm1(TWindowHost& host, std::vector<std::string> args);
    ~TForm1();

    TDXDraw DXDraw;
    TDXTimer DXTimer;
    TDXImageList DXMainGraphics;
    TDXWaveList DXWaveList;
    TDXSound DXSound;
    std::unique_ptr<TGame> Game;

    void FormCreate();
    void DXDrawInitialize();
    void DXTimerTimer();
    // repeat: the keyboard's auto-repeat of a held key. Keys that activate a menu item or
    // leave a screen act on their first press only; arrow keys and typing may repeat.
    void FormKeyDown(uint16_t key, bool repeat = false);
    void FormKeyPress(uint8_t ch, bool repeat = false);
    void DXDrawMouseDown(int x, int y);
    void FormDestroy();

private:
    bool IsMode(const char* keyword, size_t arguments) const;
    void RunWinMode();

    TWindowHost& Host;
    std::vector<std::string> Args;
};
