#include "app/form1.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "app/replay_session.h"
#include "common/random.h"
#include "common/text_table.h"
#include "platform/host.h"
#include "platform/keys.h"
#include "resources/bytes.h"
#include "scenario/scenario_file.h"
#include "screens/certificate.h"

TForm1::TForm1(THost& host, std::vector<std::string> args)
    : Dialogs(&host), Host(host), Args(std::move(args)) {
    DXDraw.SetPresenter(&host);
    DXTimer.Interval = 25;
    DXTimer.OnTimer = [this] { DXTimerTimer(); };
    FLoading.Interval = 25;
    FLoading.OnTimer = [this] { PollLoading(); };
    ParseSessionOptions();
}

TForm1::~TForm1() { FormDestroy(); }

// A mode keyword counts only with enough arguments and in exactly this letter case.
bool TForm1::IsMode(const char* keyword, size_t arguments) const {
    return Args.size() >= arguments && Args[0] == keyword;
}

void TForm1::FormCreate() {
    Randomize();  // the one seeding; a test or a replay may seed again before the graphics
    SetupTextTable();
    // Without sound the game goes on silently: the host has said on standard error why it has
    // no device, and a device that refuses the sounds is said there too, never in a box.
    if (DXSound.Initialize(Host.OpenAudio()) && !DXWaveList.Bind(DXSound))
        WriteUtf8MessageLine(
            "Zop: no sound: the sound device does not take the game's sounds; "
            "the game plays silently.");
    // The pointer over the drawing surface is hidden by the window itself; the menu draws its own.
    if (IsMode("compile", 3)) CompileScenario(Host.Files(), Args[1], Args[2], Dialogs);
    Game = std::make_unique<TGame>();
    Game->Sounds = &DXWaveList;
    Game->Host = &Host;
    Game->Dialogs = &Dialogs;
    Game->SetScenario(Text(txDefaultScenario));
    // The default scenario is not checked by choosing it, so a file in its place that cannot be
    // a scenario is reported at once.
    if (!IsMode("win", 2) &&
        ScenarioFileKind(Host.Files(), Text(txDefaultScenario)) == skNoScenario)
        Dialogs.ShowFileMessage(Text(txScenarioError), Text(txDefaultScenario));
}

void TForm1::Connect(TWindowEvents& events) {
    events.KeyDown = [this](uint16_t key, bool repeat) { FormKeyDown(key, repeat); };
    events.KeyPress = [this](uint8_t ch, bool repeat) { FormKeyPress(ch, repeat); };
    events.MouseDown = [this](int x, int y) { DXDrawMouseDown(x, y); };
    events.MouseMove = [this](int x, int y) { DXDrawMouseMove(x, y); };
    events.MouseUp = [this](int x, int y) { DXDrawMouseUp(x, y); };
    events.CloseRequest = [this] { return CloseRequested(); };
}

void TForm1::ShowCertificateFile(const std::string& path, const std::string& shownName) {
    std::string data;
    if (!Host.Files().Read(path, data, kCertificateFileLimit) ||
        !ShowCertificate(data, Text(txCertificateKey), Dialogs))
        Dialogs.ShowFileMessage(Text(txCertificateError), shownName);
}

void TForm1::RunWinMode() {
    ShowCertificateFile(Args[1], Args[1]);
    CloseWhenAnswered();
}

void TForm1::CloseWhenAnswered() {
    Dialogs.WhenClosed([this] { Host.Close(); });
}

void TForm1::DXDrawInitialize() {
    DXDraw.Initialize();
    if (IsMode("win", 2)) {
        RunWinMode();
        return;
    }
    DXDraw.SetTextRenderer(Host.CreateTextRenderer(kDefaultFontHeight));
    Game->SetDraw(&DXDraw);
    Game->Images = &DXMainGraphics;
    StartSession();
    Game->StartGraphics();
    FLoading.SetEnabled(true);
}

void TForm1::PollLoading() {
    const TGraphicsProgress progress = Game ? Game->PollGraphics() : gpFailed;
    if (progress == gpBuilding) return;
    FLoading.SetEnabled(false);
    if (progress == gpFailed) {
        Dialogs.ShowMessage(Text(txGraphicsError));
        CloseWhenAnswered();
    }
    DXTimer.SetEnabled(true);  // also after a failure: the window is closing then
    if (progress == gpReady) OpenEditorFromCommandLine();
}

// "edit FILE" opens the editor on a level file, "edit SCENARIO N" on level N of a scenario.
void TForm1::OpenEditorFromCommandLine() {
    if (!IsMode("edit", 2) || !Game || Game->State != gsMenu) return;
    int level = 0;
    if (Args.size() >= 3) {
        const std::string& n = Args[2];
        level =
            n.size() <= 3 && !n.empty() && n.find_first_not_of("0123456789") == std::string::npos
                ? std::stoi(n)
                : -1;
        if (level < 1 || level > 128) {
            Dialogs.ShowMessage("edit: the level number must be 1 to 128: " + n);
            return;
        }
    }
    Game->OpenEditor(Args[1], level);
}

bool TForm1::Poll(uint64_t nowMs, bool active) {
    if (FSession && !FSession->Replaying && active != FSession->LastActive) {
        FSession->LastActive = active;
        TRecordedEvent e;
        e.Kind = rkFocus;
        e.A = active;
        Log(e);
    }
    if (Dialogs.Open()) {
        // A pause, not a debt: both schedules start afresh once the dialog is answered.
        FLoading.Poll(nowMs, false);
        DXTimer.Poll(nowMs, false);
        return false;
    }
    if (FLoading.Poll(nowMs, true)) return true;
    if (!active) FocusLost();
    return DXTimer.Poll(nowMs, active);
}

void TForm1::FocusLost() {
    if (!Game || Game->State != gsPlaying || Game->Paused || !DXTimer.Enabled()) return;
    Game->PauseGame();
    Game->DrawFrame();  // the pause screen, drawn once: no tick runs until the focus is back
}

bool TForm1::RunTick() {
    if (!Game || Dialogs.Open()) return false;
    if (Loading()) {
        PollLoading();
        return true;
    }
    if (!DXTimer.Enabled()) return false;
    DXTimerTimer();
    return true;
}

int64_t TForm1::MillisecondsToNext(uint64_t nowMs) const {
    const int64_t loading = FLoading.MillisecondsToNext(nowMs);
    const int64_t timer = DXTimer.MillisecondsToNext(nowMs);
    if (loading < 0) return timer;
    if (timer < 0) return loading;
    return std::min(loading, timer);
}

// In a fast replay several ticks run on one tick of the timer, and only the last is drawn.
void TForm1::DXTimerTimer() {
    const int due = TicksDue();
    for (int i = 0; i < due && Game; ++i) {
        const bool quitting = Game->State == gsQuit;
        if (!RunGameTick(i + 1 == due || quitting) || quitting) break;
    }
}

// False when the tick waits for a dialog that a replayed event opened.
bool TForm1::RunGameTick(bool draw) {
    if (!DeliverReplayed()) return false;
    if (Game->State == gsMenu) {
        int x = 0, y = 0;
        if (MenuPointer(x, y)) Game->SetMousePos(x, y);
    } else if (Game->State == gsQuit) {
        Host.Close();
    }
    Game->Frame(draw);
    Game->Tick();
    ++FTicks;
    if (ReplayRanOut() && !FSession->Over) {
        FSession->Over = true;  // the player goes on from where the recording ended
        std::fprintf(stderr, "zop: replay: the recording ends at tick %u\n", FTicks);
    }
    return true;
}

void TForm1::FormKeyDown(uint16_t key, bool repeat) {
    if (!SteerReplay(key)) TakeKeyDown(key, repeat);
}

void TForm1::FormKeyPress(uint8_t ch, bool repeat) {
    if (!Replaying()) TakeKeyPress(ch, repeat);
}

void TForm1::DXDrawMouseDown(int x, int y) {
    if (!Replaying()) TakeMouseDown(x, y);
}

void TForm1::DXDrawMouseMove(int x, int y) {
    if (!Replaying()) TakePointer(paMove, x, y);
}

void TForm1::DXDrawMouseUp(int x, int y) {
    if (!Replaying()) TakePointer(paUp, x, y);
}

// Moves and releases matter to the editor alone; elsewhere they are neither taken nor recorded.
void TForm1::TakePointer(TPointerAction action, int x, int y) {
    if (!TakesInput() || Game->State != gsEditor) return;
    Log({0, action == paMove ? rkMove : rkRelease, x, y, false, {}});
    Game->EditorPointer(action, x, y);
}

// A replay closes when asked: it writes nothing of the player's.
bool TForm1::CloseRequested() { return !Game || Replaying() || TakeCloseRequest(); }

// The game may ask first (an unsaved level) and show its question: that is recorded, so that a
// replay shows it too.
bool TForm1::TakeCloseRequest() {
    if (!Game) return true;
    if (TakesInput()) Log({0, rkClose, 0, 0, false, {}});
    return Game->MayClose();
}

void TForm1::TakeKeyDown(uint16_t key, bool repeat) {
    if (!TakesInput()) return;
    Log({0, rkKeyDown, key, 0, repeat, {}});
    TGame& g = *Game;
    FKeyEndedEditorPlay = false;
    if (g.State == gsEditor) {
        g.EditorKey(key, repeat);
        return;
    }
    const bool editorPlay = g.PlayingFromEditor;
    // Held keys repeat in play and on the menu's arrows only: a held Enter must not open and
    // close the about box, or run through the end screens, again and again.
    if (repeat && g.State != gsPlaying && !(g.State == gsMenu && (key == VK_UP || key == VK_DOWN)))
        return;
    // The pause opens and closes on a key's first press only.
    if (repeat && g.State == gsPlaying && (g.Paused || key == VK_ESCAPE || key == VK_P)) return;
    switch (g.State) {
        case gsMenu:
            if (key == VK_F1)
                g.OpenHelp();
            else if (key == VK_SPACE || key == VK_RETURN)
                g.MenuKey(true, true);
            else if (key == VK_DOWN)
                g.MenuKey(true, false);
            else if (key == VK_UP)
                g.MenuKey(false, false);
            break;
        case gsPlaying:
            if (g.Paused) {
                if (key != VK_RETURN) g.PauseKey(key);  // Enter acts as its character
                break;
            }
            if (key == VK_ESCAPE || key == VK_P) {
                g.PauseGame();
                break;
            }
            if (key == VK_SPACE) {
                if (!g.SightFlying)
                    g.SightFlying = 1;
                else
                    g.Fire();
                break;
            }
            if (key == VK_RIGHT || key == VK_LEFT || key == VK_UP || key == VK_DOWN) {
                g.SightFlying = 1;
                int dx = key == VK_RIGHT ? 1 : key == VK_LEFT ? -1 : 0;
                int dy = key == VK_UP ? 1 : key == VK_DOWN ? -1 : 0;
                g.Steer(dx, dy);
            } else {
                g.Steer(0, 0);
            }
            break;
        case gsVictory:
        case gsGameOver:
            if (key == VK_SPACE || key == VK_ESCAPE) g.ResultKey(' ', true);
            break;
        case gsRecords:
            if (key == VK_SPACE || key == VK_RETURN || key == VK_ESCAPE) g.State = gsMenu;
            break;
        case gsHelp:
            if (key == VK_SPACE || key == VK_RETURN || key == VK_ESCAPE || key == VK_F1)
                g.State = gsMenu;
            break;
        default:
            break;
    }
    FKeyEndedEditorPlay = editorPlay && g.State == gsEditor;
}

void TForm1::TakeKeyPress(uint8_t ch, bool repeat) {
    if (!TakesInput()) return;
    Log({0, rkKeyPress, ch, 0, repeat, {}});
    TGame& g = *Game;
    if (g.State == gsEditor) {
        if (!(std::exchange(FKeyEndedEditorPlay, false) && ch < 32)) g.EditorChar(ch, repeat);
        return;
    }
    // Enter and Esc confirm or leave; typing and Backspace may repeat.
    if (repeat && (ch == 13 || ch == 27)) return;
    if (g.State == gsPlaying && g.Paused && ch == 13)
        g.PauseKey(VK_RETURN);
    else if ((g.State == gsVictory || g.State == gsGameOver) && ch == 13)
        g.ResultKey(' ', true);
    else if (g.State == gsNameEntry)
        g.ResultKey(ch, false);
}

void TForm1::TakeMouseDown(int x, int y) {
    if (!TakesInput()) return;
    Log({0, rkClick, x, y, false, {}});
    TGame& g = *Game;
    switch (g.State) {
        case gsMenu:
            g.SetMousePos(x, y);
            g.MenuClick();
            break;
        case gsPlaying:
            g.PauseClick(x, y);
            break;
        case gsVictory:
        case gsGameOver:
            g.ResultKey(' ', true);
            break;
        case gsRecords:
        case gsHelp:
            g.State = gsMenu;
            break;
        case gsEditor:
            g.EditorPointer(paDown, x, y);
            break;
        default:
            break;
    }
}

void TForm1::FormDestroy() {
    if (FSession && !FSession->Replaying && !FSession->Saved) SaveRecording();
    DXTimer.SetEnabled(false);  // no tick may reach a freed game
    FLoading.SetEnabled(false);
    Game.reset();
}
