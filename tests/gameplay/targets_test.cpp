#include <climits>
#include <vector>

#include "gameplay/gameplay_fixture.h"
#include "platform/rounding.h"
#include "support/case_print.h"

namespace {

constexpr int kX = 200, kY = 200;
// Target picture 2 is 32 x 46; its middle pixel lies 23 rows above the target's point, clear
// of the largest disc.
constexpr int kPictureSpotY = kY - 23;

// What one drawn target shows: the disc frame at its point (-1: none) and, at the picture's
// middle, the picture (kPicture), own frame k, or nothing (kNothing).
constexpr int kPicture = -2, kNothing = -1, kAny = -3;

struct TFrameCase {
    uint8_t Type;
    uint8_t Size;
    int32_t Phase;
    int Disc;     // disc frame expected at the point, -1 for none
    int Picture;  // kPicture, kNothing or an own frame
};

void PrintTo(const TFrameCase& c, std::ostream* out) {
    *out << "type " << int(c.Type) << ", size " << int(c.Size) << ", phase " << c.Phase;
}

class TargetFrames : public GameplayTest, public ::testing::WithParamInterface<TFrameCase> {};

TEST_P(TargetFrames, ChoosesTheLayersOfItsPhase) {
    const TFrameCase c = GetParam();
    TTargetRec& t = Place(1, kX, kY, c.Type, c.Size);
    t.Phase1 = c.Phase;
    FillOwnFrames(*g, 1);
    g->DrawTarget(1);

    const int discType = c.Type == ttExploding ? int(ttDissolving) : c.Type;
    const TColor disc = PixelAt(*g, kX, kY);
    if (c.Disc >= 0) {
        EXPECT_EQ(disc, DiscMarker(c.Size, discType, c.Disc));
    } else if (c.Type != ttExploding) {
        EXPECT_EQ(disc, clBlack);
    }

    const TColor spot = PixelAt(*g, kX, kPictureSpotY);
    if (c.Picture == kAny)
        return;
    else if (c.Picture == kPicture)
        EXPECT_EQ(spot, PictureMarker(2));
    else if (c.Picture == kNothing)
        EXPECT_EQ(spot, clBlack);
    else
        EXPECT_EQ(spot, OwnMarker(1, c.Picture));
}

INSTANTIATE_TEST_SUITE_P(
    ByTypeAndPhase, TargetFrames,
    ::testing::Values(
        TFrameCase{ttPlain, 0, 0, 0, kPicture}, TFrameCase{ttRing, 1, 0, 0, kPicture},
        TFrameCase{ttPictureOnly, 0, 0, -1, kPicture},
        // Glint: frame c/2 + p while inside the set, else the resting frame.
        TFrameCase{ttGlint, 0, 0, 7, kPicture}, TFrameCase{ttGlint, 0, -6, 1, kPicture},
        TFrameCase{ttGlint, 0, -7, 0, kPicture}, TFrameCase{ttGlint, 0, 6, 13, kPicture},
        TFrameCase{ttGlint, 0, 7, 0, kPicture}, TFrameCase{ttGlint, 2, 0, 3, kPicture},
        TFrameCase{ttGlint, 1, -19, 0, kPicture}, TFrameCase{ttGlint, 1, 20, 0, kPicture},
        // Fading: shown, fading out, hidden, fading in.
        TFrameCase{ttFading, 0, 0, 0, kPicture}, TFrameCase{ttFading, 0, 25, 0, kPicture},
        TFrameCase{ttFading, 0, 26, 2, 1}, TFrameCase{ttFading, 0, 34, 10, 9},
        TFrameCase{ttFading, 0, 35, -1, kNothing}, TFrameCase{ttFading, 0, 60, -1, kNothing},
        TFrameCase{ttFading, 0, 61, 10, 9}, TFrameCase{ttFading, 0, 69, 2, 1},
        // Dissolving: own frame and disc frame k, k running up to 19 and back.
        TFrameCase{ttDissolving, 0, 0, 0, 0}, TFrameCase{ttDissolving, 0, 19, 19, 19},
        TFrameCase{ttDissolving, 0, 20, 19, 19}, TFrameCase{ttDissolving, 2, 38, 1, 1},
        TFrameCase{ttColourCycle, 0, 0, 0, kPicture},
        TFrameCase{ttColourCycle, 1, 47, 47, kPicture},
        // Explosion: disc frame p of the dissolving set under the turning picture.
        TFrameCase{ttExploding, 0, 0, 0, kAny}, TFrameCase{ttExploding, 2, 9, 9, kAny}));

// Phases that a level text may give outside a type's cycle. The glint rests, a fading target
// below 0 is shown whole and at 70 starts to fade in, a colour phase past the set has no disc.
INSTANTIATE_TEST_SUITE_P(OutsideTheCycle, TargetFrames,
                         ::testing::Values(TFrameCase{ttGlint, 0, 40, 0, kPicture},
                                           TFrameCase{ttGlint, 0, -20, 0, kPicture},
                                           TFrameCase{ttGlint, 0, INT_MAX, 0, kPicture},
                                           TFrameCase{ttGlint, 0, INT_MIN, 0, kPicture},
                                           TFrameCase{ttFading, 0, -1, 0, kPicture},
                                           TFrameCase{ttFading, 0, -25, 0, kPicture},
                                           TFrameCase{ttFading, 0, INT_MIN, 0, kPicture},
                                           TFrameCase{ttFading, 0, 70, 1, 0},
                                           TFrameCase{ttColourCycle, 0, 48, -1, kPicture},
                                           TFrameCase{ttColourCycle, 0, 1000, -1, kPicture}));

// Phases the cycles themselves give no frame for: a fading phase above 70 is shown as 70,
// dissolving phases outside 0..39 and negative colour phases are brought into their cycles, and
// an explosion below 0 is shown at its start.
INSTANTIATE_TEST_SUITE_P(
    LeftOpen, TargetFrames,
    ::testing::Values(TFrameCase{ttFading, 0, 100, 1, 0}, TFrameCase{ttFading, 0, INT_MAX, 1, 0},
                      TFrameCase{ttDissolving, 0, -1, 1, 1},           // -1 is 38
                      TFrameCase{ttDissolving, 0, 45, 6, 6},           // 45 is 6
                      TFrameCase{ttColourCycle, 0, -1, 47, kPicture},  // -1 is 47
                      TFrameCase{ttExploding, 0, -3, 0, kAny}));

// Whatever phase a level gives, a target that shows nothing cannot be shot; the one exception
// is the fading target's hidden stretch 51..60, which stays hittable on purpose.
TEST_F(GameplayTest, ATargetThatShowsNothingIsNotHit) {
    for (uint8_t type :
         {ttPlain, ttGlint, ttFading, ttRing, ttDissolving, ttColourCycle, ttPictureOnly}) {
        for (int32_t phase = -120; phase <= 200; ++phase) {
            g->Draw->Surface.Fill(clBlack);
            TTargetRec& t = Place(1, kX, kY, type);
            t.Phase1 = phase;
            FillOwnFrames(*g, 1);
            const bool hit = g->HitTest(kX, kY).Hit;
            g->DrawTarget(1);
            bool shown = false;
            for (TColor p : g->Draw->Surface.Pixels()) shown = shown || p != clBlack;
            const bool hiddenButHittable = type == ttFading && phase >= 51 && phase <= 60;
            if (!shown && !hiddenButHittable) {
                EXPECT_FALSE(hit) << "type " << int(type) << " phase " << phase;
            }
            if (hiddenButHittable) {
                EXPECT_FALSE(shown) << phase;
            }
        }
    }
}

TEST_F(GameplayTest, LayersWithoutFramesAreLeftOut) {
    TTargetRec& t = Place(1, kX, kY, ttDissolving);
    t.Phase1 = 5;  // no own frames were made for it
    g->DrawTarget(1);
    EXPECT_EQ(PixelAt(*g, kX, kY), DiscMarker(0, ttDissolving, 5));
    EXPECT_EQ(PixelAt(*g, kX, kPictureSpotY), clBlack);

    g->Draw->Surface.Fill(clBlack);
    g->DiscFrames[0][ttGlint].Clear();
    Place(2, kX, kY, ttGlint).PictureIndex = 99;  // no such picture either
    g->DrawTarget(2);
    for (TColor p : g->Draw->Surface.Pixels()) ASSERT_EQ(p, clBlack);
}

TEST_F(GameplayTest, BigTargetsDrawEverySizeWithTheLargeDisc) {
    Place(1, kX, kY, ttPlain, 2);
    g->BonusTimers[bnBigTargets] = 10;
    g->DrawTarget(1);
    EXPECT_EQ(PixelAt(*g, kX, kY), DiscMarker(0, ttPlain, 0));
}

TEST_F(GameplayTest, ExplosionFadesOutAndEndsAfterTenFrames) {
    TTargetRec& t = Place(1, kX, kY, ttExploding);
    for (int frame = 0; frame < 9; ++frame) g->StepTargets();
    EXPECT_TRUE(t.Visible);
    g->StepTargets();
    EXPECT_FALSE(t.Visible);
    EXPECT_EQ(t.Phase1, 10);

    // Phase 15 and on: opacity 255 - 18p is 0 or less, nothing is drawn.
    g->Draw->Surface.Fill(clBlack);
    TTargetRec& late = Place(2, kX, kY, ttExploding);
    late.Phase1 = 15;
    g->DrawTarget(2);
    for (TColor p : g->Draw->Surface.Pixels()) ASSERT_EQ(p, clBlack);
}

TEST_F(GameplayTest, TypeSixFromTheLevelTextPastTenNeverEndsAndCannotBeHit) {
    TTargetRec& t = Place(1, kX, kY, ttExploding);
    t.Phase1 = 10;
    for (int frame = 0; frame < 200; ++frame) g->AnimateTarget(1);
    EXPECT_TRUE(t.Visible);
    EXPECT_FALSE(g->HitTest(kX, kY).Hit);
}

struct TPhaseStep {
    uint8_t Type;
    int32_t Before, After;
};

void PrintTo(const TPhaseStep& c, std::ostream* out) {
    *out << "type " << int(c.Type) << ", phase " << c.Before;
}

class DiscPhase : public GameplayTest, public ::testing::WithParamInterface<TPhaseStep> {};

TEST_P(DiscPhase, AdvancesByItsCycle) {
    TTargetRec& t = Place(1, kX, kY, GetParam().Type);
    t.Phase1 = GetParam().Before;
    g->AnimateTarget(1);
    EXPECT_EQ(t.Phase1, GetParam().After);
}

// The remainder keeps the dividend's sign: negative phases count up toward 0 first.
INSTANTIATE_TEST_SUITE_P(
    Cycles, DiscPhase,
    ::testing::Values(TPhaseStep{ttGlint, 19, 20}, TPhaseStep{ttGlint, 20, -19},
                      TPhaseStep{ttGlint, -19, -18}, TPhaseStep{ttGlint, 100, 61},
                      TPhaseStep{ttFading, 69, 0}, TPhaseStep{ttFading, -5, -4},
                      TPhaseStep{ttFading, 100, 31}, TPhaseStep{ttDissolving, 38, 0},
                      TPhaseStep{ttDissolving, -41, -1}, TPhaseStep{ttColourCycle, 47, 0},
                      TPhaseStep{ttColourCycle, -48, -47}, TPhaseStep{ttExploding, 3, 4},
                      TPhaseStep{ttExploding, INT_MAX, INT_MAX}, TPhaseStep{ttPlain, 5, 5},
                      TPhaseStep{ttRing, -7, -7}, TPhaseStep{ttPictureOnly, 3, 3}));

// Positions a target takes on its drawn frames (a frame shows it before its motion step).
std::vector<std::pair<int, int>> DrawnPositions(TGame& game, int n, int frames) {
    std::vector<std::pair<int, int>> seen;
    for (int i = 0; i < frames; ++i) {
        seen.emplace_back(game.Level.Targets[n].X, game.Level.Targets[n].Y);
        game.AnimateTarget(n);
    }
    return seen;
}

TEST_F(GameplayTest, GlidingTargetReachesEachPointExactlyAndRestsThere) {
    TTargetRec& t = Place(1, 100, 200);
    t.GoType = gtGlide;
    t.Path[0] = {100, 200, 30};
    t.Path[1] = {300, 200, 30};

    g->AnimateTarget(1);  // first step: heads for point 1, does not move
    EXPECT_EQ(t.PathIndex, 1);
    EXPECT_EQ(t.StepX, float(200.0 / 31.0));
    EXPECT_EQ(t.StepY, 0.0f);
    EXPECT_EQ(t.X, 100);

    for (int frame = 1; frame <= 31; ++frame) {
        g->AnimateTarget(1);
        if (frame < 31) {
            ASSERT_LT(t.X, 300) << "frame " << frame;
        }
    }
    EXPECT_EQ(t.X, 300);
    EXPECT_EQ(t.Y, 200);

    g->AnimateTarget(1);  // rests one frame while the way back is set up
    EXPECT_EQ(t.X, 300);
    EXPECT_EQ(t.PathIndex, 0);  // point 2 has Frames 0, so the path wraps to point 0
    for (int frame = 1; frame <= 31; ++frame) {
        g->AnimateTarget(1);
        if (frame < 31) {
            ASSERT_GT(t.X, 100) << "frame " << frame;
        }
    }
    EXPECT_EQ(t.X, 100);
}

TEST_F(GameplayTest, GlidingTargetWithoutPathGoesToTheOrigin) {
    TTargetRec& t = Place(1, 321, 123);
    t.GoType = gtGlide;
    g->AnimateTarget(1);
    EXPECT_EQ(t.X, 321);
    g->AnimateTarget(1);
    EXPECT_EQ(t.X, 0);
    EXPECT_EQ(t.Y, 0);
    g->AnimateTarget(1);
    EXPECT_EQ(t.X, 0);
}

TEST_F(GameplayTest, GlideStretchOfNoFramesTakesOneFrame) {
    TTargetRec& t = Place(1, 100, 100);
    t.GoType = gtGlide;
    t.Path[1] = {400, 50, -1};  // Frames + 1 = 0
    t.Path[2] = {0, 0, -5};     // Frames + 1 below 0
    g->AnimateTarget(1);
    g->AnimateTarget(1);
    EXPECT_EQ(t.X, 400);
    EXPECT_EQ(t.Y, 50);
    g->AnimateTarget(1);
    g->AnimateTarget(1);
    EXPECT_EQ(t.X, 0);
    EXPECT_EQ(t.Y, 0);
}

TEST_F(GameplayTest, GlideToFarPointsStaysInTheCoordinateRange) {
    TTargetRec& t = Place(1, -2147483647, 0);
    t.GoType = gtGlide;
    t.Path[1] = {2147483647, -2147483647, 2};  // out of float's exact reach: never quite met
    for (int frame = 0; frame < 50; ++frame) g->AnimateTarget(1);
    EXPECT_GE(t.X, -2147483647);
    EXPECT_LE(t.X, 2147483647);
}

TEST_F(GameplayTest, JumpingTargetStaysTheFramesOfEachPoint) {
    TTargetRec& t = Place(1, 50, 50);
    t.GoType = gtJump;
    t.Path[0] = {50, 50, 10};
    t.Path[1] = {150, 50, 20};
    const auto seen = DrawnPositions(*g, 1, 70);
    for (int i = 0; i < 70; ++i) {
        const int x = i % 30 < 10 ? 50 : 150;
        ASSERT_EQ(seen[i], std::make_pair(x, 50)) << "frame " << i + 1;
    }
}

TEST_F(GameplayTest, TimeStopFreezesMotionButNotTheGlint) {
    TTargetRec& t = Place(1, 100, 200, ttGlint);
    t.GoType = gtGlide;
    t.Path[0] = {100, 200, 30};
    t.Path[1] = {300, 200, 30};
    for (int i = 0; i < 11; ++i) g->AnimateTarget(1);
    const int x = t.X, phase = t.Phase1;

    g->BonusTimers[bnTimeStop] = 5;
    for (int i = 0; i < 5; ++i) g->AnimateTarget(1);
    EXPECT_EQ(t.X, x);
    EXPECT_EQ(t.Phase1, phase + 5);

    g->BonusTimers[bnTimeStop] = 0;
    g->AnimateTarget(1);
    EXPECT_EQ(t.X, RoundHalfEven(100.0f + 11 * float(200.0 / 31.0)));
}

// Every offset of a quarter around a target, against the table of whole squared distances.
struct TDistanceCase {
    uint8_t Size;
    int Inside, Centre, RingFrom;
};

void PrintTo(const TDistanceCase& c, std::ostream* out) { *out << "size " << int(c.Size); }

class HitDistances : public GameplayTest, public ::testing::WithParamInterface<TDistanceCase> {};

TEST_P(HitDistances, FollowTheSquaredDistanceTable) {
    const TDistanceCase c = GetParam();
    for (uint8_t type : {uint8_t(ttPlain), uint8_t(ttRing)}) {
        Place(1, kX, kY, type, c.Size);
        for (int dx = 0; dx <= 22; ++dx) {
            for (int dy = 0; dy <= 22; ++dy) {
                const int d = dx * dx + dy * dy;
                const bool inside = d <= c.Inside, centre = d <= c.Centre;
                const bool counts =
                    type == ttPlain ? inside : inside && (centre || d >= c.RingFrom);
                const THitResult r = g->HitTest(kX + dx, kY - dy);
                ASSERT_EQ(r.Hit, counts) << "type " << int(type) << " D " << d;
                if (counts) {
                    ASSERT_EQ(r.Target, 1);
                    ASSERT_EQ(r.Centre, centre) << "D " << d;
                } else {
                    ASSERT_EQ(r.Target, -1);
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BySize, HitDistances,
                         ::testing::Values(TDistanceCase{0, 399, 53, 137},
                                           TDistanceCase{1, 195, 28, 59},
                                           TDistanceCase{2, 63, 11, 14}));

TEST_F(GameplayTest, BigTargetsMakeASmallTargetHittableAtLargeDistance) {
    Place(1, kX, kY, ttPlain, 2);
    EXPECT_FALSE(g->HitTest(kX + 19, kY + 6).Hit);  // D = 397
    g->BonusTimers[bnBigTargets] = 1;
    EXPECT_TRUE(g->HitTest(kX + 19, kY + 6).Hit);
    EXPECT_FALSE(g->HitTest(kX + 20, kY).Hit);  // D = 400
}

TEST_F(GameplayTest, FadingTargetIsHittableOutsidePhases35To50) {
    TTargetRec& t = Place(1, kX, kY, ttFading);
    for (int32_t phase : {INT_MIN, -25, -1, 0, 34, 35, 50, 51, 60, 69, 70, 100, INT_MAX}) {
        t.Phase1 = phase;
        EXPECT_EQ(g->HitTest(kX, kY).Hit, phase < 35 || phase > 50) << phase;
    }
}

TEST_F(GameplayTest, LowerNumberedTargetWinsAndExplodingOrHiddenOnesAreSkipped) {
    Place(5, kX, kY);
    Place(3, kX + 2, kY);
    EXPECT_EQ(g->HitTest(kX + 1, kY).Target, 3);
    g->Level.Targets[3].Type = ttExploding;
    EXPECT_EQ(g->HitTest(kX + 1, kY).Target, 5);
    g->Level.Targets[5].Visible = 0;
    EXPECT_EQ(g->HitTest(kX + 1, kY).Target, -1);
}

TEST_F(GameplayTest, MagnetTurnsOneFrameBeforeEachDrawing) {
    TMagnetRec& m = PlaceMagnet(1, 300, 300, 1);
    m.Phase = 31;
    g->StepMagnets();
    g->DrawMagnets();
    EXPECT_EQ(m.Phase, 0);
    EXPECT_EQ(PixelAt(*g, 300, 300), MagnetMarker(1, 0));
    g->DrawMagnets();  // drawn again: the same frame
    EXPECT_EQ(m.Phase, 0);
    g->StepMagnets();
    g->DrawMagnets();
    EXPECT_EQ(PixelAt(*g, 300, 300), MagnetMarker(1, 1));

    // A negative starting phase counts up; its frame is taken from within the cycle.
    m.Phase = -5;
    g->StepMagnets();
    g->DrawMagnets();
    EXPECT_EQ(m.Phase, -4);
    EXPECT_EQ(PixelAt(*g, 300, 300), MagnetMarker(1, 28));

    g->Draw->Surface.Fill(clBlack);
    m.Visible = 0;
    g->DrawMagnets();
    EXPECT_EQ(PixelAt(*g, 300, 300), clBlack);
}

}  // namespace

namespace {

TEST_F(GameplayTest, FarAwayTargetsAndMagnetsAreNotDrawn) {
    Place(1, INT_MIN, INT_MAX);
    PlaceMagnet(1, INT_MAX, INT_MIN);
    g->DrawTargets();
    g->DrawMagnets();
    for (TColor p : g->Draw->Surface.Pixels()) ASSERT_EQ(p, clBlack);
    EXPECT_FALSE(g->HitTest(0, 0).Hit);
    EXPECT_FALSE(g->ApplyLevelEffects());
}

}  // namespace
