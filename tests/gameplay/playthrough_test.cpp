// Whole games played headless through the main window's own key and timer handlers.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/form1.h"
#include "app/placeholder_media.h"
#include "common/random.h"
#include "platform/keys.h"
#include "support/gameplay_pictures.h"
#include "support/headless_game.h"

namespace {

// One level: a large target at (115, 389), where the sight set off from (15, 489) at its
// starting speeds arrives after 100 frames.
const char* const kLevelText =
    "NAME=Range\rBACKGROUNDINDEX=0\rT1_VISIBLE=1\rT1_NEEDHIT=1\rT1_X=115\rT1_Y=389\r"
    "T1_SIZE=0\rT1_PICTUREINDEX=2\r";

class Playthrough : public ::testing::Test {
protected:
    Playthrough() : Form(Host, {}) {
        MakePlaceholderPictures(Form.DXMainGraphics);
        MakePlaceholderSounds(Form.DXWaveList);
        Form.FormCreate();
        RandomSeed(2024);
        // The window's graphics start-up, reduced to what play needs.
        Form.DXDraw.Initialize();
        Game().SetDraw(&Form.DXDraw);
        Game().Images = &Form.DXMainGraphics;
        FillGameplayPictures(Game());
        Game().State = gsMenu;
    }

    TGame& Game() { return *Form.Game; }

    // The menu's "new game" on a one-level scenario file.
    void NewOneLevelGame() {
        WriteFile("one.lev", ScenarioBytes({kLevelText}));
        ASSERT_TRUE(Game().NewGame("one.lev"));
        ASSERT_TRUE(Game().Level.Targets[1].Visible);
    }

    void Ticks(int n) {
        for (int i = 0; i < n; ++i) Form.DXTimerTimer();
    }

    TTempDir Dir;
    THeadlessHost Host;
    TForm1 Form;
};

TEST_F(Playthrough, OneLevelFromNewGameToVictory) {
    NewOneLevelGame();
    TGame& g = Game();
    ASSERT_EQ(g.State, gsPlaying);
    ASSERT_EQ(g.Cartridges, 7);

    Ticks(20);
    EXPECT_EQ(g.SightX, 15);  // waits until set off
    Form.FormKeyDown(VK_SPACE);
    EXPECT_TRUE(g.SightFlying);
    int frames = 0;
    while (!(g.SightOnTarget && g.SightOnCentre) && frames < 200) {
        Ticks(1);
        ++frames;
    }
    ASSERT_TRUE(g.SightOnCentre);
    EXPECT_EQ(frames, 95);  // the first frame within the centre, about 5 pixels short of it

    Form.FormKeyDown(VK_SPACE);  // fires
    EXPECT_EQ(g.TargetsHit, 1);
    EXPECT_EQ(g.Medals, 1);
    EXPECT_EQ(g.Misses, 0);
    EXPECT_EQ(g.PendingPoints, 350);
    EXPECT_EQ(g.Level.Targets[1].Type, ttExploding);

    // Ten frames of explosion, then the 15 transition frames.
    Ticks(10);
    EXPECT_FALSE(g.Level.Targets[1].Visible);
    EXPECT_EQ(g.State, gsLevelCleared);
    Ticks(14);
    EXPECT_EQ(g.State, gsLevelCleared);
    Ticks(1);
    ASSERT_EQ(g.State, gsVictory);

    // 350 for the hit, 1175 for the level, 11750 for the victory with 7 cartridges
    EXPECT_EQ(g.Points, 13275);
    EXPECT_EQ(g.PendingPoints, 0);
    const TScoreRec& r = g.LastResult;
    EXPECT_EQ(r.Points, 13275);
    EXPECT_EQ(r.TargetsHit, 1);
    EXPECT_EQ(r.Medals, 1);
    EXPECT_EQ(r.LevelNumber, 1);
    EXPECT_EQ(r.Misses, 0);
    EXPECT_EQ(r.Won, 1);
}

TEST_F(Playthrough, MissingUntilTheCartridgesRunOutLosesTheGame) {
    NewOneLevelGame();
    TGame& g = Game();
    for (int shot = 1; shot <= 8; ++shot) {
        Form.FormKeyDown(VK_SPACE);  // sets off
        Form.FormKeyDown(VK_SPACE);  // fires at the start: nothing there
        ASSERT_EQ(g.Misses, shot);
        ASSERT_EQ(g.State, gsPlaying);
        Ticks(1);
    }
    EXPECT_EQ(g.Cartridges, -1);  // the tick after the eighth miss ends the game
    EXPECT_EQ(g.State, gsGameOver);
    EXPECT_EQ(g.LastResult.Won, 0);
    EXPECT_EQ(g.LastResult.Misses, 8);
    EXPECT_EQ(Form.DXWaveList.PlayCount(3), 8);
}

TEST_F(Playthrough, ArrowKeysSetTheSightOffAndSteerIt) {
    NewOneLevelGame();
    TGame& g = Game();
    Form.FormKeyDown(VK_RIGHT);
    Form.FormKeyDown(VK_RIGHT);
    Form.FormKeyDown(VK_UP);
    EXPECT_TRUE(g.SightFlying);
    EXPECT_EQ(g.SightSpeedX, 3.0f);
    EXPECT_EQ(g.SightSpeedY, 2.0f);
    Form.FormKeyDown(VK_DOWN);
    Form.FormKeyDown('A');  // any other key changes nothing
    Ticks(1);
    EXPECT_EQ(g.SightX, 18);
    EXPECT_EQ(g.SightY, 488);
}

}  // namespace
