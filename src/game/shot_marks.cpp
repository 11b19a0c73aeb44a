/*
 * Keeps the flashes left by shots in a fixed set of slots. A mark enters a free slot at age 0,
 * grows older by one per step, and frees the slot after age 10.
 */
#include <cstdlib>

#include "game/game.h"
#include "platform/dxdraw.h"

// When every slot is taken the new mark is dropped; a running one is not overwritten.
void TGame::AddShotMark(int32_t x, int32_t y) {
    for (auto& mark : ShotMarks) {
        if (mark.Age < 0) {
            mark.X = x;
            mark.Y = y;
            mark.Radius = 4;
            mark.Age = 0;
            return;
        }
    }
}

void TGame::FreeShotMarks() {
    for (auto& mark : ShotMarks) mark.Age = -1;
}

namespace {
// A flash that shrinks from a white square to a reddening diamond and ends as a cross.
void DrawMark(TDirectDrawSurface& surface, const TShotMark& mark) {
    // With radius 4, t is 9 at age 0, above the largest distance of 8, so the full square is
    // white. At age 5 it is 4, a rimmed diamond; at age 10 it is -1, leaving the two arms in the
    // rim colour.
    const int r = mark.Radius, a = mark.Age, t = r - a + 5;
    const TColor inner = a < 5 ? clWhite : RGB(255, uint8_t(255 - 20 * a), uint8_t(255 - 20 * a));
    const TColor rim = RGB(0, 200, 255);
    for (int i = -r; i <= r; ++i) {
        for (int j = -r; j <= r; ++j) {
            const int d = std::abs(i) + std::abs(j);
            if (i == 0 || j == 0 || d <= t)
                surface.SetPixel(mark.X + i, mark.Y + j, d < t ? inner : rim);
        }
    }
}
}  // namespace

void TGame::DrawShotMarks() { DrawShotMarksAs(ShotMarks); }

void TGame::DrawShotMarksAs(const TShotMark (&shown)[kShotMarks]) {
    for (const auto& mark : shown)
        if (mark.Age >= 0 && Draw) DrawMark(Draw->Surface, mark);
}

void TGame::AgeShotMarks() {
    for (auto& mark : ShotMarks)
        if (mark.Age >= 0) mark.Age = mark.Age == 10 ? -1 : mark.Age + 1;
}
