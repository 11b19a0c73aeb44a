// The main window as a host's loop drives it: the start-up polled on every tick, dialogs that
// are answered later, the frame timer that runs only while the window is active.
#include <gtest/gtest.h>

#include "app/form1.h"
#include "app/placeholder_media.h"
#include "common/text_table.h"
#include "platform/keys.h"
#include "screens/menu_table.h"
#include "support/graphics_fixtures.h"
#include "support/headless_game.h"

namespace {

struct TLoopFixture {
    explicit TLoopFixture(std::vector<std::string> args = {}, bool data = true)
        : Form(Host, std::move(args)) {
        if (data) WriteSmallGameData();
        Host.Attach(&Form);
        MakePlaceholderPictures(Form.DXMainGraphics);
        MakePlaceholderSounds(Form.DXWaveList);
        Form.FormCreate();
    }
    // Steps the loop until the start-up has ended; the number of steps it took.
    int FinishLoading(int limit = 500) {
        int steps = 0;
        while (Form.Loading() && steps < limit) {
            Host.Step();
            ++steps;
        }
        return steps;
    }
    TGame& G() { return *Form.Game; }

    TTempDir Dir;
    THeadlessHost Host;
    TForm1 Form;
};

class StartUp : public ::testing::TestWithParam<bool> {};

TEST_P(StartUp, ReachesTheMenuBehindTheLoadingScreenThenTheTimerTicks) {
    TLoopFixture w;
    w.Host.Threads = GetParam();
    w.Form.DXDrawInitialize();
    EXPECT_TRUE(w.Form.Loading());
    EXPECT_EQ(w.G().State, gsLoading);
    EXPECT_EQ(w.Host.Presents, 1u);  // the first loading frame is shown at once
    EXPECT_FALSE(w.Form.DXTimer.Enabled());
    w.FinishLoading();
    ASSERT_FALSE(w.Form.Loading());
    EXPECT_EQ(w.G().State, gsMenu);
    EXPECT_TRUE(w.Form.DXTimer.Enabled());
    EXPECT_TRUE(w.Host.Messages.empty());
    const uint64_t shown = w.Host.Presents;
    EXPECT_EQ(w.Host.RunTicks(3), 3);
    EXPECT_EQ(w.Host.Presents, shown + 3);  // one menu frame a tick
}

TEST_P(StartUp, BuildsWhileTheWindowIsInactiveButTicksOnlyWhenActive) {
    TLoopFixture w;
    w.Host.Threads = GetParam();
    w.Host.Active = false;
    w.Form.DXDrawInitialize();
    w.FinishLoading();
    EXPECT_EQ(w.G().State, gsMenu);  // the start-up does not wait for the focus
    w.G().PendingPoints = 10;
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(w.Host.Step());
    EXPECT_EQ(w.G().Points, 0);  // the game is paused
    w.Host.Active = true;
    EXPECT_EQ(w.Host.RunTicks(1), 1);
    EXPECT_EQ(w.G().Points, 10);
}

INSTANTIATE_TEST_SUITE_P(Hosts, StartUp, ::testing::Values(true, false), [](const auto& info) {
    return std::string(info.param ? "Worker" : "StepPerTick");
});

TEST(StartUp, AFailureClosesTheWindowOnlyOnceItsMessageIsAnswered) {
    TLoopFixture w({}, false);  // no containers
    w.Host.Answer = daWhenTold;
    w.Form.DXDrawInitialize();
    w.FinishLoading();
    EXPECT_EQ(w.G().State, gsNone);
    ASSERT_FALSE(w.Host.Messages.empty());
    EXPECT_EQ(w.Host.Messages.back(), Text(txGraphicsError));
    for (int i = 0; i < 5; ++i) w.Host.Step();
    EXPECT_EQ(w.Host.Closes, 0);  // the message is still open
    w.Host.AnswerDialogs();
    EXPECT_EQ(w.Host.Closes, 1);
}

TEST(WinMode, ClosesOnceTheMessageIsAnswered) {
    TLoopFixture w({"win", "missing.win"});
    w.Host.Answer = daWhenTold;
    w.Form.DXDrawInitialize();
    EXPECT_EQ(w.Host.Messages, std::vector<std::string>{Cp("Файл missing.win содержит ошибку")});
    EXPECT_EQ(w.Host.Closes, 0);
    w.Host.AnswerDialogs();
    EXPECT_EQ(w.Host.Closes, 1);
    EXPECT_FALSE(w.Form.Loading());  // no graphics were started
}

TEST(OpenDialog, TheGameWaitsWithoutTicksOrInputUntilItIsAnswered) {
    TLoopFixture w;
    w.Host.Answer = daWhenTold;
    w.Form.DXDrawInitialize();
    w.FinishLoading();
    ASSERT_EQ(w.G().State, gsMenu);
    w.Host.RunTicks(2);
    w.G().ShowMessage("busy");
    w.G().PendingPoints = 10;
    const uint64_t shown = w.Host.Presents;
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(w.Host.Step());
    w.Host.PressKey(VK_DOWN);
    w.Host.Click(5, 5);
    EXPECT_TRUE(w.G().MenuItems[1].Selected);  // the key did not reach the menu
    EXPECT_EQ(w.G().Points, 0);
    EXPECT_EQ(w.Host.Presents, shown);
    w.Host.AnswerDialogs();
    EXPECT_EQ(w.Host.RunTicks(1), 1);
    EXPECT_EQ(w.G().Points, 10);
    w.Host.PressKey(VK_DOWN);
    EXPECT_TRUE(w.G().MenuItems[2].Selected);
}

TEST(OpenDialog, TheAboutBoxAnsweredOnTheNextPassReturnsToTheMenu) {
    TLoopFixture w;
    w.Host.Answer = daNextStep;
    w.Form.DXDrawInitialize();
    w.FinishLoading();
    for (int i = 1; i < MenuSlot(maAbout); ++i) w.G().MenuKey(true, false);
    ASSERT_TRUE(w.G().MenuItems[MenuSlot(maAbout)].Selected);
    w.Host.PressKey(VK_RETURN);
    EXPECT_EQ(w.Host.AboutBoxes, 1);
    EXPECT_TRUE(w.Form.Dialogs.Open());
    EXPECT_EQ(w.Host.RunTicks(1), 1);  // answered at the start of the pass, then a tick
    EXPECT_FALSE(w.Form.Dialogs.Open());
    EXPECT_EQ(w.G().State, gsMenu);
    EXPECT_EQ(w.Host.AboutBoxes, 1);  // Enter opened it once
}

TEST(HostLoop, FortyTicksInASecondOfTheClock) {
    TLoopFixture w;
    w.Form.DXDrawInitialize();
    w.FinishLoading();
    const uint64_t start = w.Host.NowMs;
    int ticks = 0;
    while (w.Host.NowMs < start + 1000) ticks += w.Host.Step();
    EXPECT_GE(ticks, 39);
    EXPECT_LE(ticks, 40);
}

// A page's animation frames pace the ticks themselves: each RunTick is one tick.
TEST(HostLoop, AHostThatPacesTheTicksItselfRunsThemOneByOne) {
    TLoopFixture w;
    w.Form.DXDrawInitialize();
    int polls = 0;
    while (w.Form.Loading() && polls < 100) polls += w.Form.RunTick();
    EXPECT_EQ(w.G().State, gsMenu);
    EXPECT_GT(polls, 1);  // a step of the build on every tick
    w.G().PendingPoints = 10;
    EXPECT_TRUE(w.Form.RunTick());
    EXPECT_EQ(w.G().Points, 10);
    w.G().ShowMessage("wait");
    w.Host.Answer = daWhenTold;
    w.G().ShowMessage("wait longer");
    EXPECT_FALSE(w.Form.RunTick());  // a dialog is open
    w.Host.AnswerDialogs();
    EXPECT_TRUE(w.Form.RunTick());
}

}  // namespace
