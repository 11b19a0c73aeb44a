// The contrast meter's arithmetic and its two measures, on small drawings whose figures are
// known.
#include <gtest/gtest.h>

#include "luminance.h"
#include "measure.h"

namespace {

TEST(Contrast, LuminanceAndRatioFollowTheWcagFormula) {
    const struct {
        TColor A, B;
        double Ratio;
    } cases[] = {
        {clWhite, clBlack, 21.0},
        {clBlack, clWhite, 21.0},  // order does not matter
        {clWhite, clWhite, 1.0},
        {RGB(119, 119, 119), clWhite, 4.48},  // the classic grey just below 4.5:1
        {clRed, clBlack, 5.25},
        {RGB(0, 0, 255), clBlack, 2.44},
        {RGB(176, 176, 255), RGB(0, 0, 128), 8.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(ContrastRatio(RelativeLuminance(c.A), RelativeLuminance(c.B)), c.Ratio, 0.02)
            << std::hex << c.A << " on " << c.B;
    EXPECT_NEAR(RelativeLuminance(RGB(128, 128, 128)), 0.2159, 1e-4);
}

TEST(Contrast, ToneSplitIsEquallyFarFromBothTones) {
    const double dark = RelativeLuminance(RGB(14, 18, 30)), light = RelativeLuminance(clWhite);
    const double split = ToneSplit(dark, light);
    EXPECT_NEAR(ContrastRatio(split, dark), ContrastRatio(split, light), 1e-9);
}

TEST(Contrast, QuantileInterpolatesBetweenSortedValues) {
    EXPECT_DOUBLE_EQ(Quantile({5, 1, 3}, 0.5), 3);
    EXPECT_DOUBLE_EQ(Quantile({1, 2, 3, 4, 5}, 0.05), 1.2);
    EXPECT_DOUBLE_EQ(Quantile({4}, 0.9), 4);
    EXPECT_DOUBLE_EQ(Quantile({}, 0.5), 0);
}

// A square ring six pixels wide: a light line two pixels wide between dark rims.
struct TRingFixture {
    explicit TRingFixture(TColor ground) : Before(16, 16), After(16, 16) {
        Before.Fill(ground);
        After.Fill(ground);
        Picture.SetSize(8, 8);
        Picture.Fill(clBlack);
        Picture.FillRect(0, 0, 8, 8, kRim);
        Picture.FillRect(1, 1, 7, 7, kLine);
        Picture.FillRect(3, 3, 5, 5, kRim);
        Picture.FillRect(4, 4, 4, 4, clBlack);
        After.Draw(4, 4, Picture, true);
    }
    static constexpr TColor kRim = RGB(14, 18, 30), kLine = RGB(230, 240, 255);
    TDirectDrawSurface Before, After, Picture;
    TMask Mask() const { return TMask::Picture(Picture, clBlack, 4, 4); }
};

TEST(Contrast, AnOutlineIsJudgedByTheToneThatPartsFromTheGround) {
    const struct {
        TColor Ground;
        double AtLeast, AtMost;
    } cases[] = {
        {clBlack, 15, 21},               // the light line carries it
        {clWhite, 15, 21},               // the dark rims carry it
        {RGB(128, 128, 128), 4.5, 5.0},  // the rims, just: the line only reaches 3.4
        {RGB(230, 240, 255), 15, 21},    // the line vanishes, the rims do not
    };
    for (const auto& c : cases) {
        TRingFixture f(c.Ground);
        const double figure = OutlineContrast(f.Before, f.After, f.Mask(), 2);
        EXPECT_GE(figure, c.AtLeast) << std::hex << c.Ground;
        EXPECT_LE(figure, c.AtMost) << std::hex << c.Ground;
    }
}

TEST(Contrast, AOneToneOutlineOnItsOwnColourDoesNotStandOut) {
    TDirectDrawSurface before(12, 12), after(12, 12), picture(6, 6);
    before.Fill(RGB(60, 120, 255));
    after.Fill(RGB(60, 120, 255));
    picture.Fill(RGB(60, 120, 255));
    after.Draw(3, 3, picture, true);
    EXPECT_NEAR(OutlineContrast(before, after, TMask::Picture(picture, clBlack, 3, 3), 2), 1.0,
                1e-9);
}

// A letter-like block five pixels wide drawn on a ground, with or without a dark halo round it.
double BlockFigure(TColor ground, TColor ink, bool halo) {
    TDirectDrawSurface drawn(20, 20), frame(20, 20);
    if (halo) drawn.FillRect(4, 4, 13, 13, RGB(10, 10, 20));
    drawn.FillRect(6, 6, 11, 11, ink);
    frame.Fill(ground);
    frame.Draw(0, 0, drawn, true);
    return EdgeContrast(frame, TMask::Drawn(drawn));
}

TEST(Contrast, LettersAreJudgedAgainstWhatTouchesThem) {
    EXPECT_NEAR(BlockFigure(clWhite, clWhite, false), 1.0, 1e-9) << "white on white vanishes";
    EXPECT_GT(BlockFigure(clWhite, clWhite, true), 15) << "a dark halo keeps it";
    EXPECT_NEAR(BlockFigure(clBlack, clWhite, false), 21.0, 1e-9);
    // A one-tone bar counts all its pixels as letter pixels.
    EXPECT_NEAR(BlockFigure(clBlack, clRed, false), 5.25, 0.01);
}

TEST(Contrast, ADrawnMaskHoldsExactlyTheNonBlackPixels) {
    TDirectDrawSurface s(10, 10);
    s.SetPixel(2, 3, clRed);
    s.SetPixel(7, 8, RGB(1, 1, 1));
    const TMask m = TMask::Drawn(s);
    EXPECT_EQ(m.Left(), 2);
    EXPECT_EQ(m.Top(), 3);
    EXPECT_EQ(m.Right(), 8);
    EXPECT_EQ(m.Bottom(), 9);
    EXPECT_TRUE(m.At(2, 3));
    EXPECT_TRUE(m.At(7, 8));
    EXPECT_FALSE(m.At(3, 3));
    EXPECT_FALSE(m.At(100, 100));
    EXPECT_TRUE(TMask::Drawn(TDirectDrawSurface(4, 4)).Empty());
}

}  // namespace
