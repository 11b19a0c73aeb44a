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

// What play leaves to be seen: the rules' state that a pause must leave as it was.
struct TPlayState {
    int32_t SightX, SightY, Points, Pending, Cartridges, Phase;
    int32_t Chance;
    bool operator==(const TPlayState&) const = default;
};

TPlayState PlayState(TGame& g) {
    const int32_t chance = RandomInt(1 << 30);
    return {g.SightX, g.SightY, g.Points, g.PendingPoints, g.Cartridges, g.Level.Targets[1].Phase1,
            chance};
}

TEST_F(Playthrough, EscAndPPauseOverTheFrozenFieldAndNothingOfPlayMoves) {
    for (uint16_t key : {VK_ESCAPE, VK_P}) {
        NewOneLevelGame();
        TGame& g = Game();
        Form.FormKeyDown(VK_SPACE);  // the sight flies
        Ticks(10);
        g.PendingPoints = 300;  // points still being counted
        Form.FormKeyDown(key);
        ASSERT_TRUE(g.Paused) << key;
        RandomSeed(7);
        const TPlayState before = PlayState(g);
        RandomSeed(7);
        const std::vector<TColor> field = Form.DXDraw.Surface.Pixels();
        Ticks(40);
        Form.FormKeyDown(VK_SPACE, true);  // a held key neither fires nor leaves the pause
        Form.FormKeyDown(key, true);
        EXPECT_TRUE(g.Paused);
        EXPECT_EQ(PlayState(g), before) << "the pause let play move on";
        EXPECT_NE(Form.DXDraw.Surface.Pixels(), field) << "no pause screen shown";
        Form.FormKeyDown(key);  // the same key continues
        EXPECT_FALSE(g.Paused);
        EXPECT_EQ(g.State, gsPlaying);
        Ticks(1);
        EXPECT_NE(g.SightX, before.SightX);  // play goes on from where it stood
    }
}

TEST_F(Playthrough, EndingTheGameFromThePauseIsALostGameAtThatPoint) {
    NewOneLevelGame();
    TGame& g = Game();
    Form.FormKeyDown(VK_SPACE);
    Ticks(3);
    Form.FormKeyDown(VK_ESCAPE);
    Form.FormKeyDown(VK_DOWN);  // "End the game"
    EXPECT_EQ(g.PauseChoice, kPauseEnd);
    Form.FormKeyDown(VK_RETURN);  // Enter as the window delivers it: the key, then its character
    Form.FormKeyPress(13);
    EXPECT_FALSE(g.Paused);
    EXPECT_EQ(g.State, gsGameOver) << "the same Enter went on past the game-over screen";
    EXPECT_EQ(g.LastResult.Won, 0);
    EXPECT_EQ(g.LastResult.LevelNumber, 1);
    Form.FormKeyDown(VK_SPACE);  // on as from any lost game: the name entry or the records
    EXPECT_TRUE(g.State == gsNameEntry || g.State == gsRecords);
}

TEST_F(Playthrough, FocusLossShowsThePauseAndTheGameWaitsForThePlayer) {
    NewOneLevelGame();
    TGame& g = Game();
    Form.DXTimer.SetEnabled(true);
    Form.FormKeyDown(VK_SPACE);
    Ticks(5);
    const uint64_t flips = Form.DXDraw.FlipCount();
    Form.Poll(1000, false);  // the window is away
    EXPECT_TRUE(g.Paused);
    EXPECT_EQ(Form.DXDraw.FlipCount(), flips + 1);  // the pause screen is shown at once
    const int32_t x = g.SightX;
    for (uint64_t t = 1025; t < 1500; t += 25) Form.Poll(t, true);  // back, but still paused
    EXPECT_TRUE(g.Paused);
    EXPECT_EQ(g.SightX, x);
    Form.FormKeyDown(VK_RETURN);  // "Continue"
    Form.FormKeyPress(13);
    EXPECT_FALSE(g.Paused);
    EXPECT_EQ(g.State, gsPlaying);
}

}  // namespace
