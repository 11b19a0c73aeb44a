/*
 * Runs the sight inside a whole headless game: how it moves, steers, fires, scores and is drawn.
 * The tests write the game's state directly, take one or a few steps, and read back positions,
 * counters, sounds or pixels. Moving also looks for a target under the sight and stores the
 * answer, which firing and drawing then use, so a test that places a target under the sight calls
 * MoveSight before either of them. Tables of cases cover speeds, key presses, borders, points and
 * bonus rates.
 */
#include "common/media_table.h"
#include "gameplay/gameplay_fixture.h"
#include "support/case_print.h"

namespace {

// The first MoveSight comes while the sight waits and must change nothing; the same call after
// SightFlying is set moves it by its speeds of 1, right to 16 and up to 488.
TEST_F(GameplayTest, SightWaitsAtTheStartUntilSetOff) {
    EXPECT_EQ(g->SightX, 15);
    EXPECT_EQ(g->SightY, 489);
    EXPECT_EQ(g->SightSpeedX, 1.0f);
    EXPECT_EQ(g->SightSpeedY, 1.0f);
    g->MoveSight();
    EXPECT_EQ(g->SightX, 15);
    EXPECT_EQ(g->SightY, 489);
    g->SightFlying = 1;
    g->MoveSight();
    EXPECT_EQ(g->SightX, 16);
    EXPECT_EQ(g->SightY, 488);
}

// DX and DY are screen offsets, and screen Y grows downward, so DY has the opposite sign to
// SpeedY.
struct TMoveCase {
    float SpeedX, SpeedY;
    int DX, DY;
};

void PrintTo(const TMoveCase& c, std::ostream* out) {
    *out << "speeds " << c.SpeedX << ", " << c.SpeedY;
}

// GameplayTest is already a GoogleTest fixture, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class SightMotion : public GameplayTest, public ::testing::WithParamInterface<TMoveCase> {};

// The fraction of a speed is dropped toward zero; a vertical speed counts upward.
TEST_P(SightMotion, MovesByTheTruncatedSpeeds) {
    // Far enough from the borders that the largest step, 9 pixels, cannot make the sight fire and
    // jump back to the start.
    g->SightX = 300;
    g->SightY = 300;
    g->SightSpeedX = GetParam().SpeedX;
    g->SightSpeedY = GetParam().SpeedY;
    g->SightFlying = 1;
    g->MoveSight();
    EXPECT_EQ(g->SightX, 300 + GetParam().DX);
    EXPECT_EQ(g->SightY, 300 + GetParam().DY);
}

// -2.7 is cut to -2, not rounded down to -3, and as a downward speed it adds 2 to Y.
INSTANTIATE_TEST_SUITE_P(Speeds, SightMotion,
                         ::testing::Values(TMoveCase{1.0f, 1.0f, 1, -1},
                                           TMoveCase{1.9f, 1.9f, 1, -1},
                                           TMoveCase{0.9f, 0.9f, 0, 0},
                                           TMoveCase{-1.5f, -2.7f, -1, 2},
                                           TMoveCase{9.0f, -9.0f, 9, 9}));

// Like one press from Start, but repeated Presses times, so that running into a limit again and
// again is covered too.
struct TSteerCase {
    TDifficulty Difficulty;
    bool Mirror;
    float Start;
    int Direction;
    int Presses;
    float Expected;
};

void PrintTo(const TSteerCase& c, std::ostream* out) {
    *out << DifficultyName(c.Difficulty) << (c.Mirror ? ", mirrored" : "") << ", from " << c.Start
         << (c.Direction > 0 ? ", faster " : ", slower ") << c.Presses << " times";
}

class Steering : public GameplayTest, public ::testing::WithParamInterface<TSteerCase> {};

// Presses on one axis must leave the other speed exactly as it was, hence the plain comparison for
// the untouched one.
TEST_P(Steering, KeepsEachSpeedBetweenTheFloorAndNine) {
    const TSteerCase c = GetParam();
    g->Difficulty = c.Difficulty;
    g->Level.IsMirror = c.Mirror;
    g->SightSpeedX = g->SightSpeedY = c.Start;
    for (int i = 0; i < c.Presses; ++i) g->Steer(c.Direction, 0);
    EXPECT_FLOAT_EQ(g->SightSpeedX, c.Expected);
    EXPECT_EQ(g->SightSpeedY, c.Start);
    // Puts the horizontal speed back, so the second round can show that vertical presses do not
    // touch it.
    g->SightSpeedX = c.Start;
    for (int i = 0; i < c.Presses; ++i) g->Steer(0, c.Direction);
    EXPECT_FLOAT_EQ(g->SightSpeedY, c.Expected);
    EXPECT_EQ(g->SightSpeedX, c.Start);
}

// Eight presses take 1 to 9 and twelve still end at 9. On children, three slower presses from 1
// stay at 0 after the first. A slower press at -2 changes nothing, while a faster one gives -1
// without jumping to the floor.
INSTANTIATE_TEST_SUITE_P(
    ByDifficultyAndMirror, Steering,
    ::testing::Values(TSteerCase{dfNormal, false, 1.0f, 1, 8, 9.0f},
                      TSteerCase{dfNormal, false, 1.0f, 1, 12, 9.0f},
                      TSteerCase{dfNormal, false, 8.5f, 1, 1, 9.0f},
                      TSteerCase{dfNormal, false, 1.0f, -1, 1, 1.0f},
                      TSteerCase{dfSuper, false, 1.0f, -1, 1, 1.0f},
                      TSteerCase{dfChildren, false, 1.0f, -1, 1, 0.0f},
                      TSteerCase{dfChildren, false, 1.0f, -1, 3, 0.0f},
                      TSteerCase{dfNormal, false, 5.0f, -1, 2, 3.0f},
                      TSteerCase{dfNormal, false, 1.5f, -1, 1, 1.0f},
                      TSteerCase{dfChildren, false, 0.5f, -1, 1, 0.0f},
                      // a speed pushed below the floor by the effects is left alone
                      TSteerCase{dfNormal, false, 0.5f, -1, 1, 0.5f},
                      TSteerCase{dfChildren, false, -2.0f, -1, 1, -2.0f},
                      TSteerCase{dfNormal, false, -2.0f, 1, 1, -1.0f},
                      // mirrored: Right and Up slow down, Left and Down speed up
                      TSteerCase{dfNormal, true, 5.0f, 1, 1, 4.0f},
                      TSteerCase{dfNormal, true, 5.0f, -1, 1, 6.0f},
                      TSteerCase{dfNormal, true, 1.0f, 1, 1, 1.0f},
                      TSteerCase{dfChildren, true, 1.0f, 1, 1, 0.0f}));

// 3.5 lies between the limits, so a stray change of a step either way would show.
TEST_F(GameplayTest, OtherKeysChangeNothing) {
    g->SightSpeedX = 3.5f;
    g->Steer(0, 0);
    EXPECT_EQ(g->SightSpeedX, 3.5f);
    EXPECT_EQ(g->SightSpeedY, 1.0f);
}

// The sight moves from 740 to 741, one past the last column inside, and fires in that same call.
// The vertical speed is 0 so that the right border alone is crossed.
TEST_F(GameplayTest, SightLeavingTheFieldFiresThereAndAMissCostsACartridge) {
    g->Cartridges = 5;
    g->SightX = 740;
    g->SightY = 300;
    g->SightFlying = 1;
    g->SightSpeedY = 0.0f;
    g->MoveSight();
    // The mark is what still tells where the shot fell, because the sight itself is already back
    // at the start.
    EXPECT_EQ(g->ShotMarks[0].X, 741);
    EXPECT_EQ(g->ShotMarks[0].Age, 0);
    EXPECT_EQ(g->Cartridges, 4);
    EXPECT_EQ(g->Misses, 1);
    EXPECT_EQ(g.Sounds.PlayCount(kMissSound), 1);
    EXPECT_EQ(g->SightX, 15);  // back at the start, waiting
    EXPECT_FALSE(g->SightFlying);
}

struct TEdgeCase {
    int X, Y;
    bool Fires;
};

void PrintTo(const TEdgeCase& c, std::ostream* out) { *out << "(" << c.X << ", " << c.Y << ")"; }

class FieldEdges : public GameplayTest, public ::testing::WithParamInterface<TEdgeCase> {};

// With no target placed, a shot counts as a miss, so Misses tells whether the sight fired.
TEST_P(FieldEdges, FireWithinTenPixelsOfTheBorder) {
    g->SightX = GetParam().X;
    g->SightY = GetParam().Y;
    g->MoveSight();  // waiting: tests the edges without moving
    EXPECT_EQ(g->Misses, GetParam().Fires ? 1 : 0);
}

// Pairs of the last coordinate inside and the first outside: 10 to 740 across and 10 to 509 down
// do not fire.
INSTANTIATE_TEST_SUITE_P(Borders, FieldEdges,
                         ::testing::Values(TEdgeCase{740, 300, false}, TEdgeCase{741, 300, true},
                                           TEdgeCase{10, 300, false}, TEdgeCase{9, 300, true},
                                           TEdgeCase{300, 10, false}, TEdgeCase{300, 9, true},
                                           TEdgeCase{300, 509, false}, TEdgeCase{300, 510, true}));

TEST_F(GameplayTest, ShotScoresTheTargetFoundByTheLastMotionStep) {
    g->Cartridges = 5;
    Place(1, 300, 300, ttPlain, 1);
    g->SightX = 300;
    g->SightY = 310;  // D = 100: inside, not the centre
    // The sight is not flying, so this leaves it in place but still stores which target lies under
    // it.
    g->MoveSight();
    EXPECT_TRUE(g->SightOnTarget);
    EXPECT_EQ(g->SightTarget, 1);
    g->Level.Targets[1].X = 600;  // moved since: the stored result still counts
    g->Fire();
    EXPECT_EQ(g->Level.Targets[1].Type, ttExploding);
    EXPECT_EQ(g->Level.Targets[1].Phase1, 0);
    EXPECT_EQ(g->PendingPoints, 300);
    EXPECT_EQ(g->TargetsHit, 1);
    EXPECT_EQ(g->Medals, 0);
    EXPECT_EQ(g->Cartridges, 5);
    EXPECT_EQ(g->Misses, 0);
    EXPECT_EQ(g.Sounds.PlayCount(kHitSound), 1);
    EXPECT_EQ(g.Sounds.PlayCount(kMissSound), 0);
}

// Points expected for one hit, given the target's own size, whether the centre was hit, and
// whether the big targets bonus runs.
struct TPointsCase {
    uint8_t Size;
    bool Centre;
    bool Big;
    int32_t Points;
};

void PrintTo(const TPointsCase& c, std::ostream* out) {
    *out << "size " << int(c.Size) << (c.Centre ? ", centre" : ", ring")
         << (c.Big ? ", big targets" : "");
}

class HitPoints : public GameplayTest, public ::testing::WithParamInterface<TPointsCase> {};

// ScoreHit is called directly and told whether the centre was hit, so no aiming is involved.
TEST_P(HitPoints, DependOnSizeCentreAndBigTargets) {
    const TPointsCase c = GetParam();
    Place(1, 300, 300, ttPlain, c.Size);
    if (c.Big) g->BonusTimers[bnBigTargets] = 100;
    g->ScoreHit(1, c.Centre);
    EXPECT_EQ(g->PendingPoints, c.Points);
    EXPECT_EQ(g->Medals, c.Centre ? 1 : 0);
    EXPECT_EQ(g->MedalsForCartridge, c.Centre ? 1 : 0);
}

// A ring hit gives 250 plus 50 for each step of size, and the centre adds 100: size 2 gives 350 +
// 100 = 450. With big targets the size counts as 0, so the same hit gives 250 + 100 = 350.
INSTANTIATE_TEST_SUITE_P(
    Table, HitPoints,
    ::testing::Values(TPointsCase{0, false, false, 250}, TPointsCase{1, false, false, 300},
                      TPointsCase{2, false, false, 350}, TPointsCase{0, true, false, 350},
                      TPointsCase{1, true, false, 400}, TPointsCase{2, true, false, 450},
                      TPointsCase{2, true, true, 350}, TPointsCase{1, false, true, 250}));

TEST_F(GameplayTest, CrossShotScoresAtSeventyFivePixelsWithoutCostingACartridge) {
    g->Cartridges = 5;
    g->BonusTimers[bnCrossShot] = 100;
    Place(1, 375, 300);
    g->SightX = 300;
    g->SightY = 300;
    g->MoveSight();
    // The stored result covers the main point alone; the target under the right cross point is
    // found when the shot is fired.
    EXPECT_FALSE(g->SightOnTarget);
    g->Fire();
    EXPECT_EQ(g->Level.Targets[1].Type, ttExploding);
    EXPECT_EQ(g->PendingPoints, 350);  // the +75 point lies on the centre
    EXPECT_EQ(g->Cartridges, 5);
    EXPECT_EQ(g->Misses, 0);
    // One mark for the main point and four for the cross, with the right one at index 1 and the
    // upper one, 300 - 75 = 225, at index 4.
    EXPECT_EQ(MarksInUse(), 5);
    EXPECT_EQ(g->ShotMarks[1].X, 375);
    EXPECT_EQ(g->ShotMarks[4].Y, 225);
}

TEST_F(GameplayTest, CrossShotScoresTheMainPointAndEveryCrossPoint) {
    g->BonusTimers[bnCrossShot] = 100;
    Place(1, 300, 300);
    Place(2, 300, 375);
    Place(3, 225, 300).Type = ttExploding;  // cannot be hit again
    g->SightX = 300;
    g->SightY = 300;
    g->MoveSight();
    g->Fire();
    // The main point and the lower cross point score; the left one falls on a target that is
    // already exploding and adds nothing.
    EXPECT_EQ(g->TargetsHit, 2);
    EXPECT_EQ(g->Level.Targets[2].Type, ttExploding);
    EXPECT_EQ(g->Misses, 0);
}

// Five points miss here, yet the shot as a whole takes one cartridge and counts one miss.
TEST_F(GameplayTest, CrossShotThatMissesEverywhereCostsOneCartridge) {
    g->Cartridges = 5;
    g->BonusTimers[bnCrossShot] = 100;
    g->SightX = 300;
    g->SightY = 300;
    g->Fire();
    EXPECT_EQ(g->Cartridges, 4);
    EXPECT_EQ(g->Misses, 1);
}

// Low and High bound the share of hits that may grant the bonus.
struct TChanceCase {
    uint8_t IsBonus;
    double Low, High;
};

void PrintTo(const TChanceCase& c, std::ostream* out) { *out << "bonus kind " << int(c.IsBonus); }

class BonusChance : public GameplayTest, public ::testing::WithParamInterface<TChanceCase> {};

TEST_P(BonusChance, GrantsAtItsRate) {
    constexpr int kHits = 4000;
    int granted = 0;
    for (int i = 0; i < kHits; ++i) {
        // Placed anew for every hit, since scoring turns the target into an exploding one.
        TTargetRec& t = Place(1, 300, 300, ttPlain, 0);
        t.IsBonus = GetParam().IsBonus;
        t.BonusNumber = bnNone;  // a grant adds 100 points and nothing else
        g->PendingPoints = 0;
        g->ScoreHit(1, false);
        // A ring hit on size 0 gives 250, so 350 means the bonus added its 100.
        granted += g->PendingPoints == 350;
    }
    EXPECT_GE(granted, GetParam().Low * kHits);
    EXPECT_LE(granted, GetParam().High * kHits);
}

// Kinds 0 and 1 must be exact, 0 and 4000 grants. The other two are random, so they get a margin:
// kind 2 may grant 1840 to 2160 times and kind 3 680 to 920, wide enough that chance hardly ever
// fails the test.
INSTANTIATE_TEST_SUITE_P(Rates, BonusChance,
                         ::testing::Values(TChanceCase{0, 0.0, 0.0}, TChanceCase{1, 1.0, 1.0},
                                           TChanceCase{2, 0.46, 0.54}, TChanceCase{3, 0.17, 0.23}));

// The pixel of sight picture k's top-left corner when centred on (x, y).
bool SightDrawnAt(THeadlessGame& g, int k, int x, int y) {
    // One pixel stands for the whole picture, which works as long as the corner colours of the two
    // sight pictures differ from each other and from the background.
    const TColor corner = g.Images.Items[k].Surface.GetPixel(0, 0);
    return PixelAt(*g, x - 16, y - 16) == corner;
}

TEST_F(GameplayTest, SightPictureShowsWhetherAShotWouldHit) {
    g->SightX = 300;
    g->SightY = 300;
    g->DrawSights();
    EXPECT_TRUE(SightDrawnAt(g, kSightPicture, 300, 300));

    Place(1, 300, 300);
    g->MoveSight();
    // Wipes the first drawing, so the pixels checked next can come from the second one alone.
    g->Draw->Surface.Fill(clBlack);
    g->DrawSights();
    EXPECT_TRUE(SightDrawnAt(g, kSightOnTargetPicture, 300, 300));
    // Without the cross shot bonus there must be no sight 75 pixels to the right.
    EXPECT_FALSE(SightDrawnAt(g, kSightPicture, 375, 300));
}

TEST_F(GameplayTest, CrossShotShowsFourMoreSights) {
    // One remaining frame on the timer is enough for the cross to be shown.
    g->BonusTimers[bnCrossShot] = 1;
    Place(1, 300, 225);  // under the upper cross point
    g->SightX = 300;
    g->SightY = 300;
    // No MoveSight comes before this, so the on-target picture at the upper point does not depend
    // on the result stored for the main point.
    g->DrawSights();
    EXPECT_TRUE(SightDrawnAt(g, kSightPicture, 300, 300));
    EXPECT_TRUE(SightDrawnAt(g, kSightPicture, 375, 300));
    EXPECT_TRUE(SightDrawnAt(g, kSightPicture, 225, 300));
    EXPECT_TRUE(SightDrawnAt(g, kSightPicture, 300, 375));
    EXPECT_TRUE(SightDrawnAt(g, kSightOnTargetPicture, 300, 225));
}

}  // namespace
