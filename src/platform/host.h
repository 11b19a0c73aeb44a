#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/dxdraw.h"
#include "platform/keys.h"

class TAudioBackend;
class TDIB;
class TFiles;

// Where a window (the desktop's, or a page's canvas) sends the game's input events.
struct TWindowEvents {
    // repeat is set for the keyboard's auto-repeat of a held key.
    std::function<void(uint16_t virtualKey, bool repeat)> KeyDown;
    std::function<void(uint8_t cp1251Char, bool repeat)> KeyPress;
    std::function<void(int x, int y)> MouseDown;
    // The pointer moved with its button (or a finger) down, and was let go: the editor's drags.
    std::function<void(int x, int y)> MouseMove;
    std::function<void(int x, int y)> MouseUp;
    // The player asks to close the window; false when the game asks first (an unsaved level in
    // the editor), and the window stays open.
    std::function<bool()> CloseRequest;

    // A key on the keyboard: its key-down, then the control character it types, if any (with
    // Ctrl held, a letter types its own: Ctrl+Z is 26).
    void Key(uint16_t virtualKey, bool repeat, bool ctrl = false) const {
        if (KeyDown) KeyDown(virtualKey, repeat);
        int typed = TypedControlCharacter(virtualKey);
        if (typed < 0 && ctrl) typed = CtrlLetterCharacter(virtualKey);
        if (typed >= 0 && KeyPress) KeyPress(uint8_t(typed), repeat);
    }
};

// Everything the game needs of the machine it runs on. The game reaches the platform only
// through the host it is handed; each backend implements this class: backends/sdl (the desktop
// window), backends/headless (tests, tools and benchmarks), backends/web (a browser page).
//
// The host owns the loop and drives the game through its main window, TForm1 (app/form1.h):
//   FormCreate(), then show the window, then DXDrawInitialize();
//   on every pass of the loop Poll(milliseconds, window active), which runs a tick when one is
//   due (MillisecondsToNext says how long the loop may sleep); a host that paces the ticks
//   itself (a page's animation frames) calls RunTick() once for each tick due instead;
//   the input handlers FormKeyDown(virtual key), FormKeyPress(cp1251 character) and
//   DXDrawMouseDown(field x, y), and while the button or finger is down DXDrawMouseMove and
//   at its end DXDrawMouseUp, as events come; before closing the window at the player's asking,
//   CloseRequested() (false: the game asks first, the window stays);
//   FormDestroy() once the loop has ended.
// Every call into the game returns; nothing in the game waits for the player. A dialog that the
// game opens may be answered before the call that opens it returns or on any later pass; the
// game waits for the answer without ticking and without taking input.
//
// Every call comes on the thread that drives the game, except ReleaseThreadResources.
class THost : public TPresenter {
public:
    ~THost() override = default;

    // ---- The window
    // Present(back buffer), from TPresenter, shows a finished 750 x 519 frame.
    // Asks for the end of the program: the loop ends once the current call into the game has
    // returned. The game asks only while no dialog of its own is open.
    virtual void Close() = 0;
    // The pointer in drawing-surface pixels; it may lie outside the field. False if unknown.
    virtual bool MousePos(int& x, int& y) = 0;

    // ---- Dialogs (the game keeps at most one open)
    // A message box with a cp1251 text (lines joined by CR LF) and an OK button. `closed` runs
    // once, on the game's thread, when the player has dismissed it.
    virtual void ShowMessage(const std::string& cp1251Text, std::function<void()> closed) = 0;
    // The about box, laid out as screens/about_layout.h gives it, with these two pictures (an
    // empty picture asks for the layout's stand-in). `closed` as for a message box.
    virtual void ShowAboutBox(const TDIB& logo, const TDIB& portrait,
                              std::function<void()> closed) = 0;
    // Hands a web or "mailto:" address (UTF-8) to the system's browser or mail program. A
    // failure is not reported.
    virtual void OpenUrl(const std::string& url) = 0;

    // ---- Devices
    // The drawing surface's default font, pixelHeight pixels high: the loading screen's text.
    virtual std::unique_ptr<TTextRenderer> CreateTextRenderer(int pixelHeight) = 0;
    // The sound device, or nullptr when none can be opened (the game then plays silently, with
    // no message box; a host says on standard error why, where it can tell).
    virtual std::unique_ptr<TAudioBackend> OpenAudio() = 0;
    // Where the game lists and writes the player's files (platform/files.h).
    virtual TFiles& Files() = 0;

    // ---- Threads
    // True where a worker thread can run: the graphics are then built on one while the loading
    // screen is drawn; otherwise the game builds them a step per tick on its own thread.
    virtual bool HasWorkerThreads() const = 0;
    // Frees what the platform keeps per thread. A worker calls it on its own thread as its last
    // use of the platform.
    virtual void ReleaseThreadResources() = 0;
};
