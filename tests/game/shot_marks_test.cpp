/*
 * Checks the marks that shots leave on the field, from taking a slot to giving it back. Adding a
 * mark puts it in a slot whose Age is -1, drawing shows it at its present age without changing it,
 * and a separate call ages it. FreeShotMarks comes first in each test so that the ten slots start
 * out empty.
 */
#include <gtest/gtest.h>

#include "support/case_print.h"
#include "support/headless_game.h"

namespace {

TColor At(THeadlessGame& g, int x, int y) { return g.Draw.Surface.GetPixel(x, y); }

struct TMarkCase {
    int Age;
    int Dx, Dy;
    TColor Expected;
};

// GoogleTest finds this overload through the namespace of its argument and prints it in failure
// messages.
void PrintTo(const TMarkCase& c, std::ostream* out) {
    *out << "age " << c.Age << " at (" << c.Dx << ", " << c.Dy << ")";
}

class ShotMarkPixels : public ::testing::TestWithParam<TMarkCase> {};

TEST_P(ShotMarkPixels, ShrinksFromWhiteSquareToRimCross) {
    const TMarkCase& c = GetParam();
    THeadlessGame g;
    g->FreeShotMarks();
    g->AddShotMark(100, 100);
    // Ageing is skipped after the last drawing, so the pixel is read at exactly c.Age. The fill on
    // each pass wipes the shapes of younger ages.
    for (int frame = 0; frame <= c.Age; ++frame) {
        g.Draw.Surface.Fill(RGB(1, 2, 3));
        g->DrawShotMarks();
        if (frame < c.Age) g->AgeShotMarks();
    }
    EXPECT_EQ(At(g, 100 + c.Dx, 100 + c.Dy), c.Expected)
        << "age " << c.Age << " at " << c.Dx << "," << c.Dy;
}

constexpr TColor kRim = RGB(0, 200, 255);
constexpr TColor kUntouched = RGB(1, 2, 3);

// The table fits one rule: with t = 9 - Age and d = |Dx| + |Dy|, a pixel is inner for d < t and
// rim for d = t, and farther out only the cross arms are drawn. Inner green and blue lose 20 per
// age: 255 - 5 * 20 = 155.
INSTANTIATE_TEST_SUITE_P(
    Table, ShotMarkPixels,
    ::testing::Values(TMarkCase{0, 4, 4, clWhite},  // t = 9: the corner is inner
                      TMarkCase{0, 0, 0, clWhite},
                      TMarkCase{1, 4, 4, kRim},        // t = 8: d = 8 is the rim
                      TMarkCase{4, 3, 2, kRim},        // t = 5
                      TMarkCase{4, 4, 4, kUntouched},  // outside the diamond
                      TMarkCase{5, 1, 1, RGB(255, 155, 155)},
                      TMarkCase{5, 4, 0, kRim},   // the cross arm at its end
                      TMarkCase{10, 0, 0, kRim},  // t = -1: all rim
                      TMarkCase{10, 0, 4, kRim}, TMarkCase{10, 1, 1, kUntouched},
                      TMarkCase{9, 0, 0, kRim}, TMarkCase{8, 0, 0, RGB(255, 95, 95)}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(ShotMarks, AMarkIsShownOnElevenFramesThenItsSlotIsFree) {
    THeadlessGame g;
    g->FreeShotMarks();
    g->AddShotMark(10, 10);
    for (int frame = 0; frame < 10; ++frame) g->AgeShotMarks();
    EXPECT_EQ(g->ShotMarks[0].Age, 10);
    g->DrawShotMarks();  // drawing leaves it as it is
    EXPECT_EQ(g->ShotMarks[0].Age, 10);
    // Age 10 is the last one shown; the next step frees the slot.
    g->AgeShotMarks();
    EXPECT_EQ(g->ShotMarks[0].Age, -1);
}

TEST(ShotMarks, AnEleventhMarkIsDroppedUntilASlotFrees) {
    THeadlessGame g;
    g->FreeShotMarks();
    for (int i = 0; i < 10; ++i) g->AddShotMark(i, i);
    g->AddShotMark(500, 500);
    for (const auto& mark : g->ShotMarks) EXPECT_NE(mark.X, 500);
    g->ShotMarks[4].Age = -1;
    g->AddShotMark(500, 500);
    EXPECT_EQ(g->ShotMarks[4].X, 500);
    EXPECT_EQ(g->ShotMarks[4].Radius, 4);
    EXPECT_EQ(g->ShotMarks[4].Age, 0);
}

TEST(ShotMarks, MarksAtTheEdgeAreClipped) {
    THeadlessGame g;
    g->FreeShotMarks();
    // With radius 4 these two marks reach x = -4 and y = -4.
    g->AddShotMark(0, 518);
    g->AddShotMark(749, 0);
    g->DrawShotMarks();
    EXPECT_EQ(At(g, 0, 518), clWhite);
    EXPECT_EQ(At(g, 749, 0), clWhite);
}

}  // namespace
