/*
 * Draws the victory and game-over screens on a headless game and checks them by reading pixels
 * back from the surface. ScreenFrame both draws a frame and moves the animation on, so the tests
 * set the fields they need, run a known number of frames and then look at AnimPhase, ScrollOffset
 * or ColumnFirstPicture. InkSpan and TopOf turn pixels into positions, and the layout is also
 * checked on its own as plain numbers.
 */
#include "screens/end_screens.h"

#include <gtest/gtest.h>

#include "support/headless_game.h"
#include "support/screen_fixtures.h"

namespace {

TEST(EndScreenLayout, TitleAndResultLinesFollowThePictureHeight) {
    // The title sits 35 below the picture height and the lines start 105 below it, 40 apart: 180 +
    // 35 = 215, 180 + 105 = 285.
    const TEndScreenLayout cup = EndScreenLayout(180);
    EXPECT_EQ(cup.TitleY, 215);
    const int32_t cupLines[] = {285, 325, 365, 405, 445};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(cup.LineY[k], cupLines[k]);

    const TEndScreenLayout title = EndScreenLayout(149);
    EXPECT_EQ(title.TitleY, 184);
    const int32_t titleLines[] = {254, 294, 334, 374, 414};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(title.LineY[k], titleLines[k]);

    // A height of -1 is not added as it stands, which would give 34; the title lands where a
    // picture 120 high would put it.
    EXPECT_EQ(EndScreenLayout(-1).TitleY, 155);
}

// Leftmost and rightmost non-black columns in rows [top, top + height) between x0 and x1.
std::pair<int, int> InkSpan(const TDirectDrawSurface& s, int top, int height, int x0, int x1) {
    int left = -1, right = -1;
    for (int y = top; y < top + height; ++y)
        for (int x = x0; x < x1; ++x)
            if (s.GetPixel(x, y) != clBlack) {
                // -1 stands for no column yet, so a band without ink returns {-1, -1}.
                if (left < 0 || x < left) left = x;
                right = std::max(right, x);
            }
    return {left, right};
}

TEST(EndScreens, LabelsAtTheLeftAndValuesRightAlignedAt500) {
    THeadlessGame g;
    GiveBoxFont(*g, 8, 12);
    ASSERT_TRUE(FontMeasures(*g));
    g->Points = 1234567;
    g->TargetsHit = 0;
    g->Medals = -5;
    g->Misses = 3;
    g->LevelNumber = 4;
    g->ScreenFrame(gsGameOver);
    SaveFrame(g.Draw, "gameover_boxfont");
    const TEndScreenLayout layout = EndScreenLayout(149);
    for (int k = 0; k < 5; ++k) {
        const auto [left, right] = InkSpan(g.Draw.Surface, layout.LineY[k], 13, 200, 600);
        EXPECT_EQ(left, kResultLabelX) << k;
        EXPECT_EQ(right, kResultValueRight - 1) << k;  // the shadow's last column
    }
}

TEST(EndScreens, TitlePhaseAdvancesBySevenAndWrapsPastTheTitle) {
    THeadlessGame g;
    for (int k = 0; k < 7; ++k) g->ScreenFrame(gsVictory);
    EXPECT_EQ(g->AnimPhase, 49);

    const int32_t tw = g->FontTextWidth(MakeText(Cp("Игра окончена."), tsPlain));
    g->AnimPhase = tw + 100 - 7;
    // This frame lands exactly on the limit and keeps it; the next one would pass it and goes back
    // to 0.
    g->ScreenFrame(gsGameOver);
    EXPECT_EQ(g->AnimPhase, tw + 100);
    g->ScreenFrame(gsGameOver);
    EXPECT_EQ(g->AnimPhase, 0);
}

TEST(EndScreens, VictoryDrawsTheCupAndGameOverTheTitlePicture) {
    THeadlessGame g;
    const int cup = g.Images.Find("cup_big"), title = g.Images.Find("ZOP");
    g->ScreenFrame(gsVictory);
    EXPECT_EQ(g.Draw.Surface.GetPixel(kFieldWidth / 2 - 100, 10),
              g.Images.Items[cup].Picture.Pixel(0, 0));
    g->ScreenFrame(gsGameOver);
    EXPECT_EQ(g.Draw.Surface.GetPixel(kFieldWidth / 2 - 200, 10),
              g.Images.Items[title].Picture.Pixel(0, 0));
    EXPECT_EQ(g.Draw.Surface.GetPixel(kFieldWidth / 2 - 100, 9), clBlack);
}

// Top of the first picture drawn in the left column whose frame colour is c, or -1000.
int TopOf(const TDirectDrawSurface& s, TColor c) {
    // A top edge has c at y and another colour just above. Column 50 is 5 pixels into a picture
    // placed at 45, matching the GetPixel(5, 0) samples.
    for (int y = -60; y < kFieldHeight; ++y)
        if (s.GetPixel(60 - 15 + 5, y) == c && s.GetPixel(60 - 15 + 5, y - 1) != c) return y;
    return -1000;
}

TEST(VictoryColumns, PicturesScrollUpThreePixelsAFrameWithoutAJump) {
    THeadlessGame g;
    GiveTargetPictures(*g, {40, 25, 60});
    const TColor second = g->TargetPictures.GetSurface(1).GetPixel(5, 0);
    const TColor first = g->TargetPictures.GetSurface(0).GetPixel(5, 0);
    g->ScreenFrame(gsVictory);
    EXPECT_EQ(TopOf(g.Draw.Surface, first), 0);
    // 40 pixels of the first picture and a gap of 10.
    EXPECT_EQ(TopOf(g.Draw.Surface, second), 50);
    EXPECT_EQ(g.Draw.Surface.GetPixel(kFieldWidth - 60 - 15, 50), second);  // the right column
    int previous = 50;
    for (int frame = 1; frame <= 16; ++frame) {  // the second picture reaches y 2
        g->ScreenFrame(gsVictory);
        const int top = TopOf(g.Draw.Surface, second);
        // The step stays 3 even on the frame where the lead passes to the second picture, so the
        // offset has to take over that picture's position then.
        EXPECT_EQ(top, previous - 3) << frame;
        previous = top;
    }
    // The 40-pixel picture left once its bottom passed the top edge; the next one leads now.
    EXPECT_EQ(g->ColumnFirstPicture, 1);
}

TEST(VictoryColumns, NoPicturesOrFlatPicturesNeverStallTheFrame) {
    THeadlessGame g;
    g->ScreenFrame(gsVictory);
    EXPECT_EQ(g->ColumnFirstPicture, 0);
    GiveTargetPictures(*g, {0});
    for (int k = 0; k < 100; ++k) g->ScreenFrame(gsVictory);
    EXPECT_EQ(g->ColumnFirstPicture, 0);
    // 100 steps of 3 would reach -300 if a picture of height 0 did not still hand the lead on and
    // give its gap back.
    EXPECT_GT(g->ScrollOffset, -20);
    g->ColumnFirstPicture = 7;  // beyond the pictures there are
    g->ScreenFrame(gsVictory);
    EXPECT_EQ(g->ColumnFirstPicture, 0);
}

TEST(EndScreens, GameOverLeavesTheColumnsAlone) {
    THeadlessGame g;
    GiveTargetPictures(*g, {40});
    g->ScrollOffset = -5;
    g->ColumnFirstPicture = 0;
    g->ScreenFrame(gsGameOver);
    EXPECT_EQ(g->ScrollOffset, -5);
    // From -5 a 40-pixel picture would cover row 0 of this column.
    EXPECT_EQ(g.Draw.Surface.GetPixel(50, 0), clBlack);
}

}  // namespace
