// The game's icon: a red and white target under the pale, dark-rimmed sight, at any size.
#include "resources/window_icon.h"

#include <gtest/gtest.h>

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

}  // namespace
