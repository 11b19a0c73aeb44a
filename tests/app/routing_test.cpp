/*
 * Calls the main window's event handlers directly, as a host would for keys, clicks and timer
 * ticks, and checks the game's state and what the headless host has recorded. TWindowFixture runs
 * FormCreate in its constructor, so messages or a compiled scenario exist as soon as it is built,
 * and tests that need files prepare a TTempDir before it. The graphics start-up is separate:
 * DXDrawInitialize begins it and FinishLoading polls it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "app/form1.h"
#include "app/placeholder_media.h"
#include "platform/keys.h"
#include "support/case_print.h"
#include "support/headless_game.h"

namespace {

// The main window with its game, as FormCreate leaves them, on a headless surface.
struct TWindowFixture {
    // Arguments are handed over here because FormCreate already acts on them. The surface and
    // pictures are attached after it, since that dereferences Form.Game, which FormCreate leaves
    // in place.
    explicit TWindowFixture(std::vector<std::string> args = {}) : Form(Host, std::move(args)) {
        MakePlaceholderPictures(Form.DXMainGraphics);
        MakePlaceholderSounds(Form.DXWaveList);
        Form.FormCreate();
        Form.Game->SetDraw(&Form.DXDraw);
        Form.Game->Images = &Form.DXMainGraphics;
    }
    TGame& G() { return *Form.Game; }

    // Polls the window as its host's loop does, until the graphics start-up has ended.
    void FinishLoading() {
        Host.Attach(&Form);
        // The cap of 200 steps lets a start-up that never ends fall through to the caller's checks
        // instead of hanging the run.
        for (int step = 0; step < 200 && Form.Loading(); ++step) Host.Step();
    }

    // Declared before Form: members are built in this order and destroyed in reverse, so the host
    // outlives the window constructed with it.
    THeadlessHost Host;
    TForm1 Form;
};

TEST(Routing, PlayingSpaceFirstSetsTheSightFlyingThenFires) {
    TWindowFixture w;
    w.G().State = gsPlaying;
    w.G().SightFlying = 0;
    w.G().Cartridges = 3;
    // The sight is at rest, so this press sets it flying and the 3 cartridges stay 3: no shot is
    // spent.
    w.Form.FormKeyDown(VK_SPACE);
    EXPECT_EQ(w.G().SightFlying, 1);
    EXPECT_EQ(w.G().Cartridges, 3);
}

TEST(Routing, ArrowKeysInPlaySetTheSightFlying) {
    for (uint16_t key : {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN}) {
        TWindowFixture w;
        w.G().State = gsPlaying;
        w.G().SightFlying = 0;
        w.Form.FormKeyDown(key);
        EXPECT_EQ(w.G().SightFlying, 1) << key;
    }
    TWindowFixture w;
    w.G().State = gsPlaying;
    w.G().SightFlying = 0;
    w.Form.FormKeyDown('A');
    EXPECT_EQ(w.G().SightFlying, 0);
}

TEST(Routing, RecordsScreenReturnsToTheMenuOnSpaceEnterEscOrAClick) {
    for (int way = 0; way < 4; ++way) {
        TWindowFixture w;
        w.G().State = gsRecords;
        if (way == 0) w.Form.FormKeyDown(VK_SPACE);
        if (way == 1) w.Form.FormKeyDown(VK_RETURN);
        if (way == 2) w.Form.FormKeyDown(VK_ESCAPE);
        if (way == 3) w.Form.DXDrawMouseDown(5, 5);
        EXPECT_EQ(w.G().State, gsMenu) << way;
    }
    TWindowFixture w;
    w.G().State = gsRecords;
    w.Form.FormKeyDown('A');
    // A space leaves this screen when it arrives through FormKeyDown, as above, but not as a
    // character through FormKeyPress.
    w.Form.FormKeyPress(' ');
    EXPECT_EQ(w.G().State, gsRecords);
}

// A held key: its first press acts as usual, its auto-repeats act only where repeating makes
// sense (steering in play, moving through the menu, typing a name).
struct THeldKey {
    TGameState State;
    uint16_t Key;  // 0: a character instead
    uint8_t Char;
    bool RepeatActs;
};

// GoogleTest finds this by argument type when it prints a case. Char is cast because a uint8_t
// would be streamed as a raw character, and 8 and 13 are control codes.
void PrintTo(const THeldKey& c, std::ostream* out) {
    *out << "state " << int(c.State) << ", key " << c.Key << ", character " << int(c.Char);
}

class HeldKey : public testing::TestWithParam<THeldKey> {};

// What the game shows of a key having acted: its state, menu selection, speed or name.
std::string Snapshot(TGame& g) {
    int selected = -1;
    for (int i = 1; i <= kMenuSlots; ++i)
        if (g.MenuItems[i].Selected) selected = i;
    // Joined into one string so that a single comparison notices a change in any part. An opened
    // about box is not among them, so the test looks at Host.AboutBoxes as well.
    return std::to_string(g.State) + "/" + std::to_string(selected) + "/" +
           std::to_string(g.SightSpeedX) + "/" + g.LastResult.Name;
}

TEST_P(HeldKey, RepeatsOnlyWhereRepeatingMakesSense) {
    const THeldKey c = GetParam();
    TTempDir dir;  // Enter in the name entry saves the records table
    TWindowFixture w;
    w.G().LastResult.Name = "ab        ";
    w.G().BuildMenu();
    w.G().SelectMenuItem(6);  // "О программе"
    w.G().State = c.State;
    w.G().SightFlying = 1;
    const std::string before = Snapshot(w.G());
    if (c.Key)
        w.Form.FormKeyDown(c.Key, true);
    else
        w.Form.FormKeyPress(c.Char, true);
    EXPECT_EQ(Snapshot(w.G()) != before || w.Host.AboutBoxes > 0, c.RepeatActs);
    EXPECT_EQ(w.Host.AboutBoxes, 0);
    // The same key pressed anew acts (the about box opens from the menu).
    if (c.Key)
        w.Form.FormKeyDown(c.Key, false);
    else
        w.Form.FormKeyPress(c.Char, false);
    // Still compared with the state before the repeat, so in a repeating case the two presses must
    // not cancel out: "ab" shortened to "a" and then to nothing passes.
    EXPECT_TRUE(Snapshot(w.G()) != before || w.Host.AboutBoxes > 0);
}

// Enter appears in two forms: as VK_RETURN for FormKeyDown, and as character 13 for FormKeyPress,
// which a Key of 0 selects.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeldKey,
    testing::Values(THeldKey{gsMenu, VK_RETURN, 0, false}, THeldKey{gsMenu, VK_SPACE, 0, false},
                    THeldKey{gsMenu, VK_DOWN, 0, true}, THeldKey{gsMenu, VK_UP, 0, true},
                    THeldKey{gsPlaying, VK_RIGHT, 0, true}, THeldKey{gsVictory, VK_SPACE, 0, false},
                    THeldKey{gsGameOver, 0, 13, false}, THeldKey{gsRecords, VK_RETURN, 0, false},
                    THeldKey{gsRecords, VK_ESCAPE, 0, false}, THeldKey{gsNameEntry, 0, 8, true},
                    THeldKey{gsNameEntry, 0, 13, false}));

TEST(Routing, KeysDoNothingWhileLoadingOrInTransition) {
    for (TGameState s : {gsNone, gsLoading, gsLevelCleared, gsQuit}) {
        TWindowFixture w;
        w.G().State = s;
        w.G().SightFlying = 0;
        w.Form.FormKeyDown(VK_SPACE);
        w.Form.FormKeyDown(VK_RIGHT);
        w.Form.FormKeyPress(13);
        w.Form.DXDrawMouseDown(10, 10);
        EXPECT_EQ(w.G().State, s);
        EXPECT_EQ(w.G().SightFlying, 0);
    }
}

TEST(Routing, TimerTickPassesTheMousePositionInTheMenuAndClosesOnQuit) {
    TWindowFixture w;
    w.Form.DXDraw.Initialize();
    w.G().State = gsMenu;
    w.Host.MouseX = 123;
    w.Host.MouseY = 45;
    const uint64_t flips = w.Form.DXDraw.FlipCount();
    w.Form.DXTimerTimer();
    EXPECT_EQ(w.G().MouseX, 123);
    EXPECT_EQ(w.G().MouseY, 45);
    EXPECT_EQ(w.Form.DXDraw.FlipCount(), flips + 1);
    EXPECT_EQ(w.Host.Closes, 0);

    w.G().State = gsQuit;
    w.Form.DXTimerTimer();
    EXPECT_EQ(w.Host.Closes, 1);
}

TEST(Routing, NothingIsDrawnWhileTheSurfaceCannotBeDrawnOn) {
    TWindowFixture w;
    w.G().State = gsMenu;
    // Initialize is not called here, so the tick cannot flip. The 10 pending points still reach
    // Points, which shows that the game's logic does not wait for drawing.
    w.G().PendingPoints = 10;
    w.Form.DXTimerTimer();
    EXPECT_EQ(w.Form.DXDraw.FlipCount(), 0u);
    EXPECT_EQ(w.G().Points, 10);  // the game goes on ticking
}

TEST(Routing, FormDestroyStopsTheTimerBeforeFreeingTheGame) {
    TWindowFixture w;
    w.Form.DXTimer.SetEnabled(true);
    w.Form.FormDestroy();
    EXPECT_FALSE(w.Form.DXTimer.Enabled());
    // Form.Game is read directly because G() would dereference the null left by FormDestroy.
    EXPECT_EQ(w.Form.Game, nullptr);
    w.Form.DXTimerTimer();  // a stray tick after destruction is harmless
}

struct TModeCase {
    std::vector<std::string> Args;
    bool WinMode;
};

void PrintTo(const TModeCase& c, std::ostream* out) { *out << QuotedList(c.Args); }

class CommandLine : public ::testing::TestWithParam<TModeCase> {};

TEST_P(CommandLine, WinModeIsRecognisedOnlyInItsExactForm) {
    // The folder is new and holds no missing.win, so the error naming that file is the proof that
    // win mode was entered.
    TTempDir dir;
    TWindowFixture w(GetParam().Args);
    w.Form.DXDrawInitialize();
    if (GetParam().WinMode) {
        ASSERT_EQ(w.Host.Messages.size(), 1u);
        EXPECT_EQ(w.Host.Messages[0], Cp("Файл missing.win содержит ошибку"));
        EXPECT_EQ(w.Host.Closes, 1);
        EXPECT_EQ(w.G().State, gsNone);  // no loading screen, no graphics
        EXPECT_FALSE(w.Form.DXTimer.Enabled());
    } else {
        // The graphics start-up ran (here it fails: the folder holds no containers).
        w.FinishLoading();
        for (const std::string& m : w.Host.Messages)
            EXPECT_NE(m, Cp("Файл missing.win содержит ошибку"));
        EXPECT_EQ(w.Host.Messages.back(), Cp("Ошибка инициализации графики!"));
        EXPECT_TRUE(w.Form.DXTimer.Enabled());
    }
}

// The keyword counts in lower case with at least one argument after it; a further argument changes
// nothing. "win" alone or with other capitals goes on to the graphics start-up.
INSTANTIATE_TEST_SUITE_P(Cases, CommandLine,
                         ::testing::Values(TModeCase{{"win", "missing.win"}, true},
                                           TModeCase{{"win", "missing.win", "extra"}, true},
                                           TModeCase{{"win"}, false},
                                           TModeCase{{"WIN", "missing.win"}, false},
                                           TModeCase{{"Win", "missing.win"}, false},
                                           TModeCase{{"compile", "missing.win"}, false},
                                           TModeCase{{}, false}),
                         [](const ::testing::TestParamInfo<TModeCase>& info) {
                             // GoogleTest does not accept arbitrary text in test names, so the
                             // index is used rather than the arguments: the third case becomes
                             // Case2.
                             return "Case" + std::to_string(info.index);
                         });

}  // namespace

namespace {

struct TCompileCase {
    std::vector<std::string> Args;
    bool Compiles;
};

void PrintTo(const TCompileCase& c, std::ostream* out) { *out << QuotedList(c.Args); }

class CompileMode : public ::testing::TestWithParam<TCompileCase> {};

TEST_P(CompileMode, RunsWithTheKeywordAndTwoMoreArgumentsThenStartsAsUsual) {
    TTempDir dir;
    // Must exist before the window is built, because the fixture's constructor already runs the
    // compilation.
    WriteFile("list.txt", "");
    TWindowFixture w(GetParam().Args);
    EXPECT_EQ(std::filesystem::exists("out.lev"), GetParam().Compiles);
    if (GetParam().Compiles) {
        // An empty list still yields the fixed part of a scenario: 256 bytes that begin with the
        // level count, then 128 starts of 4 bytes, 256 + 512 = 768, as ParseScenario reads it.
        EXPECT_EQ(std::filesystem::file_size("out.lev"), 768u);
    }
    EXPECT_EQ(w.G().ScenarioName, "main.lev");  // start-up goes on unchanged
}

INSTANTIATE_TEST_SUITE_P(Cases, CompileMode,
                         ::testing::Values(TCompileCase{{"compile", "list.txt", "out.lev"}, true},
                                           TCompileCase{{"compile", "list.txt", "out.lev", "more"},
                                                        true},
                                           TCompileCase{{"compile", "list.txt"}, false},
                                           TCompileCase{{"Compile", "list.txt", "out.lev"}, false},
                                           TCompileCase{{"COMPILE", "list.txt", "out.lev"}, false}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace

namespace {

// What a start-up in a folder holding these files says before the graphics start.
std::vector<std::string> StartUpMessages() {
    // Building the fixture is the whole start-up here; DXDrawInitialize is not called, so no
    // graphics error joins the list.
    TWindowFixture w;
    return w.Host.Messages;
}

TEST(StartUp, AMainScenarioThatCannotBeOneIsReportedAtOnce) {
    TTempDir dir;
    // 26 + 800 = 826 bytes, so the file is not simply shorter than the 768-byte fixed part. Its
    // first four bytes, "this", read as a little-endian level count give 0x73696874, far above
    // 128.
    WriteFile("main.lev", "this is a list of things\r\n" + std::string(800, 'x'));
    EXPECT_EQ(
        StartUpMessages(),
        std::vector<std::string>{Cp("Ошибка загрузки уровней.\r\nФайл main.lev содержит ошибку")});
}

// A pipe, a device or a huge file in the records table's place is a table that cannot be read:
// reported, never waited on or read without end.
TEST(StartUp, ARecordsTableThatIsNoRegularFileIsAReadError) {
    TTempDir dir;
    ASSERT_EQ(mkfifo("main.tbl", 0600), 0);
    EXPECT_EQ(StartUpMessages(),
              std::vector<std::string>{Cp("Ошибка чтения таблицы рекордов main.tbl")});
    // create_symlink throws if the name is still taken.
    std::filesystem::remove("main.tbl");
    std::filesystem::create_symlink("/dev/zero", "main.tbl");
    EXPECT_EQ(StartUpMessages(),
              std::vector<std::string>{Cp("Ошибка чтения таблицы рекордов main.tbl")});
}

}  // namespace
