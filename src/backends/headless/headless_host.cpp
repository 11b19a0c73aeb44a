/*
 * Runs the main window without a screen: Step moves a simulated clock, answers waiting dialogs,
 * delivers due input and polls the window, and RunTicks repeats that. Input reaches the window
 * through the same handlers whether a caller or the script sends it. What the game does in return,
 * such as frames, messages, sounds and file accesses, is gathered in the host's public members.
 * The audio and file helpers write into those members by reference, so the host must outlive them.
 */
#include "backends/headless/headless_host.h"

#include "app/form1.h"
#include "platform/keys.h"
#include "platform/wave_list.h"

namespace {

// The caller makes sure that four bytes are there. The uint8_t casts stop bytes from 0x80 up from
// being sign-extended.
uint32_t Le32(const std::string& b, size_t at) {
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 |
           uint32_t(uint8_t(b[at + 2])) << 16 | uint32_t(uint8_t(b[at + 3])) << 24;
}

// A whole WAV file of PCM samples that a sound device could play: a RIFF "WAVE" file with a
// "fmt " chunk of format 1 and a "data" chunk, every chunk inside the file.
bool IsPcmWave(const std::string& b) {
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return false;
    bool format = false, data = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        const uint32_t size = Le32(b, at + 4);
        // The loop condition guarantees at + 8 <= b.size(), so the subtraction cannot wrap.
        if (size > b.size() - at - 8) return false;
        // The size test comes first and keeps the two format bytes inside the chunk; they are 1
        // and 0 for PCM, low byte first.
        if (b.compare(at, 4, "fmt ") == 0)
            format = size >= 16 && uint8_t(b[at + 8]) == 1 && uint8_t(b[at + 9]) == 0;
        if (b.compare(at, 4, "data") == 0) data = true;
        // A chunk of 5 bytes moves on by 8 + 5 + 1 = 14. A missing pad byte after the last chunk
        // just ends the loop.
        at += 8 + size + (size & 1);  // chunks are padded to an even length
    }
    return format && data;
}

// The sound device: it checks that every sound is playable and records what is played.
class TRecordingAudio : public TAudioBackend {
public:
    // `keep` is held by reference, so changing KeepSounds affects a device that is already open.
    TRecordingAudio(std::vector<int>& played, const bool& keep) : FPlayed(played), FKeep(keep) {}
    bool Load(const std::vector<std::string>& waves) override {
        for (const std::string& wave : waves)
            if (!IsPcmWave(wave)) return false;
        FCount = waves.size();
        return true;
    }
    void Play(int index) override {
        // FCount stays 0 until a Load succeeds, so before that no sound is recorded.
        if (FKeep && index >= 0 && size_t(index) < FCount) FPlayed.push_back(index);
    }

private:
    std::vector<int>& FPlayed;
    const bool& FKeep;
    size_t FCount = 0;
};

}  // namespace

// The disk, with every change written down.
class THeadlessHost::TRecordingFiles : public TFiles {
public:
    TRecordingFiles(std::vector<std::string>& changed, std::vector<std::string>& read)
        : FChanged(changed), FRead(read) {}

    bool Read(const std::string& name, std::string& bytes, size_t limit) override {
        FRead.push_back(name);
        return TFiles::Read(name, bytes, limit);
    }

protected:
    void Changed(const std::string& name) override { FChanged.push_back(name); }

private:
    std::vector<std::string>& FChanged;
    std::vector<std::string>& FRead;
};

// The two lists are declared before FFiles in the class, so they exist before it and are destroyed
// after it.
THeadlessHost::THeadlessHost()
    : FFiles(std::make_unique<TRecordingFiles>(FilesChanged, FilesRead)) {}

// Defined here because the unique_ptr needs the full TRecordingFiles, which the header only
// declares.
THeadlessHost::~THeadlessHost() = default;

bool THeadlessHost::Step() {
    int64_t wait = FForm ? FForm->MillisecondsToNext(NowMs) : -1;
    // Without a window, or with nothing due, the clock still moves. A longer wait is cut to 25 as
    // well, so scripted input and dialogs get their turn: 40 becomes 25, 10 stays 10.
    if (wait < 0 || wait > 25) wait = 25;
    NowMs += uint64_t(wait);
    // Comes before the input, so a dialog opened by this step's input or poll waits for the next
    // step.
    if (Answer == daNextStep) AnswerDialogs();
    // Only the front is looked at, so the script must be in time order; an early entry behind a
    // later one waits for it.
    while (!Script.empty() && Script.front().AtMs <= NowMs) {
        const THeadlessInput input = Script.front();
        Script.pop_front();
        Deliver(input);
    }
    return FForm && FForm->Poll(NowMs, Active);
}

int THeadlessHost::RunTicks(int ticks) {
    constexpr int kIdleSteps = 8;  // a newly started timer waits one step; more is a stop
    // Compared with the count at the start, so closes from before this call do not stop the run.
    const int closes = Closes;
    int run = 0;
    for (int idle = 0; run < ticks && Closes == closes && idle < kIdleSteps;) {
        if (Step()) {
            ++run;
            idle = 0;
        } else {
            ++idle;
        }
    }
    return run;
}

void THeadlessHost::PressKey(uint16_t virtualKey, bool repeat, bool ctrl) {
    KeyDown(virtualKey, repeat);
    int ch = TypedControlCharacter(virtualKey);
    // Asked only when the key types no character of its own, so Ctrl does not change what Enter or
    // Esc types.
    if (ch < 0 && ctrl) ch = CtrlLetterCharacter(virtualKey);
    if (ch >= 0) TypeChar(uint8_t(ch), repeat);
}

void THeadlessHost::KeyDown(uint16_t virtualKey, bool repeat) {
    if (FForm) FForm->FormKeyDown(virtualKey, repeat);
}

void THeadlessHost::TypeChar(uint8_t cp1251Char, bool repeat) {
    if (FForm) FForm->FormKeyPress(cp1251Char, repeat);
}

void THeadlessHost::Click(int x, int y) {
    // The position is stored first, so MousePos already gives the new place while the window
    // handles the press.
    MouseX = x;
    MouseY = y;
    if (FForm) FForm->DXDrawMouseDown(x, y);
}

void THeadlessHost::PointerMove(int x, int y) {
    MouseX = x;
    MouseY = y;
    if (FForm) FForm->DXDrawMouseMove(x, y);
}

void THeadlessHost::PointerUp(int x, int y) {
    MouseX = x;
    MouseY = y;
    if (FForm) FForm->DXDrawMouseUp(x, y);
}

void THeadlessHost::Drag(int x0, int y0, int x1, int y1, int moves) {
    Click(x0, y0);
    // Multiplying before dividing spreads the rounding: from 0 to 10 in 4 moves gives 2, 5, 7, 10.
    // The last move lands on the end point, and with 0 moves only the press and release remain.
    for (int i = 1; i <= moves; ++i)
        PointerMove(x0 + (x1 - x0) * i / moves, y0 + (y1 - y0) * i / moves);
    PointerUp(x1, y1);
}

bool THeadlessHost::RequestClose() {
    // With no window attached nobody can object, so the close goes through.
    if (FForm && !FForm->CloseRequested()) return false;
    Close();
    return true;
}

// B matters only for the pointer kinds. ikKeyDown sends the bare key-down, while ikPressKey may
// also type a character.
void THeadlessHost::Deliver(const THeadlessInput& input) {
    switch (input.Kind) {
        case THeadlessInput::ikPressKey:
            PressKey(uint16_t(input.A));
            break;
        case THeadlessInput::ikHeldKey:
            PressKey(uint16_t(input.A), true);
            break;
        case THeadlessInput::ikKeyDown:
            KeyDown(uint16_t(input.A));
            break;
        case THeadlessInput::ikTypeChar:
            TypeChar(uint8_t(input.A));
            break;
        case THeadlessInput::ikClick:
            Click(input.A, input.B);
            break;
        case THeadlessInput::ikMove:
            PointerMove(input.A, input.B);
            break;
        case THeadlessInput::ikRelease:
            PointerUp(input.A, input.B);
            break;
        case THeadlessInput::ikCtrlKey:
            PressKey(uint16_t(input.A), false, true);
            break;
        case THeadlessInput::ikCloseAsked:
            RequestClose();
            break;
    }
}

void THeadlessHost::Present(const TDirectDrawSurface& backBuffer) {
    ++Presents;
    if (KeepFrames) Frame = backBuffer;
}

bool THeadlessHost::MousePos(int& x, int& y) {
    x = MouseX;
    y = MouseY;
    return true;
}

void THeadlessHost::ShowMessage(const std::string& cp1251Text, std::function<void()> closed) {
    // Recorded before the dialog is answered: `closed` may run at once and open another message,
    // which then follows in order.
    Messages.push_back(cp1251Text);
    Opened(std::move(closed));
}

void THeadlessHost::ShowAboutBox(const TDIB&, const TDIB&, std::function<void()> closed) {
    ++AboutBoxes;
    Opened(std::move(closed));
}

void THeadlessHost::Opened(std::function<void()> closed) {
    if (Answer == daAtOnce)
        closed();
    else
        FOpenDialogs.push_back(std::move(closed));
}

void THeadlessHost::AnswerDialogs() {
    std::deque<std::function<void()>> open;
    // The list is emptied before the callbacks run, so a dialog opened by one of them stays open
    // until the next call and does not disturb this loop.
    open.swap(FOpenDialogs);
    for (auto& closed : open) closed();
}

std::unique_ptr<TTextRenderer> THeadlessHost::CreateTextRenderer(int pixelHeight) {
    return CreateFreeTypeText(pixelHeight);
}

std::unique_ptr<TAudioBackend> THeadlessHost::OpenAudio() {
    if (!SoundDevice) return nullptr;
    return std::make_unique<TRecordingAudio>(SoundsPlayed, KeepSounds);
}

TFiles& THeadlessHost::Files() { return *FFiles; }
