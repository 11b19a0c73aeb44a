/*
 * Checks that SetBrightness makes dimmed copies of the backgrounds from the untouched originals,
 * and that asking for the brightness already in force makes no copies.
 */
#include <gtest/gtest.h>

#include "support/headless_game.h"

namespace {

TEST(Brightness, DimmedCopiesAreBlendedAtTheTabledOpacity) {
    THeadlessGame g;
    TDirectDrawSurface picture(2, 1);
    picture.SetPixel(0, 0, RGB(255, 255, 255));
    picture.SetPixel(1, 0, RGB(0, 0, 0));
    g->Backgrounds.AddSurface(picture);

    g->SetBrightness(20);  // 20 x 2.5 + 5 = 55
    ASSERT_EQ(g->DimmedBackgrounds.Count(), 1);
    EXPECT_EQ(g->DimmedBackgrounds.GetSurface(0).GetPixel(0, 0), RGB(55, 55, 55));
    EXPECT_EQ(g->DimmedBackgrounds.GetSurface(0).GetPixel(1, 0), clBlack);

    // Dimming the 55 copy again would give about 33, so 155 shows that the white original is used.
    g->SetBrightness(60);  // 155
    EXPECT_EQ(g->DimmedBackgrounds.GetSurface(0).GetPixel(0, 0), RGB(155, 155, 155));
    EXPECT_EQ(g->Brightness, 60);
}

TEST(Brightness, TheCurrentValueChangesNothing) {
    THeadlessGame g;
    g->Backgrounds.AddSurface(TDirectDrawSurface(4, 4));
    g->SetBrightness(100);
    EXPECT_EQ(g->DimmedBackgrounds.Count(), 0);
}

}  // namespace
