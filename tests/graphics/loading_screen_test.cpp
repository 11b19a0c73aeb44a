/*
 * Runs the game frame by frame in its loading state and checks the pixels, text calls and phase
 * counter that result. The fixture installs a text renderer of fixed size that records its calls,
 * so the place and the room of the bar can be computed exactly. The last test keeps the default
 * renderer and saves two frames for viewing.
 */
#include <gtest/gtest.h>

#include "common/text_table.h"
#include "support/headless_game.h"
#include "support/recording_text.h"

namespace {

// The placeholder title is 400 x 149: it lands at x 175, the text at (175, 189), and the bar
// starts 10 pixels after a 100-pixel text, at x 285.
constexpr int kTitleX = 175, kTextY = 189, kBarX = 285, kTextW = 100, kTextH = 16;

struct LoadingScreen : ::testing::Test {
    THeadlessGame G;
    std::vector<TRecordingText::TCall> Calls;

    void SetUp() override {
        auto text = std::make_unique<TRecordingText>(kTextW, kTextH);
        // The renderer is moved into the draw object below, so it records into a vector the tests
        // can still read.
        text->Calls = &Calls;
        G.Draw.SetTextRenderer(std::move(text));
        G->State = gsLoading;
    }
    TColor At(int x, int y) const { return G.Draw.Surface.GetPixel(x, y); }
    // Counts blue pixels along the top row from the bar's left edge and stops at the first other
    // colour, so no bar gives 0.
    int BarLength() const {
        int n = 0;
        while (At(kBarX + n, kTextY) == clBlue) ++n;
        return n;
    }
};

TEST_F(LoadingScreen, FirstFrameClearsAndDrawsTitleTextAndNoBar) {
    // A colour other than black, so that a black corner proves the frame cleared the surface.
    G.Draw.Surface.Fill(RGB(9, 9, 9));
    G->Frame();
    const TDirectDrawSurface& title = G.Images.Items[G.Images.Find("ZOP")].Surface;
    EXPECT_EQ(At(0, 0), clBlack);
    EXPECT_EQ(At(kTitleX, 10), title.GetPixel(0, 0));
    EXPECT_NE(At(kTitleX, 10), clBlack);
    // The opposite corner, at 175 + 399 and 10 + 148: the picture is drawn whole and unscaled.
    EXPECT_EQ(At(kTitleX + 399, 158), title.GetPixel(399, 148));
    ASSERT_EQ(Calls.size(), 1u);
    EXPECT_EQ(Calls[0].X, kTitleX);
    EXPECT_EQ(Calls[0].Y, kTextY);
    EXPECT_EQ(Calls[0].Text, Text(txLoading));
    EXPECT_EQ(Calls[0].Color, clWhite);
    EXPECT_EQ(BarLength(), 0);
    // The frame draws with phase 0 and then advances it, so no bar is seen although the phase is
    // already 2.
    EXPECT_EQ(G->AnimPhase, 2);
    EXPECT_EQ(G.Draw.FlipCount(), 1u);
}

TEST_F(LoadingScreen, LaterFramesOnlyGrowTheBarUntilItWraps) {
    G->Frame();
    G.Draw.Surface.SetPixel(5, 500, clRed);  // survives: later frames do not clear
    // Each frame shows the phase the previous one left: 2 after the first, then 4 and 6.
    for (int expected : {2, 4, 6}) {
        G->Frame();
        EXPECT_EQ(BarLength(), expected);
        EXPECT_EQ(At(kBarX, kTextY + kTextH - 1), clBlue);
        EXPECT_NE(At(kBarX, kTextY + kTextH), clBlue);
    }
    EXPECT_EQ(At(5, 500), clRed);
    // The bar has room for 400 - 100 - 10 = 290 pixels; at 288 the phase wraps to 0.
    G->AnimPhase = 288;
    G->Frame();
    EXPECT_EQ(BarLength(), 288);
    EXPECT_EQ(G->AnimPhase, 0);
    // Phase 0 again means a full first frame, so the red marker is cleared away.
    G->Frame();
    EXPECT_EQ(At(5, 500), clBlack);
    EXPECT_EQ(BarLength(), 0);
}

// The room is 400 - 500 - 10 = -110 pixels, so the phase must be back at 0 after the frames
// instead of growing.
TEST_F(LoadingScreen, TitleNarrowerThanTheTextLeavesNoBar) {
    G.Draw.SetTextRenderer(std::make_unique<TRecordingText>(500, kTextH));
    for (int i = 0; i < 3; ++i) G->Frame();
    EXPECT_EQ(G->AnimPhase, 0);
}

TEST(LoadingScreenLook, FirstFramesWithTheDefaultFont) {
    THeadlessGame g;
    g->State = gsLoading;
    g->Frame();
    SaveFrame(g.Draw, "loading_frame_0");
    for (int i = 0; i < 40; ++i) g->Frame();
    SaveFrame(g.Draw, "loading_frame_41");
    // The text is written in white somewhere below the title.
    bool white = false;
    for (int y = 189; y < 215 && !white; ++y)
        for (int x = 175; x < 300 && !white; ++x) white = g.Draw.Surface.GetPixel(x, y) == clWhite;
    EXPECT_TRUE(white);
}

}  // namespace
