/*
 * Checks what the game draws over the field: the level's name, the dashed line, the medal row, the
 * bonus icons with their bars and the status icons. DrawDisplay uses the present values and
 * StepDisplay then moves them on, so counters read after DisplayFrame already belong to the next
 * frame. Places are measured from the picture itself: BoxOf finds the box around a colour, and
 * each icon is known by the colour of its top left pixel.
 */
#include "gameplay/display.h"

#include <climits>

#include "common/media_table.h"
#include "gameplay/gameplay_fixture.h"
#include "support/case_print.h"

namespace {

// The display's part of a frame: drawn, then its steps.
void DisplayFrame(TGame& game) {
    game.DrawDisplay();
    game.StepDisplay();
}

struct TRect {
    // The sides start out reversed, so the first pixel found sets all four, and a box that stays
    // untouched counts as empty.
    int Left = INT_MAX, Top = INT_MAX, Right = INT_MIN, Bottom = INT_MIN;  // inclusive
    bool Empty() const { return Left > Right; }
};

// The box around every pixel of colour c in the back buffer.
TRect BoxOf(const TGame& g, TColor c) {
    TRect r;
    const TDirectDrawSurface& s = g.Draw->Surface;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            if (s.GetPixel(x, y) == c) {
                r.Left = std::min(r.Left, x);
                r.Right = std::max(r.Right, x);
                r.Top = std::min(r.Top, y);
                r.Bottom = std::max(r.Bottom, y);
            }
    return r;
}

// Where the named picture of the list was drawn (its frame colour's box).
TRect IconBox(THeadlessGame& g, const char* name) {
    // The name must be in the list, since the index is used directly, and no other picture may use
    // the same colour or the box would grow to take it in.
    const int k = g.Images.Find(name);
    return BoxOf(*g, g.Images.Items[k].Surface.GetPixel(0, 0));
}

TRect BoxInRows(const TGame& g, TColor c, int top, int bottom) {
    TRect r = BoxOf(g, c);
    // Bars share one red, so the rows tell the upper ones from the lower. The box is not cropped:
    // any red outside the rows makes the result empty.
    if (r.Top < top || r.Bottom > bottom) return TRect{};
    return r;
}

struct TNameCase {
    int Frame;  // 1 for the level's first frame
    int32_t Top;
};

void PrintTo(const TNameCase& c, std::ostream* out) { *out << "frame " << c.Frame; }

class LevelName : public ::testing::TestWithParam<TNameCase> {};

TEST_P(LevelName, SlidesInStandsAndSlidesOut) {
    // The table counts frames from 1, LevelNameTop from 0.
    EXPECT_EQ(LevelNameTop(GetParam().Frame - 1), GetParam().Top);
}

// The name comes down a row per frame from -28 to 2, stands through frame 101 and leaves at the
// same pace: at frame 130 it is at 2 - 29 = -27.
INSTANTIATE_TEST_SUITE_P(Frames, LevelName,
                         ::testing::Values(TNameCase{1, -28}, TNameCase{2, -27}, TNameCase{31, 2},
                                           TNameCase{101, 2}, TNameCase{102, 1},
                                           TNameCase{130, -27}));

TEST_F(GameplayTest, LevelNameIsDrawnOnTheFirst130FramesOnly) {
    for (int frame = 0; frame < 140; ++frame) DisplayFrame(*g);
    // The counter stops at its limit instead of running on to 140.
    EXPECT_EQ(g->LevelNameFrame, kLevelNameFrames);
}

TEST_F(GameplayTest, DashedLineScrollsLeftAndWraps) {
    g->ScrollOffset = 0;
    DisplayFrame(*g);
    // The frame was drawn at offset 0 and stepped afterwards, so the ink below is still at
    // unshifted columns.
    EXPECT_EQ(g->ScrollOffset, -5);
    const TColor ink = g.Images.Items[kStripPicture].Surface.GetPixel(0, 0);
    EXPECT_EQ(PixelAt(*g, 0, kFieldHeight - 31), ink);
    EXPECT_EQ(PixelAt(*g, 739, kFieldHeight - 31),
              ink);  // the second copy starts at the width of one
    g->ScrollOffset = -735;
    DisplayFrame(*g);
    // -735 - 5 = -740 is more than one strip width of 739, which is added back to give -1; the
    // line moves on without a jump.
    EXPECT_EQ(g->ScrollOffset, -1);
}

TEST_F(GameplayTest, MedalRowShowsTheMedalsTowardTheNextCartridge) {
    g->MedalsForCartridge = 3;
    DisplayFrame(*g);
    const TRect r = BoxOf(*g, g.Images.Items[kMedalPicture].Surface.GetPixel(0, 0));
    EXPECT_EQ(r.Left, 5);
    EXPECT_EQ(r.Top, 5);
    // The icons start at 5, 15 and 25, so each covers part of the one before.
    EXPECT_EQ(r.Right, 5 + 20 + 13);  // the third icon at x = 25, 14 pixels wide
}

TEST_F(GameplayTest, BonusIconHasABarOfItsTicksOver32) {
    g->BonusTimers[bnBigTargets] = 800;
    DisplayFrame(*g);
    const TRect icon = IconBox(g, "bonus4");
    EXPECT_EQ(icon.Left, 21 - 16);
    EXPECT_EQ(icon.Top, 40);
    const TRect bar = BoxInRows(*g, clRed, 0, 200);
    EXPECT_EQ(bar.Left, 5);
    // 800 / 32 = 25 pixels; the -1 is there because Right is inclusive.
    EXPECT_EQ(bar.Right, 5 + 25 - 1);
    EXPECT_EQ(bar.Top, 74);
    EXPECT_EQ(bar.Bottom, 75);
}

struct TBlinkCase {
    int32_t Ticks;
    bool Shown;
};

void PrintTo(const TBlinkCase& c, std::ostream* out) { *out << c.Ticks << " ticks"; }

class BonusBlink : public GameplayTest, public ::testing::WithParamInterface<TBlinkCase> {};

TEST_P(BonusBlink, RunningOutBonusBlinksWithAWarningSound) {
    g->BonusTimers[bnLight] = GetParam().Ticks;
    DisplayFrame(*g);
    EXPECT_EQ(IconBox(g, "bonus1").Empty(), !GetParam().Shown);
    // The warning belongs to the frames that hide the icon, so sound and icon never come together.
    EXPECT_EQ(g.Sounds.PlayCount(kBonusEndingSound), GetParam().Shown ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Ticks, BonusBlink,
                         ::testing::Values(TBlinkCase{50, true}, TBlinkCase{49, true},
                                           TBlinkCase{41, false}, TBlinkCase{34, false},
                                           TBlinkCase{25, true}, TBlinkCase{24, false},
                                           TBlinkCase{1, false}));

TEST_F(GameplayTest, BonusIconsStackDownTheLeftEdgeSkippingHiddenOnes) {
    g->BonusTimers[bnLight] = 41;  // blinking out
    g->BonusTimers[bnTimeStop] = 500;
    g->BonusTimers[bnCrossShot] = 500;
    g->BonusTimers[bnLevelEnd] = 30;  // no icon exists
    DisplayFrame(*g);
    // Rows are 40 apart and are taken only by icons really drawn: the hidden light bonus leaves no
    // gap, and the time stop moves up to the first row.
    EXPECT_EQ(IconBox(g, "bonus2").Top, 40);
    EXPECT_EQ(IconBox(g, "bonus5").Top, 80);
    EXPECT_TRUE(IconBox(g, "bonus1").Empty());
}

// The 1 makes up for the inclusive right side: columns 674 to 705 give 690, where plain halving
// would give 689.
int CentreX(const TRect& r) { return (r.Left + r.Right + 1) / 2; }

TEST_F(GameplayTest, StatusIconsStandFromTheBottomRightLeftward) {
    g->Level.IsTime = 1;
    g->Level.TimeLimit = 1000;
    g->Level.IsMagnet = 1;
    DisplayFrame(*g);
    const TRect man = IconBox(g, "man");
    EXPECT_EQ(man.Left, 730 - 12);
    EXPECT_EQ(man.Top, kFieldHeight - 55 - 16);
    // Each further icon stands 40 pixels to the left of the one before: 730, 690, 650.
    EXPECT_EQ(CentreX(IconBox(g, "time")), 690);
    EXPECT_EQ(CentreX(IconBox(g, "magnet")), 650);
    const TRect bar = BoxInRows(*g, clRed, 400, 518);
    EXPECT_EQ(bar.Left, 690 - 16);
    // 7.8 is cut down to 7, while the wind bars are rounded.
    EXPECT_EQ(bar.Right, 690 - 16 + 7 - 1);  // 1000 / 128
    EXPECT_EQ(bar.Top, kFieldHeight - 37);
    EXPECT_EQ(bar.Bottom, kFieldHeight - 36);
}

TEST_F(GameplayTest, DifficultyIconFollowsTheDifficulty) {
    g->Difficulty = dfChildren;
    DisplayFrame(*g);
    EXPECT_EQ(CentreX(IconBox(g, "kinder")), 730);
    EXPECT_TRUE(IconBox(g, "man").Empty());
    // Wiped so that the second frame is read on its own.
    g->Draw->Surface.Fill(clBlack);
    g->Difficulty = dfSuper;
    DisplayFrame(*g);
    EXPECT_EQ(CentreX(IconBox(g, "super")), 730);
}

TEST_F(GameplayTest, WindIconsShowDirectionAndStrength) {
    g->Level.IsWind = 1;
    g->Level.IsMirror = 1;
    // The sign picks the icon, left for a negative X and up for a positive Y, and the bar has 3
    // pixels per unit of strength: 4 * 3 = 12.
    g->Level.WindX = -4.0f;
    g->Level.WindY = 2.5f;
    DisplayFrame(*g);
    EXPECT_EQ(CentreX(IconBox(g, "mirror")), 690);
    EXPECT_EQ(CentreX(IconBox(g, "left")), 650);
    EXPECT_EQ(CentreX(IconBox(g, "up")), 610);
    EXPECT_TRUE(IconBox(g, "right").Empty());
    // Both bars lie in the same rows, so this one box spans them: its left side is the up bar's
    // start and its right side the left bar's end.
    const TRect bars = BoxInRows(*g, clRed, 400, 518);
    EXPECT_EQ(bars.Left, 610 - 16);            // the up bar: 7.5 rounds to the even 8...
    EXPECT_EQ(bars.Right, 650 - 16 + 12 - 1);  // ...and the left bar is 12 pixels
}

TEST_F(GameplayTest, WindSwitchedOnWithoutStrengthShowsNoIcon) {
    g->Level.IsWind = 1;
    DisplayFrame(*g);
    for (const char* name : {"left", "right", "up", "down"})
        EXPECT_TRUE(IconBox(g, name).Empty()) << name;
}

TEST_F(GameplayTest, MissingIconIsSkippedAndTheNextTakesItsPlace) {
    // Renaming makes the search for the icon fail. Neither its place at 690 nor its bar is kept,
    // so the magnet moves up.
    g.Images.Items[g.Images.Find("time")].Name = "gone";
    g->Level.IsTime = 1;
    g->Level.IsMagnet = 1;
    DisplayFrame(*g);
    EXPECT_EQ(CentreX(IconBox(g, "magnet")), 690);
    EXPECT_TRUE(BoxInRows(*g, clRed, 400, 518).Empty());
}

}  // namespace
