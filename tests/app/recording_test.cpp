#include "app/recording.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/form1.h"
#include "app/logged_files.h"
#include "app/placeholder_media.h"
#include "backends/headless/headless_host.h"
#include "common/random.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "resources/bytes.h"
#include "screens/editor_session.h"
#include "screens/menu_table.h"
#include "support/graphics_fixtures.h"
#include "support/headless_game.h"

namespace {

const char kSample[] =
    "zop-recording 1\n"
    "seed 4000000000\n"
    "scenario my%20levels%25.lev 0e3a91c2\n"
    "difficulty 2\n"
    "records my.tbl none\n"
    "events\n"
    "0 key 40 0\n"
    "0 char 13 1\n"
    "3 click -5 600\n"
    "3 pointer 300 200\n"
    "4 pointer none\n"
    "4 focus 0\n"
    "9 list 2 a.lev %e0%e1.lev\n"
    "end 12\n"
    "check 5 0123456789abcdef fedcba9876543210\n"
    "check 12 0000000000000001 0000000000000002\n"
    "final state 2 level 1 points 0\n";

TEST(RecordingFormat, ReadsEveryEventAndWritesTheSameText) {
    TRecording r;
    std::string error;
    ASSERT_TRUE(ParseRecording(kSample, r, error)) << error;
    EXPECT_EQ(r.Seed, 4000000000u);
    EXPECT_EQ(r.Scenario, "my levels%.lev");
    EXPECT_EQ(r.ScenarioSum, 0x0e3a91c2u);
    EXPECT_EQ(r.Difficulty, 2);
    EXPECT_FALSE(r.HasRecords);
    ASSERT_EQ(r.Events.size(), 7u);
    EXPECT_EQ(r.Events[1].Kind, rkKeyPress);
    EXPECT_TRUE(r.Events[1].Repeat);
    EXPECT_EQ(r.Events[2].A, -5);
    EXPECT_EQ(r.Events[4].Kind, rkNoPointer);
    ASSERT_EQ(r.Events[6].Names.size(), 2u);
    EXPECT_EQ(r.Events[6].Names[1], "\xe0\xe1.lev");
    EXPECT_EQ(r.EndTick, 12u);
    ASSERT_EQ(r.Checks.size(), 2u);
    EXPECT_EQ(r.Checks[0].Frame, 0x0123456789abcdefull);
    EXPECT_EQ(r.Final, "state 2 level 1 points 0");
    EXPECT_EQ(FormatRecording(r), kSample);
}

// A copy of the sample with one line replaced.
std::string With(const std::string& line, const std::string& replacement) {
    std::string text = kSample;
    const size_t at = text.find(line + "\n");
    return at == std::string::npos ? text : text.replace(at, line.size(), replacement);
}

struct TBadRecording {
    const char* What;
    std::string Text;
};

TEST(RecordingFormat, RefusesWhatIsNotAWholeRecordingOfThisVersion) {
    const std::string sample = kSample;
    const TBadRecording cases[] = {
        {"empty", ""},
        {"another version", With("zop-recording 1", "zop-recording 2")},
        {"a seed past 32 bits", With("seed 4000000000", "seed 4294967296")},
        {"a negative seed", With("seed 4000000000", "seed -1")},
        {"a short checksum", With("scenario my%20levels%25.lev 0e3a91c2", "scenario a.lev 0e3a")},
        {"a broken escape", With("scenario my%20levels%25.lev 0e3a91c2", "scenario a%2 0e3a91c2")},
        {"a bad escape digit",
         With("scenario my%20levels%25.lev 0e3a91c2", "scenario a%zz 0e3a91c2")},
        {"an unknown difficulty", With("difficulty 2", "difficulty 3")},
        {"ticks going back", With("3 click -5 600", "0 click -5 600\n3 focus 1\n1 focus 0")},
        {"a key past 16 bits", With("0 key 40 0", "0 key 65536 0")},
        {"a character past a byte", With("0 char 13 1", "0 char 256 1")},
        {"a repeat flag of 2", With("0 key 40 0", "0 key 40 2")},
        {"a far click", With("3 click -5 600", "3 click 99999999 0")},
        {"a listing longer than said", With("9 list 2 a.lev %e0%e1.lev", "9 list 2 a b c")},
        {"a listing count far too big", With("9 list 2 a.lev %e0%e1.lev", "9 list 99999 a")},
        {"an unknown event", With("4 focus 0", "4 jump 0")},
        {"a number with trailing text", With("0 key 40 0", "0 key 40x 0")},
        {"an end before the last event", With("end 12", "end 8")},
        {"no end", sample.substr(0, sample.find("end 12"))},
        {"a check after the end", With("check 12 0000000000000001 0000000000000002",
                                       "check 13 0000000000000001 0000000000000002")},
        {"a check without hashes", With("check 5 0123456789abcdef fedcba9876543210", "check 5")},
        {"a stray line after the end", sample + "hello\n"},
        {"a header out of order", With("seed 4000000000", "difficulty 1")},
        {"a tick far too big", With("0 key 40 0", "99999999999 key 40 0")},
        {"a scenario in another folder",
         With("scenario my%20levels%25.lev 0e3a91c2", "scenario ../x.lev 0e3a91c2")},
        {"an absolute scenario path",
         With("scenario my%20levels%25.lev 0e3a91c2", "scenario %2fetc%2fpasswd 0e3a91c2")},
        {"records in another folder", With("records my.tbl none", "records a/b.tbl none")},
        {"a listed folder part", With("9 list 2 a.lev %e0%e1.lev", "9 list 1 x%2fy.lev")},
        {"a listed parent", With("9 list 2 a.lev %e0%e1.lev", "9 list 1 ..")},
        {"an empty listed name", With("9 list 2 a.lev %e0%e1.lev", "9 list 1 %")},
        {"a name with a NUL byte", With("records my.tbl none", "records a%00.tbl none")},
    };
    for (const TBadRecording& c : cases) {
        TRecording r;
        std::string error;
        EXPECT_FALSE(ParseRecording(c.Text, r, error)) << c.What;
        EXPECT_FALSE(error.empty()) << c.What;
        EXPECT_TRUE(r.Events.empty()) << c.What;  // nothing half-read is left
    }
}

// The editor's pointer moves and releases and the close request: lines a recording of the first
// version may hold beside the others (a recording without them reads as before).
TEST(RecordingFormat, ReadsTheEditorsPointerAndTheCloseRequest) {
    const std::string text = With("4 focus 0", "4 move -7 519\n5 up 749 0\n5 close");
    TRecording r;
    std::string error;
    ASSERT_TRUE(ParseRecording(text, r, error)) << error;
    ASSERT_EQ(r.Events.size(), 9u);
    EXPECT_EQ(r.Events[5].Kind, rkMove);
    EXPECT_EQ(r.Events[5].A, -7);
    EXPECT_EQ(r.Events[5].B, 519);
    EXPECT_EQ(r.Events[6].Kind, rkRelease);
    EXPECT_EQ(r.Events[6].Tick, 5u);
    EXPECT_EQ(r.Events[6].A, 749);
    EXPECT_EQ(r.Events[7].Kind, rkClose);
    EXPECT_EQ(FormatRecording(r), text);
    const TBadRecording cases[] = {
        {"a move without y", With("4 focus 0", "4 move 3")},
        {"a far move", With("4 focus 0", "4 move 0 -99999999")},
        {"a release with a third number", With("4 focus 0", "4 up 1 2 3")},
        {"a release that is no number", With("4 focus 0", "4 up x 2")},
        {"a close with a number", With("4 focus 0", "4 close 1")},
        {"a move going back in time", With("4 focus 0", "2 move 1 1")},
    };
    for (const TBadRecording& c : cases) {
        EXPECT_FALSE(ParseRecording(c.Text, r, error)) << c.What;
        EXPECT_TRUE(r.Events.empty()) << c.What;
    }
}

TEST(RecordingFormat, TheChecksumIsTheCrc32OfZlibAndPng) {
    EXPECT_EQ(RecordingChecksum(""), 0u);
    EXPECT_EQ(RecordingChecksum("123456789"), 0xCBF43926u);  // the CRC-32 check value
    EXPECT_EQ(RecordingChecksum(std::string("\0\xff", 2)), 0x6cdbfd72u);
}

TEST(RecordingFormat, CarriageReturnsAndBlankLinesAfterTheEndAreRead) {
    std::string text = kSample;
    for (size_t at = 0; (at = text.find('\n', at)) != std::string::npos; at += 2)
        text.replace(at, 1, "\r\n");
    TRecording r;
    std::string error;
    ASSERT_TRUE(ParseRecording(text + "\r\n", r, error)) << error;
    EXPECT_EQ(FormatRecording(r), kSample);
}

uint64_t Hash(const TDirectDrawSurface& s) {
    return RecordingHash(s.Pixels().data(), s.Pixels().size() * sizeof(TColor));
}

// The main window on the headless host with placeholder pictures, its graphics built.
struct TWindow {
    explicit TWindow(const TRecording* replay = nullptr) : Form(Host, {}) {
        WriteSmallGameData();
        MakePlaceholderPictures(Form.DXMainGraphics);
        MakePlaceholderSounds(Form.DXWaveList);
        Host.Attach(&Form);
        Host.Answer = daNextStep;  // a dialog stays open for a pass, as on a page
        Form.FormCreate();
        if (replay)
            Form.Replay(*replay, true);
        else
            Form.RecordTo("");
        RandomSeed(77);
        Form.DXDrawInitialize();
        for (int step = 0; step < 200 && Form.Loading(); ++step) Host.Step();
    }
    // One pass of the host's loop; the frame of every tick run, by tick.
    void Step() {
        if (Host.Step()) Frames[Form.Ticks()] = Hash(Host.Frame);
    }
    TTempDir Dir;
    THeadlessHost Host;
    TForm1 Form;
    std::map<uint32_t, uint64_t> Frames;
};

// Menu play by keys, the pointer and clicks, with the focus lost for a while, the about box
// opened (keys pressed while it is open are not the game's) and input during the loading.
void PlayInTheMenu(TWindow& w) {
    for (int pass = 0; pass < 160; ++pass) {
        if (pass % 9 == 0) w.Host.PressKey(VK_DOWN);
        if (pass % 23 == 0) w.Host.PressKey(VK_UP, true);
        w.Host.MouseX = 100 + pass * 3;
        w.Host.MouseY = 200 + (pass % 40);
        if (pass == 50) w.Host.Active = false;
        if (pass == 60) w.Host.Active = true;
        if (pass == 70) {
            const TMenuRec& item = w.Form.Game->MenuItems[MenuSlot(maDifficulty)];
            w.Host.Click(item.X + 2, item.Y + 2);
        }
        if (pass == 90) {
            const TMenuRec& item = w.Form.Game->MenuItems[MenuSlot(maAbout)];
            w.Host.Click(item.X + 2, item.Y + 2);
            w.Host.PressKey(VK_DOWN);  // while it is open
        }
        w.Step();
    }
}

TEST(RecordingAndReplay, TheReplayDrawsAndSoundsWhatWasPlayed) {
    TWindow played;
    PlayInTheMenu(played);
    const TRecording* recording = played.Form.CurrentRecording();
    ASSERT_NE(recording, nullptr);
    EXPECT_EQ(recording->Seed, 77u);
    EXPECT_EQ(played.Host.AboutBoxes, 1);
    bool focus = false, pointer = false;
    for (const TRecordedEvent& e : recording->Events) {
        focus = focus || e.Kind == rkFocus;
        pointer = pointer || e.Kind == rkPointer;
    }
    EXPECT_TRUE(focus);
    EXPECT_TRUE(pointer);

    // Written out and read back, as a file would be.
    TRecording read;
    std::string error;
    ASSERT_TRUE(ParseRecording(FormatRecording(*recording), read, error)) << error;
    TWindow replayed(&read);
    for (int pass = 0; pass < 400 && replayed.Form.Ticks() < read.EndTick; ++pass) {
        replayed.Host.PressKey(VK_RETURN);  // live keys only steer a replay
        replayed.Host.Click(5, 5);
        replayed.Host.MouseX = pass;
        replayed.Step();
    }
    EXPECT_EQ(replayed.Form.Ticks(), read.EndTick);
    EXPECT_EQ(replayed.Frames, played.Frames);
    EXPECT_EQ(replayed.Host.SoundsPlayed, played.Host.SoundsPlayed);
    EXPECT_EQ(replayed.Host.AboutBoxes, 1);
    EXPECT_EQ(replayed.Form.Game->Difficulty, played.Form.Game->Difficulty);
    EXPECT_TRUE(replayed.Form.ReplayRanOut());
    EXPECT_FALSE(replayed.Form.Replaying());  // the player has the game again
}

// The recorded events as their lines say them, without the pointer the menu follows, the focus
// and the listings.
std::vector<std::string> InputLines(const TRecording& r) {
    TRecording input = r;
    std::erase_if(input.Events, [](const TRecordedEvent& e) {
        return e.Kind == rkPointer || e.Kind == rkNoPointer || e.Kind == rkFocus ||
               e.Kind == rkListing;
    });
    std::vector<std::string> lines;
    const std::string text = FormatRecording(input);
    size_t at = text.find("events\n") + 7;
    for (size_t end; (end = text.find('\n', at)) != std::string::npos && text[at] != 'e';
         at = end + 1)
        lines.push_back(text.substr(text.find(' ', at) + 1, end - text.find(' ', at) - 1));
    return lines;
}

// The editor's drags, Ctrl and a letter, and the player's asking to close, given in the headless
// host's script as a window gives them, are taken and recorded with their ticks; moves and
// releases outside the editor are neither.
TEST(RecordingAndReplay, TheEditorsPointerAndTheCloseRequestAreRecorded) {
    TWindow w;
    for (int step = 0; step < 5; ++step) w.Step();
    const TMenuRec& item = w.Form.Game->MenuItems[MenuSlot(maEditor)];
    w.Host.Click(item.X + 2, item.Y + 2);
    ASSERT_EQ(w.Form.Game->State, gsEditor);
    const std::string menuClick =
        "click " + std::to_string(item.X + 2) + " " + std::to_string(item.Y + 2);
    const uint64_t at = w.Host.NowMs;
    using I = THeadlessInput;
    w.Host.Script = {{at + 50, I::ikClick, 100, 120},        {at + 50, I::ikMove, 110, 125},
                     {at + 100, I::ikMove, 130, 140},        {at + 100, I::ikRelease, 130, 140},
                     {at + 150, I::ikCtrlKey, 'Z', 0},       {at + 150, I::ikCloseAsked, 0, 0},
                     {at + 200, I::ikPressKey, VK_ESCAPE, 0}};  // the editor's files: the menu
    for (int step = 0; step < 20 && !w.Host.Script.empty(); ++step) w.Step();
    ASSERT_TRUE(w.Host.Script.empty());
    EXPECT_EQ(w.Form.Game->State, gsMenu);
    w.Host.PointerMove(5, 6);  // on the menu: no drag of the editor's
    w.Host.PointerUp(5, 6);
    const TRecording* r = w.Form.CurrentRecording();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(InputLines(*r),
              (std::vector<std::string>{menuClick, "click 100 120", "move 110 125", "move 130 140",
                                        "up 130 140", "key 90 0", "char 26 0", "close", "key 27 0",
                                        "char 27 0"}));
    // Each with the tick it came at: the second move a step after the first.
    uint32_t firstMove = 0, secondMove = 0;
    for (const TRecordedEvent& e : r->Events)
        if (e.Kind == rkMove) (firstMove ? secondMove : firstMove) = e.Tick;
    EXPECT_GT(secondMove, firstMove);

    // Replayed, the same input reaches the editor and the menu again, and the recorded close
    // request closes nothing: the window closes when whoever watches asks.
    TRecording read;
    std::string error;
    ASSERT_TRUE(ParseRecording(FormatRecording(*r), read, error)) << error;
    TWindow replayed(&read);
    bool edited = false;
    for (int pass = 0; pass < 400 && replayed.Form.Ticks() < read.EndTick; ++pass) {
        replayed.Step();
        edited = edited || replayed.Form.Game->State == gsEditor;
        replayed.Host.PointerMove(1, 1);  // live input steers nothing
    }
    EXPECT_TRUE(edited);
    EXPECT_TRUE(replayed.Form.ReplayRanOut());
    EXPECT_EQ(replayed.Form.Game->State, gsMenu);
    EXPECT_EQ(replayed.Host.Closes, 0);
    EXPECT_TRUE(replayed.Host.RequestClose());
}

// The headless host's drag: the press, moves in even steps to the end, the release there; and
// its close request closes the window when the game lets it (nothing unsaved).
TEST(RecordingAndReplay, AHeadlessDragIsAPressEvenMovesAndTheRelease) {
    TWindow w;
    for (int step = 0; step < 5; ++step) w.Step();
    w.Form.Game->OpenEditorFiles();
    w.Host.Drag(10, 20, 50, 100, 4);
    EXPECT_EQ(w.Host.MouseX, 50);
    EXPECT_EQ(w.Host.MouseY, 100);
    const int closes = w.Host.Closes;
    EXPECT_TRUE(w.Host.RequestClose());
    EXPECT_EQ(w.Host.Closes, closes + 1);
    const TRecording* r = w.Form.CurrentRecording();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(InputLines(*r),
              (std::vector<std::string>{"click 10 20", "move 20 40", "move 30 60", "move 40 80",
                                        "move 50 100", "up 50 100", "close"}));
}

// A target placed on the level page and dragged: the replay drags it to the same place, through
// the same handlers (a replay that dropped the moves and the release would leave it where N put
// it).
TEST(RecordingAndReplay, ADragOnTheLevelPageIsReplayedToTheSamePlace) {
    TWindow w;
    for (int step = 0; step < 5; ++step) w.Step();
    const TMenuRec& item = w.Form.Game->MenuItems[MenuSlot(maEditor)];
    w.Host.Click(item.X + 2, item.Y + 2);  // the files page
    w.Host.PressKey(VK_F2);                // a new level, its name offered
    w.Host.PressKey(VK_RETURN);            // and taken: the level page
    w.Host.PressKey('N');                  // a target, in the middle of the free field
    w.Step();
    ASSERT_EQ(w.Form.Game->State, gsEditor);
    const TTargetRec& placed = w.Form.Game->Editor->Level.Model.Level().Targets[1];
    const int x0 = placed.X, y0 = placed.Y;
    w.Host.Drag(x0, y0, x0 + 60, y0 - 40, 6);
    w.Step();
    ASSERT_EQ(placed.X, x0 + 60);
    ASSERT_EQ(placed.Y, y0 - 40);
    const TRecording* r = w.Form.CurrentRecording();
    ASSERT_NE(r, nullptr);
    TRecording read;
    std::string error;
    ASSERT_TRUE(ParseRecording(FormatRecording(*r), read, error)) << error;
    TWindow replayed(&read);
    for (int pass = 0; pass < 400 && replayed.Form.Ticks() < read.EndTick; ++pass) replayed.Step();
    ASSERT_TRUE(replayed.Form.ReplayRanOut());
    ASSERT_TRUE(replayed.Form.Game->Editor);
    const TTargetRec& again = replayed.Form.Game->Editor->Level.Model.Level().Targets[1];
    EXPECT_EQ(again.X, x0 + 60);
    EXPECT_EQ(again.Y, y0 - 40);
}

TEST(RecordingAndReplay, ArrowsChangeTheSpeedAndSpacePauses) {
    TRecording r;
    r.EndTick = 1000;
    TWindow w(&r);
    EXPECT_EQ(w.Form.ReplaySpeed(), 1);
    w.Form.FormKeyDown(VK_RIGHT);
    w.Form.FormKeyDown(VK_UP);
    EXPECT_EQ(w.Form.ReplaySpeed(), 4);
    const uint32_t before = w.Form.Ticks();
    w.Form.DXTimerTimer();
    EXPECT_EQ(w.Form.Ticks(), before + 4);
    w.Form.FormKeyDown(VK_SPACE);
    w.Form.DXTimerTimer();
    EXPECT_EQ(w.Form.Ticks(), before + 4);
    w.Form.FormKeyDown(VK_SPACE);
    w.Form.FormKeyDown(VK_LEFT);
    w.Form.DXTimerTimer();
    EXPECT_EQ(w.Form.Ticks(), before + 6);
    w.Form.FormKeyDown(VK_ESCAPE);  // handed over: keys are the game's again
    EXPECT_FALSE(w.Form.Replaying());
}

TEST(RecordingAndReplay, TheCommandLineOptionsAreTakenOutOfTheArguments) {
    TTempDir dir;
    THeadlessHost host;
    TForm1 form(host, {"--replay-speed", "8", "--replay", "nowhere.zrec", "win", "a.win"});
    MakePlaceholderPictures(form.DXMainGraphics);
    MakePlaceholderSounds(form.DXWaveList);
    host.Attach(&form);
    form.FormCreate();
    form.DXDrawInitialize();  // the win mode is still seen once the options are gone
    EXPECT_EQ(form.Game->State, gsNone);
    ASSERT_FALSE(host.Messages.empty());
}

TEST(RecordingAndReplay, AReplayThatCannotBeReadIsReportedAndTheGameStarts) {
    TTempDir dir;
    WriteSmallGameData();
    THeadlessHost host;
    TForm1 form(host, {"--replay", "no-such-recording.zrec"});
    MakePlaceholderPictures(form.DXMainGraphics);
    MakePlaceholderSounds(form.DXWaveList);
    host.Attach(&form);
    form.FormCreate();
    form.DXDrawInitialize();
    EXPECT_FALSE(form.Replaying());
    ASSERT_EQ(host.Messages.size(), 1u);
    EXPECT_NE(host.Messages[0].find("no-such-recording.zrec"), std::string::npos);
    for (int step = 0; step < 200 && form.Loading(); ++step) host.Step();
    EXPECT_EQ(form.Game->State, gsMenu);
}

}  // namespace

namespace {

// A replay's files: listings as recorded, and every write kept in memory, the disk untouched.
TEST(ReplayFiles, WritesStayInMemoryAndListingsAreTheRecordedOnes) {
    TTempDir dir;
    TFiles disk;
    ASSERT_TRUE(disk.Replace("old.tbl", "stored"));
    TLoggedFiles files(disk);
    files.KeepWritesInMemory = true;
    std::vector<std::vector<std::string>> recorded = {{"b.lev", "a.lev"}};
    files.Replayed = [&](std::vector<std::string>& names) {
        if (recorded.empty()) return false;
        names = recorded.front();
        recorded.erase(recorded.begin());
        return true;
    };
    EXPECT_EQ(files.List(".lev"), (std::vector<std::string>{"b.lev", "a.lev"}));
    EXPECT_TRUE(files.List(".lev").empty());  // none left: the folder's own, which has none

    EXPECT_TRUE(files.Replace("new.tbl", "x"));
    EXPECT_EQ(files.CreateNew("1.win", "c"), crCreated);
    EXPECT_EQ(files.CreateNew("1.win", "d"), crTaken);
    std::optional<std::string> seen;
    EXPECT_TRUE(files.Amend("old.tbl", [&](const std::optional<std::string>& stored) {
        seen = stored;
        return std::optional<std::string>(*stored + "+");
    }));
    EXPECT_EQ(seen, std::optional<std::string>("stored"));
    EXPECT_TRUE(files.Amend("old.tbl", [&](const std::optional<std::string>& stored) {
        seen = stored;  // the kept change, not the disk's
        return std::nullopt;
    }));
    EXPECT_EQ(seen, std::optional<std::string>("stored+"));

    std::string bytes;
    EXPECT_FALSE(FileExists("new.tbl"));
    EXPECT_FALSE(FileExists("1.win"));
    ASSERT_TRUE(ReadFileToString("old.tbl", bytes, 100));
    EXPECT_EQ(bytes, "stored");
}

}  // namespace
