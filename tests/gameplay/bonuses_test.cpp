/*
 * Checks what GrantBonus does. Timed bonuses load their slot of BonusTimers with a duration set by
 * the difficulty, instant ones act at once and keep their slot at 30 for the icon, and bnRandom
 * draws another bonus by weight. Some tests go on through ScoreHit or Tick to show how a bonus
 * ends the level or holds the other countdowns.
 */
#include <map>

#include "gameplay/gameplay_fixture.h"
#include "support/case_print.h"

namespace {

struct TDurationCase {
    TDifficulty Difficulty;
    int32_t Ticks;
};

void PrintTo(const TDurationCase& c, std::ostream* out) { *out << DifficultyName(c.Difficulty); }

class TimedBonus : public GameplayTest, public ::testing::WithParamInterface<TDurationCase> {};

TEST_P(TimedBonus, RunsForTheDifficultysDuration) {
    g->Difficulty = GetParam().Difficulty;
    for (uint8_t b : {bnLight, bnTimeStop, bnBigTargets, bnCrossShot}) {
        // Each grant adds its own 100 points, which would otherwise pile up over the loop.
        g->PendingPoints = 0;
        g->GrantBonus(b);
        EXPECT_EQ(g->BonusTimers[b], GetParam().Ticks) << int(b);
        EXPECT_EQ(g->PendingPoints, 100);
    }
}

INSTANTIATE_TEST_SUITE_P(ByDifficulty, TimedBonus,
                         ::testing::Values(TDurationCase{dfNormal, 800},
                                           TDurationCase{dfChildren, 1200},
                                           TDurationCase{dfSuper, 500}));

TEST_F(GameplayTest, RegrantedBonusStartsAgainAtItsFullDuration) {
    g->BonusTimers[bnLight] = 10;
    g->GrantBonus(bnLight);
    // The new duration replaces the 10 ticks left and is not added to them.
    EXPECT_EQ(g->BonusTimers[bnLight], 800);
}

TEST_F(GameplayTest, InstantBonusesActAtOnceAndShowTheirIconFor30Ticks) {
    g->Cartridges = 2;
    g->GrantBonus(bnCartridges);
    EXPECT_EQ(g->Cartridges, 5);
    EXPECT_EQ(g->PendingPoints, 100);
    EXPECT_EQ(g->BonusTimers[bnCartridges], 30);

    g->PendingPoints = 0;
    g->GrantBonus(bnPoints);
    // This is the whole gain, with no further 100 on top.
    EXPECT_EQ(g->PendingPoints, 2500);
    EXPECT_EQ(g->BonusTimers[bnPoints], 30);

    g->PendingPoints = 0;
    g->GrantBonus(bnNone);
    EXPECT_EQ(g->PendingPoints, 100);
    EXPECT_EQ(g->Cartridges, 5);
}

TEST_F(GameplayTest, LevelEndBonusEndsTheLevelWhileTargetsRemain) {
    g->State = gsPlaying;
    // An odd level gives no cartridge for clearing, so the level end is reckoned on 3 cartridges.
    g->LevelNumber = 1;
    g->Cartridges = 3;
    Place(1, 300, 300);
    TTargetRec& bonus = Place(2, 500, 300);
    bonus.IsBonus = 1;
    bonus.BonusNumber = bnLevelEnd;
    g->ScoreHit(2, false);
    EXPECT_EQ(g->State, gsLevelCleared);
    EXPECT_EQ(g->BonusTimers[bnLevelEnd], 30);
    // the hit, the bonus and the level end: 250 + 100 + (3 * 25 + 1000)
    EXPECT_EQ(g->PendingPoints, 1425);
    EXPECT_TRUE(g->Level.Targets[1].Visible);
}

TEST_F(GameplayTest, TwoLevelEndBonusesInOneShotClearTheLevelOnce) {
    g->State = gsPlaying;
    g->LevelNumber = 2;
    g->Cartridges = 3;
    g->GrantBonus(bnLevelEnd);
    g->GrantBonus(bnLevelEnd);
    EXPECT_EQ(g->Cartridges, 4);
    // Both grants pay 100, but the level is cleared once. Level 2 is even, so its cartridge comes
    // first, 3 + 1 = 4, and the clearing pays 4 * 25 + 1000 = 1100.
    EXPECT_EQ(g->PendingPoints, 200 + 1100);
}

TEST_F(GameplayTest, RandomBonusFollowsTheWeightingString) {
    constexpr int kDraws = 24000;
    std::map<int, int> seen;
    g->State = gsPlaying;
    for (int i = 0; i < kDraws; ++i) {
        // Emptied before each draw, so that a slot above 0 can only come from this draw. The state
        // is set back as well, since a drawn level end leaves gsLevelCleared.
        for (auto& slot : g->BonusTimers) slot = 0;
        g->State = gsPlaying;
        g->GrantBonus(bnRandom);
        for (int b = 1; b <= kBonusSlots; ++b)
            if (g->BonusTimers[b] > 0) ++seen[b];
    }
    EXPECT_EQ(seen[bnLight], 0);
    // weights 3, 2, 5, 5, 8, 1 out of 24
    const std::map<int, int> weight{{2, 3}, {3, 2}, {4, 5}, {5, 5}, {6, 8}, {7, 1}};
    int total = 0;
    for (auto [b, w] : weight) {
        // The tolerance is 288 draws, about four standard deviations for the heaviest weight (8 of
        // 24, deviation about 73).
        EXPECT_NEAR(seen[b], kDraws * w / 24.0, kDraws * 0.012) << b;
        total += seen[b];
    }
    // Equal only if each draw filled exactly one of the weighted slots.
    EXPECT_EQ(total, kDraws);
}

TEST_F(GameplayTest, TimeStopStretchesOtherBonusesButRunsItsOwnFullDuration) {
    g->State = gsPlaying;
    Place(1, 300, 300);  // keeps the level going
    g->BonusTimers[bnLight] = 300;
    g->BonusTimers[bnCartridges] = 30;
    g->GrantBonus(bnTimeStop);
    for (int tick = 0; tick < 799; ++tick) g->Tick();
    EXPECT_EQ(g->BonusTimers[bnTimeStop], 1);
    EXPECT_EQ(g->BonusTimers[bnCartridges], 0);
    // The tick that brings the stop to 0 still holds the light bonus, so the pause lasts all 800
    // ticks and the light loses its first tick on the next one.
    g->Tick();
    EXPECT_EQ(g->BonusTimers[bnTimeStop], 0);
    EXPECT_EQ(g->BonusTimers[bnLight], 300);
    g->Tick();
    EXPECT_EQ(g->BonusTimers[bnLight], 299);
}

}  // namespace
