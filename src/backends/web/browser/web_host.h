#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backends/web/frame_change.h"
#include "backends/web/frame_pacer.h"
#include "backends/web/web_keys.h"
#include "platform/files.h"
#include "platform/host.h"

class TForm1;

// The game's folder in the page's memory; every file the game writes is handed to the page,
// which keeps it in the browser's storage.
class TWebFiles : public TFiles {
protected:
    void Changed(const std::string& name) override;
};

// The host of the browser build: the page's canvas shows the back buffer, the page's keys and
// clicks become the game's events, dialogs are the page's own, and every animation frame runs
// the ticks that are due.
class TWebHost : public THost {
public:
    TWebHost(int fieldW, int fieldH);
    ~TWebHost() override;
    TWebHost(const TWebHost&) = delete;
    TWebHost& operator=(const TWebHost&) = delete;

    TWindowEvents Events;

    // Listens to the page's keys and clicks.
    void Start();
    // One animation frame at nowMs: the ticks that are due (a step of the graphics build, or
    // the game's tick), 40 a second.
    void Frame(TForm1& form, double nowMs);
    // Runs one tick at once (tests hold the page's clock and step it).
    void Step(TForm1& form);
    bool Closing() const { return FClosing; }
    // The page has closed dialog number `id`.
    void DialogClosed(int id);

    // The main thread's time spent in each recent tick, drawing and upload included (ms).
    const std::vector<float>& TickDurations() const { return FDurations; }
    void ClearTickDurations() { FDurations.clear(); }
    uint64_t TickCount() const { return FTicks; }
    // The next frame goes to the screen even if it equals the last one shown.
    void ForgetShownFrame() { FShown.Forget(); }

    void KeyDown(const std::string& key, const std::string& code, TWebModifiers mods, bool repeat,
                 bool& consumed);
    void MouseDown(double cssX, double cssY, double cssW, double cssH);

    // ---- THost
    void Present(const TDirectDrawSurface& backBuffer) override;
    void Close() override { FClosing = true; }
    bool MousePos(int& x, int& y) override;
    void ShowMessage(const std::string& cp1251Text, std::function<void()> closed) override;
    void ShowAboutBox(const TDIB& logo, const TDIB& portrait,
                      std::function<void()> closed) override;
    void OpenUrl(const std::string& url) override;
    std::unique_ptr<TTextRenderer> CreateTextRenderer(int pixelHeight) override;
    std::unique_ptr<TAudioBackend> OpenAudio() override;
    TFiles& Files() override { return FFiles; }
    // A page has threads only with cross-origin isolation, which a plain static host does not
    // give: the game builds its graphics a step per tick.
    bool HasWorkerThreads() const override { return false; }
    void ReleaseThreadResources() override {}

private:
    bool RunTick(TForm1& form);
    // Tells the page the game's state when it has changed (its touch controls follow it).
    void NoteState(const TForm1& form);
    int Opened(std::function<void()> closed);

    int FFieldW, FFieldH;
    TFramePacer FPacer;
    TWebFiles FFiles;
    TFrameChange FShown;
    int FShownState = -2;
    std::vector<float> FDurations;
    std::map<int, std::function<void()>> FDialogs;  // open dialogs by number
    int FNextDialog = 1;
    uint64_t FTicks = 0;
    bool FClosing = false;
};

// The page's text renderer (its font, bold when asked) and sound device.
std::unique_ptr<TTextRenderer> CreatePageText(int pixelHeight, bool bold = false);
std::unique_ptr<TAudioBackend> OpenPageAudio();
