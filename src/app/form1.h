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
    void FormKeyDown(uint16_t key);
    void FormKeyPress(uint8_t ch);
    void DXDrawMouseDown(int x, int y);
    void FormDestroy();

private:
    bool IsMode(const char* keyword, size_t arguments) const;
    void RunWinMode();

    TWindowHost& Host;
    std::vector<std::string> Args;
};
