/*
 * Checks what one TGame::Tick does. Pending points are counted in every state, while bonus
 * countdowns, the time limit, the medal exchange and the ends of level and game belong to play
 * alone. StartPlaying sets up a level that neither clears nor fails by itself, and each test then
 * changes just the values it is about. Several tests also fix the order of the steps, because one
 * step can trigger another within the same tick.
 */
#include <gtest/gtest.h>

#include "common/media_table.h"
#include "support/case_print.h"
#include "support/headless_game.h"

namespace {

struct TCountCase {
    TDifficulty Difficulty;
    int32_t Pending;
    int32_t PointsAfterFirst;
    int32_t PendingAfterFirst;
    int32_t PointsAfterSecond;
};

void PrintTo(const TCountCase& c, std::ostream* out) {
    *out << DifficultyName(c.Difficulty) << ", " << c.Pending << " pending";
}

class PointCounting : public ::testing::TestWithParam<TCountCase> {};

TEST_P(PointCounting, CountsByDifficultyWithHalvesToEven) {
    const TCountCase& c = GetParam();
    THeadlessGame g;
    g->State = gsMenu;  // counting happens in every state
    g->Difficulty = c.Difficulty;
    g->PendingPoints = c.Pending;
    g->Tick();
    EXPECT_EQ(g->Points, c.PointsAfterFirst);
    EXPECT_EQ(g->PendingPoints, c.PendingAfterFirst);
    g->Tick();
    EXPECT_EQ(g->Points, c.PointsAfterSecond);
    EXPECT_EQ(g->PendingPoints, 0);
}

// With more than 75 pending, a tick takes 75 and pays 75, 40 or 110 by difficulty. A rest of 75 or
// less is paid at once: whole, halved or times one and a half. For dfSuper 3 gives 4.5, which
// becomes 4, and 5 gives 7.5, which becomes 8; for dfChildren 75 gives 37.
INSTANTIATE_TEST_SUITE_P(
    Table, PointCounting,
    ::testing::Values(TCountCase{dfNormal, 76, 75, 1, 76}, TCountCase{dfChildren, 76, 40, 1, 40},
                      TCountCase{dfSuper, 76, 110, 1, 112}, TCountCase{dfSuper, 3, 4, 0, 4},
                      TCountCase{dfSuper, 5, 8, 0, 8}, TCountCase{dfChildren, 75, 37, 0, 37}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(Tick, PlaysTheCountingSoundOnEveryTickWhilePointsArePending) {
    THeadlessGame g;
    g->State = gsRecords;
    g->PendingPoints = 200;
    for (int i = 0; i < 4; ++i) g->Tick();
    EXPECT_EQ(g.Sounds.PlayCount(kCountingSound), 3);  // 75 + 75 + 50, then nothing left
    EXPECT_EQ(g->Points, 200);
}

// A level in play with one target left that needs a hit, so the level does not end.
void StartPlaying(THeadlessGame& g) {
    g->State = gsPlaying;
    g->Cartridges = 5;
    g->Level.Targets[3].Visible = 1;
    g->Level.Targets[3].NeedHit = 1;
}

TEST(Tick, OutsidePlayOnlyPointsAreCounted) {
    THeadlessGame g;
    StartPlaying(g);
    // This must follow StartPlaying, which sets gsPlaying. In play each value below would change
    // within this tick: the timer would run, the limit would expire, seven medals would buy a
    // cartridge and -1 cartridges would lose the game.
    g->State = gsLevelCleared;
    g->BonusTimers[bnLight] = 10;
    g->Level.IsTime = 1;
    g->Level.TimeLimit = 1;
    g->MedalsForCartridge = 7;
    g->Cartridges = -1;
    g->Tick();
    EXPECT_EQ(g->BonusTimers[bnLight], 10);
    EXPECT_EQ(g->Level.TimeLimit, 1);
    EXPECT_EQ(g->MedalsForCartridge, 7);
    EXPECT_EQ(g->State, gsLevelCleared);
}

TEST(Tick, BonusCountdownsPauseSlotsOneFourFiveDuringTimeStop) {
    THeadlessGame g;
    StartPlaying(g);
    for (int i = 1; i <= 7; ++i) g->BonusTimers[i] = 100;
    g->Level.IsTime = 1;
    g->Level.TimeLimit = 500;
    g->Tick();
    // The time stop holds slots 1, 4 and 5 and the level's time limit, but its own slot 2 runs on,
    // or it would never end.
    const int32_t expected[8] = {0, 100, 99, 99, 100, 100, 99, 99};
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(g->BonusTimers[i], expected[i]) << "slot " << i;
    EXPECT_EQ(g->Level.TimeLimit, 500);

    // With the stop gone, the held values go on from where they stood, 100 to 99 and 500 to 499.
    g->BonusTimers[bnTimeStop] = 0;
    g->Tick();
    EXPECT_EQ(g->BonusTimers[bnLight], 99);
    EXPECT_EQ(g->BonusTimers[bnBigTargets], 99);
    EXPECT_EQ(g->BonusTimers[bnCrossShot], 99);
    EXPECT_EQ(g->Level.TimeLimit, 499);
}

TEST(Tick, TimeLimitPenaltyCostsThreeCartridgesAndRestartsAt1500) {
    THeadlessGame g;
    StartPlaying(g);
    g->Level.IsTime = 1;
    g->Level.TimeLimit = 2;
    g->Tick();
    EXPECT_EQ(g->Level.TimeLimit, 1);
    EXPECT_EQ(g->Cartridges, 5);
    // The limit falls from 1 to 0 here, which costs 5 - 3 = 2 cartridges, and the new limit is not
    // counted down in the same tick.
    g->Tick();
    EXPECT_EQ(g->Level.TimeLimit, 1500);
    EXPECT_EQ(g->Cartridges, 2);
    EXPECT_EQ(g.Sounds.PlayCount(kMissSound), 1);

    // With fewer than three cartridges left the same tick loses the game.
    g->Level.TimeLimit = 1;
    // The loss is judged after the penalty: 2 - 3 = -1 already ends the game in this tick.
    g->Tick();
    EXPECT_EQ(g->Cartridges, -1);
    EXPECT_EQ(g->State, gsGameOver);
}

TEST(Tick, TimeLimitAtZeroDuringTimeStopStillCosts) {
    THeadlessGame g;
    StartPlaying(g);
    g->Level.IsTime = 1;
    g->Level.TimeLimit = 0;
    // The stop holds the countdown but not the check for an expired limit.
    g->BonusTimers[bnTimeStop] = 5;
    g->Tick();
    EXPECT_EQ(g->Level.TimeLimit, 1500);
    EXPECT_EQ(g->Cartridges, 2);
}

TEST(Tick, LevelEndsWhenNoVisibleTargetNeedsAHit) {
    THeadlessGame g;
    StartPlaying(g);
    g->Tick();
    EXPECT_EQ(g->State, gsPlaying);
    g->Level.Targets[3].Visible = 0;
    g->Level.Targets[5].Visible = 1;  // visible but not needed
    g->Level.Targets[6].NeedHit = 1;  // needed but hidden
    // Targets 3 and 6 are needed but hidden and target 5 is visible but not needed, so no single
    // target has both flags.
    g->Tick();
    EXPECT_EQ(g->State, gsLevelCleared);
}

TEST(Tick, SevenMedalsBuyOneCartridgePerTick) {
    THeadlessGame g;
    StartPlaying(g);
    g->MedalsForCartridge = 14;
    g->Tick();
    EXPECT_EQ(g->MedalsForCartridge, 7);
    EXPECT_EQ(g->Cartridges, 6);
    // The 1000 is still whole because this tick's counting came before the exchange.
    EXPECT_EQ(g->PendingPoints, 1000);
    g->Tick();
    EXPECT_EQ(g->MedalsForCartridge, 0);
    EXPECT_EQ(g->Cartridges, 7);
}

TEST(Tick, GameIsLostBelowZeroNotAtZero) {
    THeadlessGame g;
    StartPlaying(g);
    g->Cartridges = 0;
    g->Tick();
    EXPECT_EQ(g->State, gsPlaying);
    g->Cartridges = -1;
    // More than the 75 one tick would take, so the zero below can only come from counting
    // everything at the end.
    g->PendingPoints = 100;
    g->Tick();
    EXPECT_EQ(g->State, gsGameOver);
    EXPECT_EQ(g->PendingPoints, 0);  // counted at once at the end of the game
}

TEST(Tick, LevelDoneAndCartridgesBelowZeroInOneTickEndsInDefeat) {
    THeadlessGame g;
    StartPlaying(g);
    g->Level.Targets[3].Visible = 0;
    // An even level would add a cartridge on clearing, and -1 + 1 = 0 is not yet a loss.
    g->LevelNumber = 1;  // odd: no cartridge for clearing
    g->Cartridges = -1;
    g->Tick();
    EXPECT_EQ(g->State, gsGameOver);
}

}  // namespace
