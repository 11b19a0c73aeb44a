/*
 * Checks how each background type is drawn and how its phases move on. Type 0 stands still and
 * type 1 scrolls, both with the picture that BackgroundIndex picks from Backgrounds; types 2, 3
 * and 4 use BackgroundFrames, playing there and back, alternating by column, or looping.
 * BackgroundFrame makes its three calls in the order of a real frame, so phases read after it are
 * those for the next frame. The tests recognise pictures by marker colours in single pixels.
 */
#include <vector>

#include "gameplay/gameplay_fixture.h"
#include "support/case_print.h"

namespace {

// The background's part of a frame: the steps before it, its drawing, the steps after.
void BackgroundFrame(TGame& game) {
    game.StepBackgroundBeforeDrawing();
    game.DrawBackground();
    game.StepBackground();
}

constexpr int kW = kTestBackgroundWidth, kH = kTestBackgroundHeight;

class BackgroundTest : public GameplayTest {
protected:
    // Index 1 rather than 0, so that drawing the first picture by mistake would show the wrong
    // marker.
    void Level(uint8_t type, int32_t phase1 = 0, int32_t phase2 = 0) {
        g->Level.BackgroundType = type;
        g->Level.BackgroundIndex = 1;
        g->Level.BackgroundPhase1 = phase1;
        g->Level.BackgroundPhase2 = phase2;
    }
    // The background frame shown by the tile at column k of the first row, -1 if none.
    int TileFrame(int k) {
        // The marker is looked for in the tile's top left pixel, so this works only for tiles that
        // are drawn without a scrolling offset.
        const TColor p = PixelAt(*g, k * kW, 0);
        for (int f = 0; f < g->BackgroundFrames.Count(); ++f)
            if (p == BackgroundFrameMarker(f)) return f;
        return -1;
    }
};

TEST_F(BackgroundTest, StillTilesCoverTheField) {
    Level(0);
    BackgroundFrame(*g);
    // The inclusive bounds reach the last tiles, which the right and bottom edges of the field cut
    // off.
    for (int r = 0; r <= kFieldHeight / kH; ++r)
        for (int k = 0; k <= kFieldWidth / kW; ++k)
            ASSERT_EQ(PixelAt(*g, k * kW, r * kH), BackgroundMarker(1)) << k << "," << r;
}

TEST_F(BackgroundTest, UniformBackgroundShowsOnlyItsColourButScrollingPhasesRunOn) {
    Level(1, 10, 5);
    g->Level.IsUniformBackground = 1;
    g->Level.BackgroundColor = 0x00FF8040;  // red in the lowest byte
    BackgroundFrame(*g);
    for (TColor p : g->Draw->Surface.Pixels()) ASSERT_EQ(p, RGB(0x40, 0x80, 0xFF));
    EXPECT_EQ(g->Level.BackgroundPhase1, 11);
    EXPECT_EQ(g->Level.BackgroundPhase2, 6);
}

TEST_F(BackgroundTest, ScrollingTilesDriftLeftAndUpAndWrapAtTheirSize) {
    Level(1, 10, 5);
    BackgroundFrame(*g);
    // Phases 10 and 5 shift the tiling left and up, so the second tile of the second row starts
    // here, and the field's corner shows pixel (10, 5) of the first tile.
    EXPECT_EQ(PixelAt(*g, kW - 10, kH - 5), BackgroundMarker(1));
    EXPECT_EQ(PixelAt(*g, 0, 0), g->Backgrounds.GetSurface(1).GetPixel(10, 5));
    // One step more makes the phase equal to the tile size, which looks the same as no shift, so
    // it returns to 0 without a jump.
    g->Level.BackgroundPhase1 = kW - 1;
    g->Level.BackgroundPhase2 = kH - 1;
    BackgroundFrame(*g);
    EXPECT_EQ(g->Level.BackgroundPhase1, 0);
    EXPECT_EQ(g->Level.BackgroundPhase2, 0);
}

TEST_F(BackgroundTest, PingPongShowsTheEndFramesTwice) {
    FillBackgroundFrames(*g, 4);
    Level(2);
    std::vector<int> shown;
    for (int frame = 0; frame < 10; ++frame) {
        BackgroundFrame(*g);
        shown.push_back(TileFrame(0));
    }
    // Four frames make a cycle of eight phases: 0 to 3 show the frame of that number and 4 to 7
    // show 7 - phase. That is why 3 and 0 each come twice in a row; the last two entries are past
    // the wrap.
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 3, 2, 1, 0, 0, 1}));
}

TEST_F(BackgroundTest, ColumnsAlternateInGroupsOfThePhases) {
    FillBackgroundFrames(*g, 2);
    Level(3, 0, 0);  // both 0: taken as 1 and 1
    BackgroundFrame(*g);
    EXPECT_EQ(g->Level.BackgroundPhase1, 1);
    EXPECT_EQ(g->Level.BackgroundPhase2, 1);
    EXPECT_EQ((std::vector<int>{TileFrame(0), TileFrame(1), TileFrame(2), TileFrame(3)}),
              (std::vector<int>{0, 1, 0, 1}));

    // Phase 1 is the number of columns showing frame 0 and phase 2 the number showing frame 1, so
    // 2 and 1 give 0, 0, 1 and then 0 again. Two zeros would leave no group to repeat, hence the 1
    // and 1 above.
    Level(3, 2, 1);
    BackgroundFrame(*g);
    EXPECT_EQ((std::vector<int>{TileFrame(0), TileFrame(1), TileFrame(2), TileFrame(3)}),
              (std::vector<int>{0, 0, 1, 0}));
}

TEST_F(BackgroundTest, LoopingFramesRunRound) {
    FillBackgroundFrames(*g, 3);
    Level(4, 1);
    std::vector<int> shown;
    for (int frame = 0; frame < 4; ++frame) {
        BackgroundFrame(*g);
        shown.push_back(TileFrame(0));
    }
    // It starts at phase 1, and after frame 2 the phase wraps from 3 to 0.
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 0, 1}));
}

struct TOutsideCase {
    uint8_t Type;
    int Frames;
    int32_t Phase;
    int Shown;
    int32_t NextPhase;
};

void PrintTo(const TOutsideCase& c, std::ostream* out) {
    *out << "type " << int(c.Type) << ", " << c.Frames << " frames, phase " << c.Phase;
}

class BackgroundOutsideTheCycle : public BackgroundTest,
                                  public ::testing::WithParamInterface<TOutsideCase> {};

// A phase outside the cycle is brought into it for drawing; it then runs on by the usual rule.
TEST_P(BackgroundOutsideTheCycle, IsDrawnFromWithinTheCycle) {
    const TOutsideCase c = GetParam();
    FillBackgroundFrames(*g, c.Frames);
    Level(c.Type, c.Phase);
    BackgroundFrame(*g);
    EXPECT_EQ(TileFrame(0), c.Shown);
    EXPECT_EQ(g->Level.BackgroundPhase1, c.NextPhase);
}

// For type 2 with 4 frames, 100 mod 8 is 4, which shows frame 7 - 4 = 3, and the next phase is 5.
// In C++ -1 % 8 is -1, so negative phases need wrapping from the end: -1 stands for 7 and shows
// frame 0. Type 3 keeps its phase, which is a group width and not a position.
INSTANTIATE_TEST_SUITE_P(Phases, BackgroundOutsideTheCycle,
                         ::testing::Values(TOutsideCase{2, 4, 100, 3, 5},  // 100 is 4 of 0..7
                                           TOutsideCase{2, 4, -1, 0, 0},   // -1 is 7
                                           TOutsideCase{4, 3, -1, 2, 0},   // -1 is 2
                                           TOutsideCase{4, 3, 7, 1, 2},    // 7 is 1
                                           TOutsideCase{3, 1, 1, 0, 1}));  // no frame 1

TEST_F(BackgroundTest, EmptyFrameSetDrawsOnlyTheColourAndStandsStill) {
    for (uint8_t type : {2, 3, 4}) {
        Level(type, 3);
        g->Level.BackgroundColor = 0x0000FF00;
        BackgroundFrame(*g);
        // An empty set gives a cycle of length 0, and a remainder by 0 is undefined, so the phase
        // has to be left alone.
        EXPECT_EQ(g->Level.BackgroundPhase1, 3);
        for (TColor p : g->Draw->Surface.Pixels()) ASSERT_EQ(p, RGB(0, 255, 0));
    }
}

TEST_F(BackgroundTest, IndexOutsideTheCollectionDrawsNoTiles) {
    // The valid indices here are 0 and 1, so 2 is the first one past the end. Unlike with a
    // uniform background, the scrolling stands still too.
    for (int32_t index : {-1, 2, 1000}) {
        Level(1, 4, 4);
        g->Level.BackgroundIndex = index;
        BackgroundFrame(*g);
        EXPECT_EQ(g->Level.BackgroundPhase1, 4);
        for (TColor p : g->Draw->Surface.Pixels()) ASSERT_EQ(p, clBlack);
    }
}

TEST_F(BackgroundTest, DimmedCopiesAreDrawnBelowFullBrightness) {
    Level(0);
    g->DimmedBackgrounds.Clear();
    for (int i = 0; i < 2; ++i) {
        TDirectDrawSurface dim(kW, kH);
        dim.Fill(RGB(9, 9, uint8_t(9 + i)));
        g->DimmedBackgrounds.AddSurface(std::move(dim));
    }
    // Set directly, because SetBrightness would replace the marked copies made above. The copies
    // share the originals' indices: index 1 gives blue 9 + 1 = 10.
    g->Brightness = 40;
    BackgroundFrame(*g);
    EXPECT_EQ(PixelAt(*g, 0, 0), RGB(9, 9, 10));
}

}  // namespace
