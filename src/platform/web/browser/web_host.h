#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/dxdraw.h"
#include "platform/web/frame_pacer.h"
#include "platform/window_host.h"

// Where the page sends the game's input events.
struct TWebEvents {
    std::function<void(uint16_t virtualKey)> KeyDown;
    std::function<void(uint8_t cp1251Char)> KeyPress;
    std::function<void(int x, int y)> MouseDown;
};

// The window of the browser build: the page's canvas shows the back buffer, the page's keys and
// clicks become the game's events, and every animation frame runs the ticks that are due.
class TWebHost : public TWindowHost, public TPresenter {
public:
    TWebHost(int fieldW, int fieldH);
    ~TWebHost() override;
    TWebHost(const TWebHost&) = delete;
    TWebHost& operator=(const TWebHost&) = delete;

    TWebEvents Events;
    std::function<void()> AboutBox;  // shows the about box (set by the program entry)

    // Listens to the page's keys, clicks and size changes.
    void Start();
    // One animation frame at nowMs: runs `tick` once for each tick due while the page is active.
    int Frame(double nowMs, const std::function<void()>& tick);
    bool Closing() const { return FClosing; }

    void Close() override { FClosing = true; }
    bool MousePos(int& x, int& y) override;
    void ProcessMessages() override {}  // the browser delivers events between frames
    void ShowAboutBox() override;
    void OpenUrl(const std::string& url) override;
    void Present(const TDirectDrawSurface& backBuffer) override;

    int FieldWidth() const { return FFieldW; }
    int FieldHeight() const { return FFieldH; }

    // The main thread's time spent in each recent tick, drawing and upload included (ms).
    const std::vector<float>& TickDurations() const { return FDurations; }
    void ClearTickDurations() { FDurations.clear(); }
    uint64_t TickCount() const { return FTicks; }

    void KeyDown(const std::string& key, const std::string& code, bool ctrl, bool alt, bool meta,
                 bool& consumed);
    void MouseDown(double cssX, double cssY, double cssW, double cssH);

private:
    int FFieldW, FFieldH;
    TFramePacer FPacer;
    std::vector<uint32_t> FRgba;
    std::vector<float> FDurations;
    uint64_t FTicks = 0;
    bool FClosing = false;
};

// Shows every message of the game as a dialog in the page.
void InstallPageMessageBoxes();
