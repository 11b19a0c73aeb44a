/*
 * Checks the frames prepared for one level: the animated backgrounds and the pictures of targets
 * that fade or dissolve. The source pictures are random but seeded, and the expected frames are
 * computed from them with Scaled and NaiveBlur, simple versions of the same arithmetic. The
 * fixture supplies two backgrounds and two target pictures and selects the second background. A
 * test then sets the type or the targets and calls the builder, which reads them from Level.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/random.h"
#include "platform/dib.h"
#include "support/headless_game.h"

namespace {

// A picture with varied colours and some black pixels.
TDirectDrawSurface Picture(int w, int h, uint32_t seed) {
    RandomSeed(seed);
    TDirectDrawSurface s(w, h);
    // About one pixel in five is black, so that the pictures have holes like real ones, with
    // varied colours around them.
    for (TColor& c : s.Pixels()) c = RandomInt(5) == 0 ? clBlack : TColor(RandomInt(0x1000000));
    return s;
}

// Rounds down in each channel, and a = 255 returns the colour unchanged. With a = 128 a channel of
// 200 becomes 25600 / 255 = 100.
TColor Scaled(TColor c, int a) {
    return RGB(uint8_t(RedOf(c) * a / 255), uint8_t(GreenOf(c) * a / 255),
               uint8_t(BlueOf(c) * a / 255));
}

// A target that shows its picture: only the fields the frame builder looks at are set.
TTargetRec Target(uint8_t visible, uint8_t type, int32_t picture) {
    TTargetRec t;
    t.Visible = visible;
    t.Type = type;
    t.PictureIndex = picture;
    return t;
}

// The box blur written the slow, obvious way.
TDIB NaiveBlur(const TDIB& in, int b) {
    TDIB out(in.Width(), in.Height());
    for (int y = 0; y < in.Height(); ++y)
        for (int x = 0; x < in.Width(); ++x) {
            uint32_t sum[3] = {}, n = 0;
            // The window is cut off at the picture's edges and n counts only the pixels inside, so
            // borders do not darken. With b = 2 a corner averages 3 * 3 pixels in place of 5 * 5.
            for (int j = std::max(0, y - b); j <= std::min(in.Height() - 1, y + b); ++j)
                for (int i = std::max(0, x - b); i <= std::min(in.Width() - 1, x + b); ++i) {
                    TColor c = in.Pixel(i, j);
                    sum[0] += RedOf(c), sum[1] += GreenOf(c), sum[2] += BlueOf(c), ++n;
                }
            out.SetPixel(x, y, RGB(uint8_t(sum[0] / n), uint8_t(sum[1] / n), uint8_t(sum[2] / n)));
        }
    return out;
}

struct LevelFrames : ::testing::Test {
    THeadlessGame G;
    void SetUp() override {
        // The first background has another size, so using the wrong index shows up at once.
        G->Backgrounds.AddSurface(Picture(8, 8, 1));
        G->Backgrounds.AddSurface(Picture(31, 23, 2));
        G->TargetPictures.AddSurface(Picture(10, 10, 3));
        G->TargetPictures.AddSurface(Picture(40, 30, 4));
        G->Level.BackgroundIndex = 1;
    }
    const TDirectDrawSurface& Source() { return G->Backgrounds.GetSurface(1); }
    const std::vector<TColor>& Frame(int k) { return G->BackgroundFrames.GetSurface(k).Pixels(); }
};

TEST_F(LevelFrames, FadeInFramesRiseByTenThenHoldThePicture) {
    G->Level.BackgroundType = 2;
    G->BuildBackgroundFrames();
    ASSERT_EQ(G->BackgroundFrames.Count(), 41);
    EXPECT_EQ(Frame(0), std::vector<TColor>(31 * 23, clBlack));
    // Frame k is scaled by 10 * k: 100 for frame 10 and 250 for frame 25, the last one that stays
    // below 255.
    for (int k : {10, 25}) {
        const TColor s = Source().GetPixel(5, 7);
        EXPECT_EQ(G->BackgroundFrames.GetSurface(k).GetPixel(5, 7), Scaled(s, 10 * k));
    }
    // From frame 26 on the factor would be 260 or more, so the picture is shown as it is up to
    // frame 40.
    for (int k = 26; k <= 40; ++k) EXPECT_EQ(Frame(k), Source().Pixels());
}

TEST_F(LevelFrames, TwoBrightnessFramesUseTheDimmedPicturesBelowFullBrightness) {
    G->Level.BackgroundType = 3;
    G->BuildBackgroundFrames();
    ASSERT_EQ(G->BackgroundFrames.Count(), 2);
    EXPECT_EQ(Frame(0), Source().Pixels());
    // The second frame is the same picture at about half brightness, 128 of 255.
    EXPECT_EQ(G->BackgroundFrames.GetSurface(1).GetPixel(3, 4),
              Scaled(Source().GetPixel(3, 4), 128));

    G->SetBrightness(60);  // rebuilds the frames from the darkened picture
    ASSERT_EQ(G->BackgroundFrames.Count(), 2);
    const TColor dimmed = G->DimmedBackgrounds.GetSurface(1).GetPixel(3, 4);
    // At brightness 60 the channels are scaled by 155, so 200 becomes 121.
    EXPECT_EQ(dimmed, Scaled(Source().GetPixel(3, 4), 155));
    EXPECT_EQ(G->BackgroundFrames.GetSurface(0).GetPixel(3, 4), dimmed);
    // Scaled from the dimmed picture, not from the source, so the rounding happens twice: 200
    // gives 121, and 121 gives 60.
    EXPECT_EQ(G->BackgroundFrames.GetSurface(1).GetPixel(3, 4), Scaled(dimmed, 128));
}

TEST_F(LevelFrames, BlurFramesMatchANaiveBlurWithRadiiTwoToEight) {
    G->Level.BackgroundType = 4;
    G->BuildBackgroundFrames();
    ASSERT_EQ(G->BackgroundFrames.Count(), 21);
    TDIB source;
    Source().SaveToDIB(source);
    for (int k = 0; k < 21; ++k) {
        // The radius grows every three frames: frames 0 to 2 use 2, and frames 18 to 20 use 8.
        const int radius = k / 3 + 2;
        EXPECT_EQ(Frame(k), NaiveBlur(source, radius).Pixels()) << "frame " << k;
    }
}

TEST(BoxBlur, MatchesANaiveBlurOnOddShapes) {
    // The shapes include a single pixel and sides shorter than the radius, where the window is cut
    // off at both ends at once. The last shape has room for a full window in the middle.
    for (auto [w, h, r] : {std::tuple{1, 1, 3}, {3, 40, 8}, {17, 2, 2}, {64, 48, 5}}) {
        RandomSeed(uint32_t(w * 100 + h));
        TDIB dib(w, h);
        for (TColor& c : dib.Pixels()) c = TColor(RandomInt(0x1000000));
        // Must come first, because BoxBlur changes the picture in place.
        TDIB expected = NaiveBlur(dib, r);
        dib.BoxBlur(r);
        EXPECT_EQ(dib.Pixels(), expected.Pixels()) << w << "x" << h << " r" << r;
    }
}

TEST_F(LevelFrames, OtherTypesLeaveEarlierFramesAndBadIndicesBuildNothing) {
    G->Level.BackgroundType = 4;
    G->BuildBackgroundFrames();
    G->Level.BackgroundType = 0;
    G->BuildBackgroundFrames();
    // Type 0 needs no frames and does not clear those of the earlier type 4 either, so the count
    // remains 21.
    EXPECT_EQ(G->BackgroundFrames.Count(), 21);
    // One below the range, one just past the two backgrounds and one far outside. The 21 frames
    // left from above must also be gone.
    for (int index : {-1, 2, 1000}) {
        G->Level.BackgroundType = 2;
        G->Level.BackgroundIndex = index;
        G->BuildBackgroundFrames();
        EXPECT_EQ(G->BackgroundFrames.Count(), 0);
    }
}

TEST_F(LevelFrames, FadingAndDissolvingTargetsGetTheirFrames) {
    // Targets 1 and 3 are valid. Target 2 is not visible, 4 has a type without frames of its own,
    // 5 points just past the two pictures and 6 has a negative index.
    G->Level.Targets[1] = Target(1, ttFading, 1);
    G->Level.Targets[2] = Target(0, ttFading, 0);
    G->Level.Targets[3] = Target(1, ttDissolving, 1);
    G->Level.Targets[4] = Target(1, ttPlain, 1);
    G->Level.Targets[5] = Target(1, ttFading, 2);
    G->Level.Targets[6] = Target(1, ttDissolving, -3);
    // This frame has to go although target 4 itself gets none, so the builder must empty the lists
    // of targets it otherwise skips.
    G->PerTargetFrames[4].AddSurface(TDirectDrawSurface(2, 2));  // left by an earlier level
    G->BuildPerTargetFrames();
    // Targets count from 1; entry 0 only keeps the indices in step and is not checked.
    const int expected[11] = {0, 10, 10, 20, 0, 0, 0, 0, 0, 0, 0};
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(G->PerTargetFrames[n].Count(), expected[n]) << n;

    const TDirectDrawSurface& q = G->TargetPictures.GetSurface(1);
    for (int k = 1; k <= 10; ++k) {
        const TDirectDrawSurface& f = G->PerTargetFrames[1].GetSurface(k - 1);
        // Frame k - 1 is scaled by 255 - 20 * k, from 235 in the first frame to 55 in the last. So
        // the first is already darker than the picture, and none is fully black.
        for (int i = 0; i < 40 * 30; ++i)
            ASSERT_EQ(f.Pixels()[i], Scaled(q.Pixels()[i], 255 - 20 * k)) << k << " " << i;
    }
}

TEST_F(LevelFrames, DissolvingFramesLoseAboutOneTwentiethPerFrame) {
    G->Level.Targets[1] = Target(1, ttDissolving, 1);
    G->BuildPerTargetFrames();
    const TDirectDrawSurface& q = G->TargetPictures.GetSurface(1);
    // Only coloured pixels count as ink: a pixel that is black in the picture looks the same as
    // one that has dissolved.
    const int ink = int(
        std::count_if(q.Pixels().begin(), q.Pixels().end(), [](TColor c) { return c != clBlack; }));
    // The first frame loses nothing, so frame k has lost k twentieths on average.
    EXPECT_EQ(G->PerTargetFrames[1].GetSurface(0).Pixels(), q.Pixels());
    for (int k : {4, 10, 19}) {
        const TDirectDrawSurface& f = G->PerTargetFrames[1].GetSurface(k);
        int kept = 0;
        for (int i = 0; i < 40 * 30; ++i) {
            if (f.Pixels()[i] == clBlack) continue;
            ASSERT_EQ(f.Pixels()[i], q.Pixels()[i]);
            ++kept;
        }
        // Half the ink is left at k = 10 and one twentieth at k = 19. The tolerance grows with the
        // square root of this mean, as the spread of a random count does, and the added 2 gives
        // small counts some room.
        const double mean = ink * (1.0 - 0.05 * k);
        EXPECT_NEAR(kept, mean, 4 * std::sqrt(mean) + 2) << "frame " << k;
    }
}

}  // namespace
