#include "platform/scaling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "common/play_measures.h"
#include "support/case_print.h"

namespace {

struct TScreenCase {
    const char* Name;
    int WinW, WinH;  // window size in points
    int OutW, OutH;  // drawable size in pixels
    TViewport Expected;
};

void PrintTo(const TScreenCase& c, std::ostream* out) { *out << c.Name; }

class FieldOnScreen : public testing::TestWithParam<TScreenCase> {};

TEST_P(FieldOnScreen, ViewportKeepsProportionsAndIsCentred) {
    const TScreenCase& c = GetParam();
    TViewport v = FitField(c.OutW, c.OutH, kFieldWidth, kFieldHeight);
    EXPECT_EQ(v, c.Expected);
    // Centred, inside the output, proportions within a pixel of the field's.
    EXPECT_LE(std::abs(v.X - (c.OutW - v.X - v.W)), 1);
    EXPECT_LE(std::abs(v.Y - (c.OutH - v.Y - v.H)), 1);
    EXPECT_NEAR(double(v.W) / v.H, double(kFieldWidth) / kFieldHeight, 2.0 / v.H);
}

// The viewport's corner pixels, given as window points, land on the field's corner pixels.
TEST_P(FieldOnScreen, CornersOfTheViewportMapToCornersOfTheField) {
    const TScreenCase& c = GetParam();
    TFieldMapping map = MakeFieldMapping(c.WinW, c.WinH, c.OutW, c.OutH, kFieldWidth, kFieldHeight);
    const TViewport& v = map.View;
    double rx = double(c.OutW) / c.WinW, ry = double(c.OutH) / c.WinH;
    struct {
        int PixelX, PixelY, FieldX, FieldY;
    } corners[] = {{v.X, v.Y, 0, 0},
                   {v.X + v.W - 1, v.Y, kFieldWidth - 1, 0},
                   {v.X, v.Y + v.H - 1, 0, kFieldHeight - 1},
                   {v.X + v.W - 1, v.Y + v.H - 1, kFieldWidth - 1, kFieldHeight - 1}};
    for (const auto& k : corners) {
        int fx = -1, fy = -1;
        // The window point whose pixel block holds the corner pixel.
        double x = std::floor(k.PixelX / rx), y = std::floor(k.PixelY / ry);
        EXPECT_TRUE(WindowToField(map, x, y, fx, fy)) << k.PixelX << "," << k.PixelY;
        EXPECT_EQ(fx, k.FieldX);
        EXPECT_EQ(fy, k.FieldY);
    }
}

// Just beside the field, on the bars or past the window's edge, is off the field.
TEST_P(FieldOnScreen, PointsBesideTheFieldAreOffIt) {
    const TScreenCase& c = GetParam();
    TFieldMapping map = MakeFieldMapping(c.WinW, c.WinH, c.OutW, c.OutH, kFieldWidth, kFieldHeight);
    const TViewport& v = map.View;
    double rx = double(c.OutW) / c.WinW, ry = double(c.OutH) / c.WinH;
    // Whole window points, as the mouse reports them.
    double left = std::floor((v.X - 1) / rx), top = std::floor((v.Y - 1) / ry);
    double right = std::ceil((v.X + v.W) / rx), bottom = std::ceil((v.Y + v.H) / ry);
    double midX = std::floor((v.X + v.W / 2) / rx), midY = std::floor((v.Y + v.H / 2) / ry);
    int fx = 0, fy = 0;
    EXPECT_FALSE(WindowToField(map, left, midY, fx, fy));
    EXPECT_LT(fx, 0);
    EXPECT_FALSE(WindowToField(map, right, midY, fx, fy));
    EXPECT_GE(fx, kFieldWidth);
    EXPECT_FALSE(WindowToField(map, midX, top, fx, fy));
    EXPECT_LT(fy, 0);
    EXPECT_FALSE(WindowToField(map, midX, bottom, fx, fy));
    EXPECT_GE(fy, kFieldHeight);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FieldOnScreen,
    testing::Values(
        // The window itself: the field fills it exactly.
        TScreenCase{"Window", 750, 519, 750, 519, {0, 0, 750, 519}},
        // Full HD: twice the size, bars on all four sides.
        TScreenCase{"FullHd", 1920, 1080, 1920, 1080, {210, 21, 1500, 1038}},
        // A laptop screen: 1x would leave most of it black, so the largest proportional fit.
        TScreenCase{"Laptop", 1366, 768, 1366, 768, {128, 0, 1110, 768}},
        // A HiDPI window: 750 x 519 points, twice as many pixels.
        TScreenCase{"HiDpiWindow", 750, 519, 1500, 1038, {0, 0, 1500, 1038}},
        // HiDPI fullscreen on a 4K panel reported as 1920 x 1080 points: 4x.
        TScreenCase{"HiDpiFullscreen", 1920, 1080, 3840, 2160, {420, 42, 3000, 2076}},
        // 2560 x 1440: 2x would use only 72% of the largest fit.
        TScreenCase{"Qhd", 2560, 1440, 2560, 1440, {239, 0, 2081, 1440}},
        // Taller than wide in proportion: width decides, bars above and below.
        TScreenCase{"Portrait", 768, 1024, 768, 1024, {9, 252, 750, 519}},
        // Smaller than the field: shrunk to fit.
        TScreenCase{"Small", 640, 480, 640, 480, {0, 18, 640, 443}}),
    [](const testing::TestParamInfo<TScreenCase>& info) { return info.param.Name; });

TEST(FieldOnScreen, WindowPointsMapThroughTheDrawableRatio) {
    // On a 2x HiDPI window the window point (100, 50) is the drawable pixel (200, 100), which
    // shows field pixel (100, 50).
    TFieldMapping map = MakeFieldMapping(750, 519, 1500, 1038, kFieldWidth, kFieldHeight);
    int fx = 0, fy = 0;
    EXPECT_TRUE(WindowToField(map, 100, 50, fx, fy));
    EXPECT_EQ(fx, 100);
    EXPECT_EQ(fy, 50);
    // Fullscreen at 2x: the window point (210 + 2 * 375, 21 + 2 * 259) shows field (375, 259).
    map = MakeFieldMapping(1920, 1080, 1920, 1080, kFieldWidth, kFieldHeight);
    EXPECT_TRUE(WindowToField(map, 960, 539, fx, fy));
    EXPECT_EQ(fx, 375);
    EXPECT_EQ(fy, 259);
    // Far left of the screen gives a negative x, rounded down, not towards zero.
    EXPECT_FALSE(WindowToField(map, 209, 539, fx, fy));
    EXPECT_EQ(fx, -1);
}

TEST(FieldOnScreen, DegenerateSizesGiveAnEmptyViewport) {
    EXPECT_EQ(FitField(0, 0, kFieldWidth, kFieldHeight), TViewport{});
    TFieldMapping map = MakeFieldMapping(0, 0, 0, 0, kFieldWidth, kFieldHeight);
    int fx = 0, fy = 0;
    EXPECT_FALSE(WindowToField(map, 10, 10, fx, fy));
}

}  // namespace
