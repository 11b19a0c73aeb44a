/*
 * Runs the whole graphics build on small containers written to a temporary folder, first directly
 * through BuildGraphics, then through StartGraphics and PollGraphics. The direct tests check what
 * fills the collections, how far a failed build gets and that a second build starts afresh. The
 * start-up tests run with and without a worker thread and expect the same end state from both. In
 * these tests the containers must be written before the build starts.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "common/media_table.h"
#include "common/text_table.h"
#include "support/graphics_fixtures.h"
#include "support/headless_game.h"

namespace {

// Rows are disc sizes, columns are disc types. Only the second column depends on the size: one
// frame, then a band moving in steps of 3 across radius 19, 13 or 7, which takes 13, 9 or 5 more.
// The last two types have no frames.
constexpr int kDiscCounts[3][8] = {
    {1, 14, 12, 1, 20, 48, 0, 0}, {1, 10, 12, 1, 20, 48, 0, 0}, {1, 6, 12, 1, 20, 48, 0, 0}};

void ExpectDiscFrameCounts(TGame& game) {
    for (int size = 0; size < 3; ++size)
        for (int type = 0; type < 8; ++type)
            EXPECT_EQ(game.DiscFrames[size][type].Count(), kDiscCounts[size][type])
                << "size " << size << " type " << type;
}

TEST(BuildGraphics, FillsEveryCollectionFromThreeContainers) {
    TTempDir dir;
    // Glyphs are numbered in the order written: 'A' is 0, 'B' is 1, code 321 is 2 and the space is
    // 3. The table checks below expect these numbers.
    WriteSmallGameData({2, 3, {'A', 'B', 0x41 + 256, ' '}});
    THeadlessGame g;
    g->BuildGraphics();
    EXPECT_EQ(g->LoadError, 0);
    // Asserted, not just expected, because the next lines fetch surface 1.
    ASSERT_EQ(g->Backgrounds.Count(), 2);
    EXPECT_EQ(g->Backgrounds.GetSurface(1).Width(), 64);
    EXPECT_EQ(g->Backgrounds.GetSurface(1).GetPixel(3, 2), RGB(43, 6, 200));
    ASSERT_EQ(g->TargetPictures.Count(), 3);
    EXPECT_EQ(g->TargetPictures.GetSurface(2).Width(), 22);
    EXPECT_EQ(g->Glyphs.Count(), 4);
    EXPECT_EQ(g->ShadowGlyphs.Count(), 4);
    // 321 files its glyph under code 65, replacing the earlier one.
    EXPECT_EQ(g->GlyphTable[uint8_t('A')], 2);
    EXPECT_EQ(g->GlyphTable[uint8_t('B')], 1);
    EXPECT_EQ(g->GlyphTable[uint8_t(' ')], 3);
    // 255 in the table means that the code has no glyph.
    EXPECT_EQ(g->GlyphTable[uint8_t('C')], 255);
    ExpectDiscFrameCounts(*g);
    for (int size = 0; size < 3; ++size) EXPECT_EQ(g->MagnetFrames[size].Count(), 32);
}

TEST(BuildGraphics, MissingFontFailsAfterTheEarlierSteps) {
    TTempDir dir;
    WriteSmallGameData({.WriteFont = false});
    THeadlessGame g;
    g->BuildGraphics();
    // What is filled and what is empty after this failure pins the order of the steps:
    // backgrounds, targets and discs come before the font, the shadow glyphs and magnets after it.
    EXPECT_EQ(g->LoadError, 1);
    EXPECT_EQ(g->Backgrounds.Count(), 2);
    EXPECT_EQ(g->TargetPictures.Count(), 3);
    ExpectDiscFrameCounts(*g);
    EXPECT_EQ(g->Glyphs.Count(), 0);
    EXPECT_EQ(g->ShadowGlyphs.Count(), 0);
    EXPECT_EQ(g->MagnetFrames[0].Count(), 0);
    // The night picture stays wholly black, without the clear disc that a full build gives it.
    EXPECT_TRUE(g.Images.Items[kNightPicture].Picture.Pixels() ==
                std::vector<TColor>(240 * 240, clBlack));
}

TEST(BuildGraphics, DamagedTargetsContainerFailsBeforeTheDiscs) {
    TTempDir dir;
    WriteSmallGameData();
    // A good record stands before the bad one, so the test also shows that pictures read before
    // the damage are not kept.
    WriteFile("targets.ccg", ContainerRecord(1, "ok", SolidBmp(4, 4, clRed)) +
                                 ContainerRecord(3, "bad", SolidBmp(4, 4, clRed)));
    THeadlessGame g;
    g->BuildGraphics();
    EXPECT_EQ(g->LoadError, 1);
    EXPECT_EQ(g->Backgrounds.Count(), 2);
    EXPECT_EQ(g->TargetPictures.Count(), 0);
    // The discs need nothing from the targets container, yet they are not built: the first failure
    // ends the build.
    EXPECT_EQ(g->DiscFrames[0][0].Count(), 0);
}

TEST(BuildGraphics, EmptyContainerIsNoFailure) {
    TTempDir dir;
    WriteSmallGameData({.Backgrounds = 0});
    THeadlessGame g;
    g->BuildGraphics();
    // A container without records is a valid file, so the steps after it run as usual and the
    // glyphs are there.
    EXPECT_EQ(g->LoadError, 0);
    EXPECT_EQ(g->Backgrounds.Count(), 0);
    EXPECT_EQ(g->Glyphs.Count(), 4);
}

TEST(BuildGraphics, RebuildStartsFromEmptyCollections) {
    TTempDir dir;
    WriteSmallGameData();
    THeadlessGame g;
    g->BuildGraphics();
    // Adding to the old collections would double the counts: 4 backgrounds, 8 glyphs and 28 frames
    // in place of 14.
    g->BuildGraphics();
    EXPECT_EQ(g->Backgrounds.Count(), 2);
    EXPECT_EQ(g->Glyphs.Count(), 4);
    EXPECT_EQ(g->DiscFrames[0][1].Count(), 14);
    EXPECT_EQ(g->MagnetFrames[2].Count(), 32);
}

TEST(BuildGraphics, NightPictureIsBlackWithAClearDiscAndWhiteKey) {
    TTempDir dir;
    WriteSmallGameData();
    THeadlessGame g;
    g->BuildGraphics();
    const TPictureCollectionItem& night = g.Images.Items[kNightPicture];
    ASSERT_EQ(night.Picture.Width(), 240);
    ASSERT_EQ(night.Picture.Height(), 240);
    EXPECT_EQ(night.Picture.Pixel(120, 120), clWhite);
    // The centre is (120, 120) and a pixel is clear only at a distance below 120. Row 1 is 119
    // away and clear, row 0 is 120 away and black. On the far side pixel 239 is again 119 away, so
    // the disc reaches that edge.
    EXPECT_EQ(night.Picture.Pixel(120, 1), clWhite);
    EXPECT_EQ(night.Picture.Pixel(120, 0), clBlack);  // distance exactly 120
    EXPECT_EQ(night.Picture.Pixel(0, 0), clBlack);
    EXPECT_EQ(night.Picture.Pixel(239, 120), clWhite);
    EXPECT_TRUE(night.Transparent);
    EXPECT_EQ(night.TransparentColor, clWhite);
    // The list was made drawable again: the surface carries the new picture and key.
    EXPECT_EQ(night.Surface.GetPixel(120, 120), clWhite);
    EXPECT_EQ(night.Surface.TransparentColor, clWhite);
}

// Polls the start-up as the main window does once a tick, until the build has ended.
TGraphicsProgress PollUntilBuilt(THeadlessGame& g) {
    TGraphicsProgress progress = gpBuilding;
    // The limit keeps a build that never ends from hanging the run: the function then returns
    // gpBuilding and the caller's check fails.
    for (int poll = 0; poll < 10000 && progress == gpBuilding; ++poll) {
        progress = g->PollGraphics();
        // Only a worker needs time to pass. Without threads the poll itself does the next step,
        // and sleeping would just slow the test.
        if (progress == gpBuilding && g.Host.Threads)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return progress;
}

// The desktop builds on a worker thread, a browser page a step per tick.
class StartGraphics : public ::testing::TestWithParam<bool> {};

TEST_P(StartGraphics, BuildsBehindTheLoadingScreenAndOpensTheMenu) {
    TTempDir dir;
    WriteSmallGameData();
    THeadlessGame g;
    g.Host.Threads = GetParam();
    g->StartGraphics();
    EXPECT_EQ(g->State, gsLoading);
    EXPECT_EQ(g.Draw.FlipCount(), 1u);  // the first loading frame at once
    EXPECT_EQ(PollUntilBuilt(g), gpReady);
    EXPECT_EQ(g->State, gsMenu);
    EXPECT_EQ(g->LoadError, 0);
    EXPECT_FALSE(g->GraphicsBusy.load());
    EXPECT_EQ(g->Glyphs.Count(), 4);
    EXPECT_EQ(g->MagnetFrames[1].Count(), 32);
    EXPECT_TRUE(g->MenuItems[1].Selected);
    // The worker's thread is released exactly once; without threads there is none to release.
    EXPECT_EQ(g.Host.ThreadReleases.load(), GetParam() ? 1 : 0);
    if (!GetParam()) {
        EXPECT_GT(g.Draw.FlipCount(), 5u);  // a loading frame after every step
    }
}

TEST_P(StartGraphics, FailureLeavesTheGameIdle) {
    TTempDir dir;  // no containers at all
    THeadlessGame g;
    g.Host.Threads = GetParam();
    g->StartGraphics();
    EXPECT_EQ(PollUntilBuilt(g), gpFailed);
    EXPECT_EQ(g->State, gsNone);
    EXPECT_EQ(g->LoadError, 1);
    // The busy flag must be cleared after a failure too, not only when the build succeeds.
    EXPECT_FALSE(g->GraphicsBusy.load());
    EXPECT_FALSE(g->MenuItems[1].Visible);  // no menu was laid out
}

// Names the two runs Worker and StepPerTick in the test output, in place of bare numbers.
INSTANTIATE_TEST_SUITE_P(Hosts, StartGraphics, ::testing::Values(true, false),
                         [](const auto& info) {
                             return std::string(info.param ? "Worker" : "StepPerTick");
                         });

TEST(StartGraphicsWorker, ClosingDuringTheBuildWaitsForTheWorker) {
    TTempDir dir;
    WriteSmallGameData();
    // Held by pointer so that the game can be destroyed at a chosen moment, right after the start
    // and without a poll. There is nothing to expect afterwards: the test passes if reset returns
    // and the process survives.
    auto g = std::make_unique<THeadlessGame>();
    g->Host.Threads = true;
    (*g)->StartGraphics();
    g.reset();  // the game goes while its worker may still run: it must not outlive it
}

}  // namespace
