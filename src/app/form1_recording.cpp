// Recording the main window's input and playing it back: every host records and replays the
// same events, at the handlers the host calls, stamped with the frame-timer ticks run.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "app/command_line.h"
#include "app/form1.h"
#include "app/replay_session.h"
#include "common/random.h"
#include "common/text_table.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "resources/bytes.h"
#include "scenario/scenario_file.h"

namespace {

// The CRC-32 of a file in the game's folder; false when it cannot be read.
bool FileChecksum(const std::string& name, size_t limit, uint32_t& sum) {
    std::string bytes;
    if (!ReadFileToString(name, bytes, limit)) return false;
    sum = RecordingChecksum(bytes);
    return true;
}

}  // namespace

// The recorded game's options lead the arguments (the program has checked them); a mode may
// follow.
void TForm1::ParseSessionOptions() {
    TSessionOptions options;
    size_t used = 0;
    if (!ReadSessionOptions(Args, options, used))
        std::fprintf(stderr, "zop: the recorded game's options are not understood\n");
    Args.erase(Args.begin(), Args.begin() + std::ptrdiff_t(std::min(used, Args.size())));
    if (!options.Replay.empty())
        ReplayFile(options.Replay, options.ReplaySpeed);
    else if (!options.Record.empty())
        RecordTo(options.Record);
}

// A new session only before the first has started: the game uses its files from then on.
bool TForm1::NewSession() {
    if (FSession && FSession->Started) return false;
    FSession = std::make_unique<TSession>();
    return true;
}

void TForm1::ReplayFile(const std::string& path, int ticksPerTimerTick) {
    if (!NewSession()) return;
    FSession->Replaying = true;
    FSession->Path = path;
    FSession->Speed = std::max(1, std::min(kMaxReplaySpeed, ticksPerTimerTick));
}

void TForm1::RecordTo(const std::string& path) {
    if (!NewSession()) return;
    FSession->Path = path;
}

void TForm1::Replay(TRecording recording, bool keepWritesInMemory) {
    if (!NewSession()) return;
    FSession->Replaying = true;
    FSession->Recording = std::move(recording);
    FSession->KeepWrites = keepWritesInMemory;
}

namespace {
// A replay named on the command line; one that cannot be read is reported and the game starts
// as usual.
bool ReadReplayFile(const std::string& path, TRecording& recording, std::string& error) {
    std::string text;
    if (!ReadFileToString(path, text, kRecordingFileLimit)) {
        error = "cannot be read";
        return false;
    }
    return ParseRecording(text, recording, error);
}
}  // namespace

// At the start of the graphics build, where the random generator begins to count: the
// recording's header is taken, or the replay's start is set up.
void TForm1::StartSession() {
    if (!FSession || FSession->Started || !Game) return;
    TSession& s = *FSession;
    if (s.Replaying && !s.Path.empty()) {
        std::string error;
        if (!ReadReplayFile(s.Path, s.Recording, error)) {
            std::fprintf(stderr, "zop: the recording %s: %s\n", s.Path.c_str(), error.c_str());
            Dialogs.ShowFileMessage(Text(txCertificateError), s.Path);
            FSession.reset();
            return;
        }
        s.KeepWrites = true;  // a replay from the command line never writes the player's files
    }
    s.Started = true;
    s.Files = std::make_unique<TLoggedFiles>(Host.Files());
    Game->FileAccess = s.Files.get();
    if (s.Replaying)
        StartReplay(s);
    else
        StartRecording(s);
}

void TForm1::StartReplay(TSession& s) {
    const TRecording& r = s.Recording;
    s.Files->KeepWritesInMemory = s.KeepWrites;
    s.Files->Replayed = [&s](std::vector<std::string>& names) {
        if (s.Over) return false;
        // The listing the game took at this point of the recording.
        for (size_t i = s.NextListing; i < s.Recording.Events.size(); ++i) {
            if (s.Recording.Events[i].Kind != rkListing) continue;
            names = s.Recording.Events[i].Names;
            s.NextListing = i + 1;
            return true;
        }
        return false;
    };
    RandomSeed(r.Seed);
    Game->Difficulty = TDifficulty(r.Difficulty);
    if (Game->ScenarioName != r.Scenario) Game->SetScenario(r.Scenario);
    uint32_t sum = 0;  // 0 for a scenario that cannot be read, when recorded too
    FileChecksum(r.Scenario, kScenarioFileLimit, sum);
    if (sum != r.ScenarioSum)
        s.Warnings.push_back("the scenario " + r.Scenario + " is not the one recorded");
    const bool hasRecords = FileChecksum(r.RecordsFile, kRecordsFileLimit, sum);
    if (hasRecords != r.HasRecords || (hasRecords && sum != r.RecordsSum))
        s.Warnings.push_back("the records table " + r.RecordsFile +
                             " is not the one the recording started with");
    for (const std::string& w : s.Warnings)
        std::fprintf(stderr, "zop: replay: %s; the game may go another way\n", w.c_str());
}

void TForm1::StartRecording(TSession& s) {
    TRecording& r = s.Recording;
    r = TRecording();
    r.Seed = LastRandomSeed();
    r.Scenario = Game->ScenarioName;
    FileChecksum(r.Scenario, kScenarioFileLimit, r.ScenarioSum);
    r.Difficulty = Game->Difficulty;
    r.RecordsFile = RecordsFileName(r.Scenario);
    r.HasRecords = FileChecksum(r.RecordsFile, kRecordsFileLimit, r.RecordsSum);
    s.Files->Listed = [this](const std::vector<std::string>& names) {
        TRecordedEvent e;
        e.Kind = rkListing;
        e.Names = names;
        Log(std::move(e));
    };
}

void TForm1::SetReplaySpeed(int ticksPerTimerTick) {
    if (FSession && FSession->Replaying)
        FSession->Speed = std::max(1, std::min(kMaxReplaySpeed, ticksPerTimerTick));
}

int TForm1::ReplaySpeed() const { return FSession && FSession->Replaying ? FSession->Speed : 0; }

bool TForm1::Replaying() const { return FSession && FSession->Replaying && !FSession->Over; }

bool TForm1::ReplayRanOut() const {
    return FSession && FSession->Replaying && FTicks >= FSession->Recording.EndTick;
}

const std::vector<std::string>& TForm1::ReplayWarnings() const {
    static const std::vector<std::string> none;
    return FSession ? FSession->Warnings : none;
}

const TRecording* TForm1::CurrentRecording() {
    if (!FSession || FSession->Replaying || !FSession->Started) return nullptr;
    FSession->Recording.EndTick = FTicks;
    return &FSession->Recording;
}

bool TForm1::SaveRecording() {
    const TRecording* r = CurrentRecording();
    if (!r || FSession->Path.empty()) return false;
    if (!Host.Files().Replace(FSession->Path, FormatRecording(*r))) {
        std::fprintf(stderr, "zop: the recording could not be written to %s\n",
                     FSession->Path.c_str());
        return false;
    }
    FSession->Saved = true;
    return true;
}

// Only what the game takes is recorded: nothing while the graphics are built or a dialog is
// open, when the game ignores its input anyway.
void TForm1::Log(TRecordedEvent e) {
    if (!FSession || FSession->Replaying || !FSession->Started || Loading()) return;
    e.Tick = FTicks;
    FSession->Recording.Events.push_back(std::move(e));
}

int TForm1::TicksDue() {
    if (!Replaying()) return 1;
    if (FSession->Paused) return 0;
    // A fast replay stops exactly at the recording's end.
    const uint32_t left =
        FSession->Recording.EndTick - std::min(FTicks, FSession->Recording.EndTick);
    return int(std::max<uint32_t>(1, std::min<uint32_t>(uint32_t(FSession->Speed), left)));
}

// Delivers the events recorded before the coming tick. A dialog that one of them opens is
// answered by whoever watches before the rest follow, as it was when the game was played: false
// while one is open, and the tick waits.
bool TForm1::DeliverReplayed() {
    if (!Replaying()) return true;
    TSession& s = *FSession;
    const std::vector<TRecordedEvent>& events = s.Recording.Events;
    while (s.Next < events.size() && events[s.Next].Tick <= FTicks) {
        if (Dialogs.Open() || !Game) return false;
        const TRecordedEvent& e = events[s.Next++];
        switch (e.Kind) {
            case rkKeyDown:
                TakeKeyDown(uint16_t(e.A), e.Repeat);
                break;
            case rkKeyPress:
                TakeKeyPress(uint8_t(e.A), e.Repeat);
                break;
            case rkClick:
                TakeMouseDown(e.A, e.B);
                break;
            case rkMove:
            case rkRelease:
                TakePointer(e.Kind == rkMove ? paMove : paUp, e.A, e.B);
                break;
            case rkClose:
                TakeCloseRequest();  // the window stayed open, or the recording ends here
                break;
            case rkPointer:
                s.PointerKnown = true;
                s.PointerX = e.A;
                s.PointerY = e.B;
                break;
            case rkNoPointer:
                s.PointerKnown = false;
                break;
            case rkFocus:
            case rkListing:
                break;  // the focus only paused the ticks; listings are given as asked for
        }
    }
    return !Dialogs.Open();
}

// The pointer the menu follows: the host's, recorded when it changes, or the replay's.
bool TForm1::MenuPointer(int& x, int& y) {
    if (Replaying()) {
        x = FSession->PointerX;
        y = FSession->PointerY;
        return FSession->PointerKnown;
    }
    const bool known = Host.MousePos(x, y);
    if (FSession && !FSession->Replaying) {
        TSession& s = *FSession;
        if (!s.LoggedPointer || known != s.LastPointerKnown ||
            (known && (x != s.LastX || y != s.LastY))) {
            TRecordedEvent e;
            e.Kind = known ? rkPointer : rkNoPointer;
            e.A = x;
            e.B = y;
            Log(e);
            s.LoggedPointer = true;
            s.LastPointerKnown = known;
            s.LastX = x;
            s.LastY = y;
        }
    }
    return known;
}

// Live keys during a replay steer it; true when the key was taken for that.
bool TForm1::SteerReplay(uint16_t key) {
    if (!Replaying()) return false;
    TSession& s = *FSession;
    if (key == VK_RIGHT || key == VK_UP) s.Speed = std::min(kMaxReplaySpeed, s.Speed * 2);
    if (key == VK_LEFT || key == VK_DOWN) s.Speed = std::max(1, s.Speed / 2);
    if (key == VK_SPACE) s.Paused = !s.Paused;
    if (key == VK_ESCAPE) {
        s.Over = true;
        std::fprintf(stderr, "zop: replay handed over at tick %u\n", FTicks);
    }
    return true;
}
