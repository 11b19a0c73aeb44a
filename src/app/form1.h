#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/recording.h"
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
    // The pointer moved with its button (or a finger) down, and was let go, in field pixels.
    void DXDrawMouseMove(int x, int y);
    void DXDrawMouseUp(int x, int y);
    // The player asks to close the window: true when it may close now; false when the game
    // shows its question first (an unsaved level in the editor; asking again closes).
    bool CloseRequested();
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

    // ---- Recording and replay (form1_recording.cpp)
    // The options "--record FILE", "--replay FILE" and "--replay-speed N" in the arguments do
    // the same as these calls; each is made before DXDrawInitialize, where the recording starts
    // (once it has started, another call changes nothing).
    // Records every input the game takes, with its tick, into `path` (written when the window
    // is destroyed, or by SaveRecording).
    void RecordTo(const std::string& path);
    // Plays `recording` instead of the window's input; live input then only steers the replay
    // (arrows: speed, Space: pause, Esc: hand the game over). keepWrites: the game's files are
    // written to memory only.
    void Replay(TRecording recording, bool keepWritesInMemory);
    // The same for the recording in the file `path` (read when the graphics start; one that
    // cannot be read is reported and the game starts as usual), writing the game's files to
    // memory only.
    void ReplayFile(const std::string& path, int ticksPerTimerTick);
    // Ticks of the game per tick of the timer in a replay; only the last of them is drawn.
    void SetReplaySpeed(int ticksPerTimerTick);
    int ReplaySpeed() const;
    bool Replaying() const;     // a replay is running and has not reached its end
    bool ReplayRanOut() const;  // the game has gone past the last recorded tick
    // What the replay found different from the recording's start (a scenario's checksum, the
    // records table), one line each; empty when it starts as the recording did.
    const std::vector<std::string>& ReplayWarnings() const;
    // The recording so far (its end is the tick reached); nullptr when not recording.
    const TRecording* CurrentRecording();
    bool SaveRecording();
    // Frame-timer ticks the game has run since the graphics were ready.
    uint32_t Ticks() const { return FTicks; }

private:
    struct TSession;
    void ParseSessionOptions();
    bool NewSession();
    void StartSession();
    void StartReplay(TSession& s);
    void StartRecording(TSession& s);
    bool RunGameTick(bool draw);
    int TicksDue();
    bool DeliverReplayed();
    bool MenuPointer(int& x, int& y);
    bool SteerReplay(uint16_t key);
    void Log(TRecordedEvent e);
    void TakeKeyDown(uint16_t key, bool repeat);
    void TakeKeyPress(uint8_t ch, bool repeat);
    void TakeMouseDown(int x, int y);
    void TakePointer(TPointerAction action, int x, int y);
    bool TakeCloseRequest();
    void OpenEditorFromCommandLine();
    std::unique_ptr<TSession> FSession;
    uint32_t FTicks = 0;
    // The last key-down ended a play from the editor (Esc on the pause): the character the
    // same key types is not the editor's.
    bool FKeyEndedEditorPlay = false;

    bool IsMode(const char* keyword, size_t arguments) const;
    bool TakesInput() const { return Game && !Dialogs.Open(); }
    void RunWinMode();
    void PollLoading();
    void CloseWhenAnswered();

    THost& Host;
    std::vector<std::string> Args;
    TDXTimer FLoading;  // polls the graphics build
};
