/*
 * Checks the generated disc and magnet frames pixel by pixel against formulas worked out in the
 * tests. The disc masks come first: a cell is 1 for red, 2 for white and 0 for outside, chosen by
 * the squared distance q from the centre, and the disc frames are coloured from those cells. The
 * dissolving frames are random, so they are checked by count within a tolerance. The magnet tests
 * build their frames separately, from the picture named "magnet" in the image list.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/dib.h"
#include "platform/image_list.h"
#include "support/case_print.h"
#include "support/headless_game.h"

namespace {

struct Discs : ::testing::Test {
    THeadlessGame G;
    // This one call must fill DiscMasks as well, since tests on this fixture read the masks
    // without building them.
    void SetUp() override { G->BuildDiscFrames(); }
    const TDirectDrawSurface& Frame(int size, int type, int k) {
        return G->DiscFrames[size][type].GetSurface(k);
    }
};

// Squared-distance bands of each size: red middle, white ring, red outer ring, outside.
struct TMaskBands {
    // The bounds are inclusive. LastOuter is one less than the squared radius: 19 * 19 - 1 = 360,
    // 13 * 13 - 1 = 168 and 7 * 7 - 1 = 48.
    int Size, LastRed, LastWhite, LastOuter;
};

void PrintTo(const TMaskBands& c, std::ostream* out) { *out << "size " << c.Size; }

class DiscMaskBands : public ::testing::TestWithParam<TMaskBands> {};

TEST_P(DiscMaskBands, CellsFollowTheSquaredDistance) {
    THeadlessGame g;
    g->BuildDiscMasks();
    const TMaskBands b = GetParam();
    const int r = kDiscRadius[b.Size];
    for (int x = 0; x < kDiscMaskSide; ++x)
        for (int y = 0; y < kDiscMaskSide; ++y) {
            const int q = (x - r) * (x - r) + (y - r) * (y - r);
            int expected = q <= b.LastRed ? 1 : q <= b.LastWhite ? 2 : q <= b.LastOuter ? 1 : 0;
            // All sizes share one mask side, so cells past the disc's own square must be empty. At
            // x = 2 * r, q is at least r * r, already past the outer band: 361 against 360 for
            // size 0.
            if (x >= 2 * r || y >= 2 * r) expected = 0;
            ASSERT_EQ(g->DiscMasks[b.Size][x][y], expected) << x << "," << y;
        }
}

INSTANTIATE_TEST_SUITE_P(Sizes, DiscMaskBands,
                         ::testing::Values(TMaskBands{0, 40, 160, 360}, TMaskBands{1, 18, 75, 168},
                                           TMaskBands{2, 5, 21, 48}));

TEST_F(Discs, FramesAreTwiceTheRadiusSquare) {
    // Stops at type 6 because the last two types have no frame 0 to fetch.
    for (int size = 0; size < kDiscSizes; ++size)
        for (int type = 0; type < 6; ++type) {
            const TDirectDrawSurface& f = Frame(size, type, 0);
            EXPECT_EQ(f.Width(), 2 * kDiscRadius[size]);
            EXPECT_EQ(f.Height(), 2 * kDiscRadius[size]);
        }
}

TEST_F(Discs, PlainDiscColoursAlongTheMiddleColumn) {
    const TDirectDrawSurface& plain = Frame(0, ttPlain, 0);
    EXPECT_EQ(plain.GetPixel(19, 19), clRed);
    EXPECT_EQ(plain.GetPixel(19, 26), clWhite);  // q = 49
    EXPECT_EQ(plain.GetPixel(19, 32), clRed);    // q = 169
    EXPECT_EQ(plain.GetPixel(19, 0), clBlack);   // q = 361
    EXPECT_EQ(plain.GetPixel(0, 19), clBlack);
    // The ring type keeps both red bands but leaves the band that is white on the plain disc
    // black.
    const TDirectDrawSurface& ring = Frame(0, ttRing, 0);
    EXPECT_EQ(ring.GetPixel(19, 19), clRed);
    EXPECT_EQ(ring.GetPixel(19, 26), clBlack);
    EXPECT_EQ(ring.GetPixel(19, 32), clRed);
}

TEST_F(Discs, FadingFramesDarkenInStepsOf18ThenVanish) {
    // The first fading step has full brightness, so frames 0 and 1 are the same.
    EXPECT_EQ(Frame(1, ttFading, 1).Pixels(), Frame(1, ttFading, 0).Pixels());
    for (int i = 0; i < 10; ++i) {
        // Runs from 255 in frame 1 down to 255 - 18 * 9 = 93 in frame 10. Frame 11 does not go on
        // to 75 but is black at once.
        const uint8_t l = uint8_t(255 - 18 * i);
        EXPECT_EQ(Frame(1, ttFading, i + 1).GetPixel(13, 13), RGB(l, 0, 0));
        EXPECT_EQ(Frame(1, ttFading, i + 1).GetPixel(13, 18), RGB(l, l, l));  // q = 25
    }
    EXPECT_EQ(Frame(1, ttFading, 11).Pixels(), std::vector<TColor>(26 * 26, clBlack));
}

TEST_F(Discs, GlintBandRunsFromBottomRightToTopLeft) {
    for (int size = 0; size < kDiscSizes; ++size) {
        const int r = kDiscRadius[size];
        const TSurfaceCollection& glint = G->DiscFrames[size][ttGlint];
        EXPECT_EQ(glint.GetSurface(0).Pixels(), Frame(size, ttPlain, 0).Pixels());
        // k is the band's offset from the centre, towards the top left. The band's middle lies on
        // x + y = 2 * (r - k), so for size 0 it starts at 76, the bottom-right corner, and moves 6
        // diagonals a frame.
        int k = -r;
        for (int f = 1; f < glint.Count(); ++f, k += 3) {
            const TDirectDrawSurface& s = glint.GetSurface(f);
            // Row and column 0 hold no disc cells, because q is at least r * r there.
            for (int x = 1; x < 2 * r; ++x)
                for (int y = 1; y < 2 * r; ++y) {
                    const uint8_t cell = G->DiscMasks[size][x][y];
                    // The number of diagonals between the pixel and the middle of the band.
                    const int m = std::abs(x + y - 2 * (r - k));
                    TColor expected = cell == 2 ? clWhite : clBlack;
                    // Only red cells take the glint. Their green and blue are 225 on the middle
                    // line and fall by 13 a diagonal to 30 at m = 15; from 16 on the cell is plain
                    // red. White cells keep their colour as the band passes.
                    if (cell == 1)
                        expected =
                            m < 16 ? RGB(255, uint8_t(225 - 13 * m), uint8_t(225 - 13 * m)) : clRed;
                    ASSERT_EQ(s.GetPixel(x, y), expected)
                        << size << " " << f << " " << x << "," << y;
                }
        }
        // The loop has added 3 once too often, so k - 3 is the offset of the last frame.
        EXPECT_EQ(k - 3, r - 2);  // the last band lies on x + y = 4
    }
    // The last size-0 band is centred on x + y = 4, just off the disc's top-left edge.
    EXPECT_EQ(Frame(0, ttGlint, 13).GetPixel(6, 6), RGB(255, 121, 121));  // 8 diagonals away
}

TEST_F(Discs, ColourCycleTurnsRedGreenBlueAndBack) {
    // The 48 frames make three legs of 16, each moving 16 levels a frame from one channel to the
    // next. Frame 8 is halfway, with 255 - 128 = 127 red and 128 green; frame 47 is 15 steps past
    // blue, with 240 red and 15 blue left. Pixel (7, 7) is the centre of size 2.
    auto middle = [&](int i) { return Frame(2, ttColourCycle, i).GetPixel(7, 7); };
    EXPECT_EQ(middle(0), RGB(255, 0, 0));
    EXPECT_EQ(middle(8), RGB(127, 128, 0));
    EXPECT_EQ(middle(16), RGB(0, 255, 0));
    EXPECT_EQ(middle(32), RGB(0, 0, 255));
    EXPECT_EQ(middle(47), RGB(240, 0, 15));
    EXPECT_EQ(Frame(2, ttColourCycle, 30).GetPixel(7, 10), clWhite);  // q = 9: the ring
}

TEST_F(Discs, DissolvingFramesLoseAboutOneTwentiethEach) {
    int marked = 0;
    // The mask is read one cell further than the 38-pixel frame is wide; those cells are 0 and do
    // not change the count.
    for (int x = 0; x < 39; ++x)
        for (int y = 0; y < 39; ++y) marked += G->DiscMasks[0][x][y] != 0;
    EXPECT_EQ(Frame(0, ttDissolving, 0).Pixels(), Frame(0, ttPlain, 0).Pixels());
    for (int i : {5, 10, 19}) {
        const TDirectDrawSurface& f = Frame(0, ttDissolving, i);
        int kept = 0;
        for (int y = 0; y < 38; ++y)
            for (int x = 0; x < 38; ++x) {
                TColor c = f.GetPixel(x, y);
                // The plain disc has no black inside its marked cells, so black means either
                // outside or already dissolved.
                if (c == clBlack) continue;
                ++kept;
                // A pixel that is still there must have its old colour: dissolving removes pixels
                // and never shades them.
                ASSERT_EQ(c, Frame(0, ttPlain, 0).GetPixel(x, y));
            }
        const double expected = marked * (1.0 - 0.05 * i);
        // The square root of the expected count is at least the standard deviation of such a
        // random count, so this allows four deviations and a little more. With roughly 1100 marked
        // cells, frame 10 expects about 550 and may miss by roughly 96.
        EXPECT_NEAR(kept, expected, 4 * std::sqrt(expected) + 2) << "frame " << i;
    }
}

TEST(Magnets, ThirtyTwoSpinningFramesOverSparksPerSize) {
    THeadlessGame g;
    g->BuildMagnetFrames();
    const int* sides = kMagnetSide;
    for (int size = 0; size < kDiscSizes; ++size) {
        const TSurfaceCollection& frames = g->MagnetFrames[size];
        ASSERT_EQ(frames.Count(), 32);
        // Half the side serves as both centre and radius: at h pixels from the middle or further,
        // a frame must be black, so the turning picture shows no corners.
        const int h = sides[size] / 2;
        int lit = 0;
        for (int i = 0; i < 32; ++i) {
            const TDirectDrawSurface& f = frames.GetSurface(i);
            ASSERT_EQ(f.Width(), sides[size]);
            ASSERT_EQ(f.Height(), sides[size]);
            for (int y = 0; y < f.Height(); ++y)
                for (int x = 0; x < f.Width(); ++x) {
                    const int dd = (x - h) * (x - h) + (y - h) * (y - h);
                    if (dd >= h * h) {
                        ASSERT_EQ(f.GetPixel(x, y), clBlack) << x << "," << y;
                    }
                    // Pure blue is counted over all 32 frames together, as a single frame need not
                    // contain any.
                    if (dd < h * h && f.GetPixel(x, y) == clBlue) ++lit;
                }
        }
        EXPECT_GT(lit, 0);
    }
}

TEST(Magnets, MagnetTurnsBackwardsAnEighthOfATurnEveryFourFrames) {
    THeadlessGame g;
    // A magnet picture marked on its right half only, over no sparks to compare against.
    TPictureCollectionItem& magnet = g.Images.Items[g.Images.Find("magnet")];
    // The picture must be replaced before the build, because the frames are drawn from it. Colour
    // (1, 2, 3) is unlikely to come from anything else.
    magnet.Picture.SetSize(20, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 10; x < 20; ++x) magnet.Picture.SetPixel(x, y, RGB(1, 2, 3));
    g->BuildMagnetFrames();
    const TDirectDrawSurface& upright = g->MagnetFrames[2].GetSurface(0);
    // The 32 frames share a full turn of 256 angle units, 8 a frame, counting down: frame 4 stands
    // at 224 and frame 8 at 256 - 64 = 192.
    const TDirectDrawSurface& quarter = g->MagnetFrames[2].GetSurface(8);  // angle 192
    EXPECT_EQ(upright.GetPixel(25 + 6, 25), RGB(1, 2, 3));
    EXPECT_NE(upright.GetPixel(25 - 6, 25), RGB(1, 2, 3));
    // Turned a quarter counter-clockwise on screen: the marked half faces up.
    EXPECT_EQ(quarter.GetPixel(25, 25 - 6), RGB(1, 2, 3));
    EXPECT_NE(quarter.GetPixel(25, 25 + 6), RGB(1, 2, 3));
}

TEST(Magnets, NoMagnetPictureLeavesTheFramesAlone) {
    THeadlessGame g;
    // With the name changed the build finds no picture to turn and returns without adding frames.
    g.Images.Items[g.Images.Find("magnet")].Name = "other";
    g->BuildMagnetFrames();
    EXPECT_EQ(g->MagnetFrames[0].Count(), 0);
}

}  // namespace
