#pragma once
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/host.h"
#include "platform/surface.h"

class TForm1;

// How the headless host answers a dialog.
enum TDialogAnswer : uint8_t {
    daAtOnce,    // before the call that opens it returns, as a modal desktop dialog
    daNextStep,  // at the start of the next Step: the game waits a pass, as behind a page dialog
    daWhenTold,  // only when AnswerDialogs is called
};

// One input event given in advance, delivered by the first Step whose clock has reached AtMs.
struct THeadlessInput {
    enum TKind : uint8_t {
        ikPressKey,
        ikHeldKey,
        ikKeyDown,
        ikTypeChar,
        ikClick,      // the pointer's button (or a finger) goes down
        ikMove,       // the pointer moves with its button down
        ikRelease,    // the button is let go
        ikCtrlKey,    // a key pressed with Ctrl held
        ikCloseAsked  // the player asks to close the window (RequestClose)
    };
    uint64_t AtMs = 0;
    TKind Kind = ikPressKey;
    int A = 0;  // the virtual key, the character, or x
    int B = 0;  // y
};

// A host with no window, display or sound card, for tests, tools and benchmarks: the frame is
// kept in memory, input comes from the caller or a script, the clock moves only when stepped,
// sounds are recorded, dialogs are answered by a policy, and files go to the disk.
class THeadlessHost : public THost {
public:
    THeadlessHost();
    ~THeadlessHost() override;

    // ---- Driving the main window
    // The window the clock and input go to; the host does not own it.
    void Attach(TForm1* form) { FForm = form; }
    // Moves the clock to the window's next due poll (25 ms on when nothing is due), answers the
    // dialogs the policy answers now, delivers the scripted input that is due, and polls the
    // window. True if a tick ran.
    bool Step();
    // Steps until `ticks` ticks have run or the program asked to close; gives up after a few
    // steps without a tick (a dialog left open). Returns the ticks run.
    int RunTicks(int ticks);
    uint64_t NowMs = 0;
    bool Active = true;  // the window has the focus

    // Input as the desktop window delivers it, at once. PressKey is a key on the keyboard: its
    // key-down and, for Enter, Backspace and Esc, the character it types; repeat marks the
    // keyboard's auto-repeat of a held key.
    // With ctrl, a letter also types its control character (Ctrl+Z: 26).
    void PressKey(uint16_t virtualKey, bool repeat = false, bool ctrl = false);
    void KeyDown(uint16_t virtualKey, bool repeat = false);
    void TypeChar(uint8_t cp1251Char, bool repeat = false);
    // The pointer in field pixels: a press (a click), moves with the button down, the release.
    void Click(int x, int y);
    void PointerMove(int x, int y);
    void PointerUp(int x, int y);
    // A drag: a press at (x0, y0), `moves` moves in even steps to (x1, y1), the release there.
    void Drag(int x0, int y0, int x1, int y1, int moves = 4);
    // The player asks to close the window, as its close button does: true when the window
    // closes (Close is called), false when the game asks first.
    bool RequestClose();
    std::deque<THeadlessInput> Script;
    int MouseX = 0, MouseY = 0;  // where the pointer is

    // ---- What the game did
    bool KeepFrames = true;    // copy each presented frame into Frame
    TDirectDrawSurface Frame;  // the last frame presented
    uint64_t Presents = 0;
    std::vector<std::string> Messages;  // the text of every message box shown, cp1251
    int AboutBoxes = 0;
    std::vector<std::string> Urls;
    bool KeepSounds = true;         // record each sound started in SoundsPlayed
    std::vector<int> SoundsPlayed;  // sound numbers, in the order they were started
    int Closes = 0;
    std::atomic<int> ThreadReleases{0};
    std::vector<std::string> FilesChanged;  // names written, in order
    // Names read (whether or not the file could be read), in order. The graphics build reads on
    // its worker thread where threads are on: look at it once the build has ended.
    std::vector<std::string> FilesRead;

    // ---- Policies
    TDialogAnswer Answer = daAtOnce;
    bool Threads = false;     // a worker thread may run (the desktop's way)
    bool SoundDevice = true;  // OpenAudio finds a device
    // Answers the dialog that is open, if any (the game may then open the next one).
    void AnswerDialogs();
    bool DialogOpen() const { return !FOpenDialogs.empty(); }

    // ---- THost
    void Present(const TDirectDrawSurface& backBuffer) override;
    void Close() override { ++Closes; }
    bool MousePos(int& x, int& y) override;
    void ShowMessage(const std::string& cp1251Text, std::function<void()> closed) override;
    void ShowAboutBox(const TDIB& logo, const TDIB& portrait,
                      std::function<void()> closed) override;
    void OpenUrl(const std::string& url) override { Urls.push_back(url); }
    std::unique_ptr<TTextRenderer> CreateTextRenderer(int pixelHeight) override;
    std::unique_ptr<TAudioBackend> OpenAudio() override;
    TFiles& Files() override;
    bool HasWorkerThreads() const override { return Threads; }
    void ReleaseThreadResources() override { ++ThreadReleases; }

private:
    class TRecordingFiles;
    void Opened(std::function<void()> closed);
    void Deliver(const THeadlessInput& input);

    TForm1* FForm = nullptr;
    std::deque<std::function<void()>> FOpenDialogs;
    std::unique_ptr<TRecordingFiles> FFiles;
};

// Texts in the TrueType font the desktop uses for its default font (the game folder's zop.ttf,
// else the system's DejaVu Sans), drawn with FreeType; the fixed-pitch stand-in when neither
// opens.
std::unique_ptr<TTextRenderer> CreateFreeTypeText(int pixelHeight);
