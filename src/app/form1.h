#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/game.h"
#include "platform/dialogs.h"
#include "platform/dxdraw.h"
#include "platform/host.h"
#include "platform/image_list.h"
#include "platform/timer.h"
#include "platform/wave_list.h"

class THost;

// The main window: owns the drawing surface, the frame timer, the picture and sound lists, the
// dialogs and the one game, and routes every tick, key and click to the game by its state. The
// host drives it (platform/host.h says how) and shows what it draws.
class TForm1 {
public:
    // args are the command-line arguments after the program name.
    TForm1(THost& host, std::vector<std::string> args);
    ~TForm1();

    TDXDraw DXDraw;
    TDXTimer DXTimer;
    TDXImageList DXMainGraphics;
    TDXWaveList DXWaveList;
    TDXSound DXSound;
    TDialogs Dialogs;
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

    // The host's loop calls this on every pass with the time in milliseconds and whether the
    // window is active. While the graphics are built it polls the build every 25 ms, active or
    // not; then the frame timer ticks every 25 ms while the window is active. Nothing runs while
    // a dialog is open. True if a tick ran.
    bool Poll(uint64_t nowMs, bool active);
    // How long the loop may wait before the next Poll is due; -1 when nothing is scheduled.
    int64_t MillisecondsToNext(uint64_t nowMs) const;
    // One tick now, for a host that paces the ticks itself instead of calling Poll: a poll of
    // the graphics build while it runs, else the frame timer's tick if the timer is on; nothing
    // while a dialog is open. True if a tick ran.
    bool RunTick();
    // The window has lost the focus: a game in play pauses and shows the pause screen at once;
    // it waits there for the player to continue.
    void FocusLost();
    // Whether the host shows the main window: not in the win mode, whose certificate box stands
    // alone.
    bool ShowsWindow() const { return !IsMode("win", 2); }
    // The graphics are being built behind the loading screen.
    bool Loading() const { return FLoading.Enabled(); }

    // Sends the window's keys and clicks to the handlers above.
    void Connect(TWindowEvents& events);
    // Shows the certificate in the file at `path`, or the message that names the file as
    // `shownName` when it cannot be read.
    void ShowCertificateFile(const std::string& path, const std::string& shownName);

private:
    bool IsMode(const char* keyword, size_t arguments) const;
    bool TakesInput() const { return Game && !Dialogs.Open(); }
    void RunWinMode();
    void PollLoading();
    void CloseWhenAnswered();

    THost& Host;
    std::vector<std::string> Args;
    TDXTimer FLoading;  // polls the graphics build
};
