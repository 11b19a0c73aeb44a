/*
 * Checks how wind, edge magnetism, placed magnets and night act on the sight. Tests set the level
 * fields and the sight's position, then either call ApplyLevelEffects for one exact change of
 * speed or MoveSight for a whole motion step. A magnet may also fire the shot, which
 * ApplyLevelEffects reports by returning true. SightSpeedY counts upwards while Y on the field
 * counts downwards, so a pull towards the top raises the speed. The night tests instead draw over
 * a white surface and read pixels back.
 */
#include "gameplay/gameplay_fixture.h"
#include "support/case_print.h"

namespace {

// At normal difficulty the wind is divided by 50, so WindX 10 adds 0.2 a frame: 1 + 5 * 0.2 = 2
// after five frames, 8.8 after 39 and 9 after 40.
TEST_F(GameplayTest, WindOfTenReachesTheCapAfterFortyFrames) {
    g->Level.IsWind = 1;
    g->Level.WindX = 10.0f;
    g->SightFlying = 1;
    for (int frame = 0; frame < 5; ++frame) g->MoveSight();
    EXPECT_NEAR(g->SightSpeedX, 2.0f, 1e-5f);
    for (int frame = 5; frame < 39; ++frame) g->MoveSight();
    EXPECT_LT(g->SightSpeedX, 9.0f);
    g->MoveSight();
    EXPECT_NEAR(g->SightSpeedX, 9.0f, 1e-5f);
    g->MoveSight();
    // Exact here, because one more push would give 9.2 and the cap sets the speed to 9 itself. The
    // sums above carry float error and need a tolerance.
    EXPECT_EQ(g->SightSpeedX, 9.0f);
    EXPECT_EQ(g->SightSpeedY, 1.0f);
    EXPECT_EQ(g->Misses, 0);
}

// The speed loses 0.2 a frame, so it falls from 1 to 0 in five frames and then grows leftwards.
// Leaving the field counts as a miss, and the limit of 200 frames keeps a failure from looping for
// ever.
TEST_F(GameplayTest, ContraryWindTurnsTheSightBackAndOutOnTheLeft) {
    g->Level.IsWind = 1;
    g->Level.WindX = -10.0f;
    g->SightFlying = 1;
    int frames = 0;
    while (g->Misses == 0 && frames < 200) {
        g->MoveSight();
        ++frames;
    }
    EXPECT_EQ(g->Misses, 1);
    EXPECT_LT(g->ShotMarks[0].X, 10);
}

TEST_F(GameplayTest, WindOnlyPushesAFlyingSight) {
    g->Level.IsWind = 1;
    g->Level.WindX = 10.0f;
    g->Level.WindY = -35.0f;
    g->MoveSight();
    EXPECT_EQ(g->SightSpeedX, 1.0f);
    g->SightFlying = 1;
    g->Difficulty = dfSuper;  // divisor 30
    g->ApplyLevelEffects();
    EXPECT_FLOAT_EQ(g->SightSpeedX, 1.0f + 10.0f / 30.0f);
    EXPECT_FLOAT_EQ(g->SightSpeedY, 1.0f - 35.0f / 30.0f);
}

struct TEdgeCase {
    TDifficulty Difficulty;
    float Pull;
};

// Must stay in the namespace of its type: GoogleTest finds PrintTo by argument-dependent lookup
// and would otherwise print raw bytes.
void PrintTo(const TEdgeCase& c, std::ostream* out) { *out << DifficultyName(c.Difficulty); }

class MagneticEdges : public GameplayTest, public ::testing::WithParamInterface<TEdgeCase> {};

TEST_P(MagneticEdges, DrawTheSightTowardTheNearestEdges) {
    g->Difficulty = GetParam().Difficulty;
    g->Level.IsMagnet = 1;
    g->SightFlying = 1;
    const float e = GetParam().Pull;
    // The centre (375, 259) counts as the left and upper half.
    g->SightX = 375;
    g->SightY = 259;
    g->ApplyLevelEffects();
    EXPECT_FLOAT_EQ(g->SightSpeedX, 1.0f - e);
    EXPECT_FLOAT_EQ(g->SightSpeedY, 1.0f + e);
    // Pulls add up over calls, so the speeds go back to 1 before the lower right half is measured.
    g->SightSpeedX = g->SightSpeedY = 1.0f;
    g->SightX = 376;
    g->SightY = 260;
    g->ApplyLevelEffects();
    EXPECT_FLOAT_EQ(g->SightSpeedX, 1.0f + e);
    EXPECT_FLOAT_EQ(g->SightSpeedY, 1.0f - e);
}

INSTANTIATE_TEST_SUITE_P(ByDifficulty, MagneticEdges,
                         ::testing::Values(TEdgeCase{dfNormal, 0.05f}, TEdgeCase{dfChildren, 0.03f},
                                           TEdgeCase{dfSuper, 0.1f}));

// 44 * 44 = 1936 lies within the firing limit of 2024 for size 0, while 46 * 46 = 2116 in the next
// test does not. SightFlying is not set: unlike wind, magnets also act on a waiting sight.
TEST_F(GameplayTest, LargeMagnet44PixelsAboveTheWaitingSightFiresOnTheFirstFrame) {
    g->Cartridges = 5;
    PlaceMagnet(1, 15, 489 - 44);
    g->MoveSight();
    EXPECT_EQ(g->Misses, 1);
    EXPECT_EQ(g->Cartridges, 4);
}

TEST_F(GameplayTest, LargeMagnet46PixelsAboveOnlyPulls) {
    PlaceMagnet(1, 15, 489 - 46);
    g->MoveSight();
    EXPECT_EQ(g->Misses, 0);
    EXPECT_FLOAT_EQ(g->SightSpeedX, 0.9f);  // exactly in line: pulled left
    EXPECT_FLOAT_EQ(g->SightSpeedY, 1.1f);
    g->MoveSight();
    EXPECT_FLOAT_EQ(g->SightSpeedX, 0.8f);
    EXPECT_FLOAT_EQ(g->SightSpeedY, 1.2f);
}

struct TReachCase {
    uint8_t Size;
    // Both limits are inclusive. For size 0 they lie just below 100 * 100 and 45 * 45, so a magnet
    // exactly 45 pixels away pulls but does not fire.
    int PullsUpTo, FiresUpTo;  // whole squared distances
    float Pull;
};

void PrintTo(const TReachCase& c, std::ostream* out) { *out << "size " << int(c.Size); }

class MagnetReach : public GameplayTest, public ::testing::WithParamInterface<TReachCase> {};

// Every offset of a quarter around the sight, against the table of squared distances.
TEST_P(MagnetReach, FollowsTheSquaredDistanceTable) {
    const TReachCase c = GetParam();
    const int sx = 300, sy = 300;
    // Runs to 101 so that even the widest reach, 9999, is passed along each axis.
    for (int dx = 0; dx <= 101; ++dx) {
        for (int dy = 0; dy <= 101; ++dy) {
            // Clears the speeds left by the previous offset. It must come before the coordinates
            // are set, since it puts the sight back at its start.
            g->ResetSight();
            g->SightX = sx;
            g->SightY = sy;
            PlaceMagnet(1, sx + dx, sy - dy, c.Size);
            const int d = dx * dx + dy * dy;
            const bool fired = g->ApplyLevelEffects();
            ASSERT_EQ(fired, d <= c.FiresUpTo) << "D " << d;
            // The shot has reset the speeds, so there is no pull left to compare.
            if (fired) continue;
            const bool pulled = d <= c.PullsUpTo;
            // right of the sight: pulled right; above (or level with) it: pulled up
            ASSERT_FLOAT_EQ(g->SightSpeedX, pulled ? 1.0f + (dx > 0 ? c.Pull : -c.Pull) : 1.0f)
                << "D " << d;
            ASSERT_FLOAT_EQ(g->SightSpeedY, pulled ? 1.0f + c.Pull : 1.0f) << "D " << d;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BySize, MagnetReach,
                         ::testing::Values(TReachCase{0, 9999, 2024, 0.1f},
                                           TReachCase{1, 5775, 1169, 0.1f},
                                           TReachCase{2, 2499, 506, 0.1f}));

// Both magnets are 60 pixels away, squared 3600, which is in pulling range for sizes 0 and 1. The
// first pulls right and, being level, up; the second pulls down and, being in line, left, so the
// sum is 0. Hiding the second leaves the first one's pull alone.
TEST_F(GameplayTest, MagnetPullsDependOnDifficultyAndAddUp) {
    g->Difficulty = dfSuper;
    PlaceMagnet(1, 360, 300);
    PlaceMagnet(2, 300, 360, 1);
    g->SightX = 300;
    g->SightY = 300;
    g->ApplyLevelEffects();
    EXPECT_FLOAT_EQ(g->SightSpeedX, 1.0f + 0.18f - 0.18f);
    EXPECT_FLOAT_EQ(g->SightSpeedY, 1.0f + 0.18f - 0.18f);

    g->Difficulty = dfChildren;
    g->Level.Magnets[2].Visible = 0;
    g->SightSpeedX = g->SightSpeedY = 1.0f;
    g->ApplyLevelEffects();
    EXPECT_FLOAT_EQ(g->SightSpeedX, 1.06f);
    EXPECT_FLOAT_EQ(g->SightSpeedY, 1.06f);
}

TEST_F(GameplayTest, FiringMagnetStopsTheOtherMagnetsAndTheWind) {
    g->Level.IsWind = 1;
    // 50 / 50 would add a full 1.0 to the speed, so wind applied after the shot could not go
    // unnoticed.
    g->Level.WindX = 50.0f;
    g->SightFlying = 1;
    g->SightX = 300;
    g->SightY = 300;
    PlaceMagnet(1, 310, 300);  // fires
    PlaceMagnet(2, 360, 300);  // would pull
    EXPECT_TRUE(g->ApplyLevelEffects());
    EXPECT_EQ(g->Misses, 1);
    EXPECT_EQ(g->SightSpeedX, 1.0f);  // reset by the shot, nothing added after
    EXPECT_EQ(g->SightSpeedY, 1.0f);
}

TEST_F(GameplayTest, MagnetShotEndsTheMotionStepBeforeTheClamp) {
    g->SightX = 300;
    g->SightY = 300;
    PlaceMagnet(1, 305, 300, 2);
    g->MoveSight();
    EXPECT_EQ(g->Misses, 1);
    // The start column exactly: the step adds no movement after the shot has put the sight back.
    EXPECT_EQ(g->SightX, 15);
}

// The lit disc reaches 119 pixels from the sight; at 120 it is dark. The diagonal probe (384, 334)
// is 84 off on both axes, about 118.8 away, and so still lit. The field's corners show that the
// darkness covers all the rest.
TEST_F(GameplayTest, NightLeavesOnlyTheDiscAroundTheSight) {
    MakeNightMask(g.Images);
    g->Draw->Surface.Fill(clWhite);
    g->SightX = 300;
    g->SightY = 250;
    g->DrawNight();
    struct {
        int X, Y;
        bool Lit;
    } const probes[] = {{300, 250, true},  {419, 250, true},  {420, 250, false}, {181, 250, true},
                        {180, 250, false}, {179, 250, false}, {300, 131, true},  {300, 130, false},
                        {300, 369, true},  {300, 370, false}, {200, 150, false}, {384, 334, true},
                        {0, 0, false},     {749, 518, false}};
    for (const auto& p : probes)
        EXPECT_EQ(PixelAt(*g, p.X, p.Y), p.Lit ? clWhite : clBlack) << p.X << "," << p.Y;
}

TEST_F(GameplayTest, LightBonusKeepsTheNightAway) {
    MakeNightMask(g.Images);
    g->Draw->Surface.Fill(clWhite);
    g->BonusTimers[bnLight] = 1;
    g->DrawNight();
    EXPECT_EQ(PixelAt(*g, 0, 0), clWhite);
    // The first call left the surface white, so the black pixel below comes from the second call
    // alone.
    g->BonusTimers[bnLight] = 0;
    g->DrawNight();
    EXPECT_EQ(PixelAt(*g, 0, 0), clBlack);
}

}  // namespace
