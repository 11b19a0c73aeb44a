#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backends/web/frame_change.h"
#include "backends/web/frame_pacer.h"
#include "backends/web/web_keys.h"
#include "game/game.h"
#include "platform/files.h"
#include "platform/host.h"

class TForm1;

// The game's folder in the page's memory; every file the game writes is handed to the page,
// which keeps it in the browser's storage, shared by every tab of the game.
class TWebFiles : public TFiles {
public:
    // The change is made to the copy in memory at once, so the game goes on; the page then makes
    // the same change to the file as the browser stores it, under that file's lock, and hands
    // the result back into memory (another tab may have stored the file meanwhile).
    bool Amend(const std::string& name, const TFileChange& change) override;
    // Kept change number `id` made to the bytes the page read; FAmended holds its result.
    bool ApplyKept(int id, const std::optional<std::string>& stored);
    void Forget(int id) { FKept.erase(id); }
    const std::string& Amended() const { return FAmended; }

protected:
    void Changed(const std::string& name) override;

private:
    // A change the page has still to make, with the file it was made to in memory and the
    // result: a stored file equal to that one gets that same result.
    struct TKept {
        TFileChange Change;
        std::optional<std::string> Before, After;
    };
    std::map<int, TKept> FKept;  // by number
    int FNextChange = 1;
    bool FQuiet = false;  // Amend's own write in memory is not handed to the page as a whole
    std::string FAmended;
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
    // Whether the game shows the level editor now: its keys are then the game's, not the
    // browser's (F5 does not reload the page, Tab does not move the focus).
    std::function<bool()> EditorOpen;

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
    // The page's pointer on the field (a mouse button or a finger), at a point of its cssW x cssH
    // box: a press on the field is a click; its moves and its release follow, held at the
    // field's edge when the pointer leaves it.
    void Pointer(TPointerAction action, double cssX, double cssY, double cssW, double cssH);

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
    TWebFiles& WebFiles() { return FFiles; }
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
    bool FShownTakesText = false;
    bool FPressed = false;  // a press on the field goes on
    std::vector<float> FDurations;
    std::map<int, std::function<void()>> FDialogs;  // open dialogs by number
    int FNextDialog = 1;
    uint64_t FTicks = 0;
    bool FClosing = false;
};

// The page's text renderer (its font, bold when asked) and sound device.
std::unique_ptr<TTextRenderer> CreatePageText(int pixelHeight, bool bold = false);
std::unique_ptr<TAudioBackend> OpenPageAudio();
