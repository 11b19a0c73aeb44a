// The game's icon: a red and white target under the pale, dark-rimmed sight, at any size.
#include "resources/window_icon.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

TEST(WindowIcon, ShowsTheTargetAndTheSightAtEverySize) {
    for (int size : {16, 32, 64, 256}) {
        const TDirectDrawSurface icon = DrawWindowIcon(size);
        ASSERT_EQ(icon.Width(), size);
        ASSERT_EQ(icon.Height(), size);
        int red = 0, white = 0, pale = 0;
        for (TColor c : icon.Pixels()) {
            red += RedOf(c) > 180 && GreenOf(c) < 80;
            white += RedOf(c) > 220 && GreenOf(c) > 220 && BlueOf(c) > 200 && BlueOf(c) < 235;
            pale += BlueOf(c) > 240 && RedOf(c) > 180 && RedOf(c) < 225;
        }
        const int area = size * size;
        SCOPED_TRACE(size);
        EXPECT_GT(red, area / 20);
        if (size < 32) continue;  // the thin lines blur into their neighbours below that
        EXPECT_GT(white, area / 40);
        EXPECT_GT(pale, area / 100);
    }
    // The target's middle is red, the sight's middle its pale dot.
    const TDirectDrawSurface icon = DrawWindowIcon(256);
    EXPECT_GT(RedOf(icon.GetPixel(108, 148)), 180);
    EXPECT_LT(GreenOf(icon.GetPixel(108, 148)), 80);
    EXPECT_GT(BlueOf(icon.GetPixel(164, 97)), 240);
}

// The icon files have the SVG icon's rounded corners: clear in the very corners, solid inside
// and along the middle of every edge, partly covered along the rounding, the same in all four.
// (The icon files' sizes: at 16 pixels the rounding covers part of the corner pixel too.)
TEST(WindowIcon, CoverageHasTransparentRoundedCorners) {
    for (int size : {64, 256}) {
        SCOPED_TRACE(size);
        const std::vector<uint8_t> coverage = WindowIconCoverage(size);
        ASSERT_EQ(coverage.size(), size_t(size) * size_t(size));
        auto at = [&](int x, int y) { return int(coverage[size_t(y) * size + x]); };
        const int last = size - 1, middle = size / 2;
        for (auto [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}})
            EXPECT_EQ(at(x, y), 0);
        for (auto [x, y] : {std::pair{middle, middle}, {middle, 0}, {0, middle}, {last, middle}})
            EXPECT_EQ(at(x, y), 255);
        int partial = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                EXPECT_EQ(at(x, y), at(last - x, y));
                EXPECT_EQ(at(x, y), at(x, last - y));
                partial += at(x, y) > 0 && at(x, y) < 255;
            }
        EXPECT_GT(partial, 0);  // smooth edges
    }
}

}  // namespace
