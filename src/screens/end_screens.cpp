// The victory and game-over screens.
#include "screens/end_screens.h"

#include <algorithm>
#include <string>

#include "common/text_table.h"
#include "game/game.h"
#include "platform/dxdraw.h"
#include "screens/screen_text.h"

namespace {

constexpr int32_t kColumnCentre = 60;  // distance of each column's centre from its side
constexpr int32_t kColumnGap = 10;
constexpr int32_t kScrollStep = 3;

// The height a column gives a picture: a picture can never make the column go backwards.
int32_t ColumnHeight(const TDirectDrawSurface& picture) { return std::max(picture.Height(), 0); }

}  // namespace

TEndScreenLayout EndScreenLayout(int32_t pictureHeight) {
    TEndScreenLayout layout;
    layout.TitleY = (pictureHeight >= 0 ? pictureHeight : 120) + 35;
    int32_t y = layout.TitleY + 70;
    for (int32_t& line : layout.LineY) {
        line = y;
        y += 40;
    }
    return layout;
}

namespace {

// The two columns of target pictures on the victory screen, scrolling up 3 pixels a frame.
void DrawColumns(TGame& game) {
    const int count = game.TargetPictures.Count();
    if (count == 0 || game.ColumnFirstPicture < 0 || game.ColumnFirstPicture >= count) return;
    TDirectDrawSurface& back = game.Draw->Surface;
    const int32_t w = game.Draw->SurfaceWidth(), h = game.Draw->SurfaceHeight();
    int i = game.ColumnFirstPicture;
    for (int32_t b = game.ScrollOffset; b < h;) {
        const TDirectDrawSurface& picture = game.TargetPictures.GetSurface(i);
        back.Draw(kColumnCentre - picture.Width() / 2, b, picture, true);
        back.Draw(w - kColumnCentre - picture.Width() / 2, b, picture, true);
        b += ColumnHeight(picture) + kColumnGap;
        if (++i == count) i = 0;
    }
}

void DrawResultLines(TGame& game, const TEndScreenLayout& layout) {
    const std::pair<int, int32_t> lines[5] = {{txPointsResult, game.Points},
                                              {txTargetsResult, game.TargetsHit},
                                              {txMedalsResult, game.Medals},
                                              {txMissesResult, game.Misses},
                                              {txLevelsResult, game.LevelNumber}};
    for (int k = 0; k < 5; ++k) {
        const int32_t y = layout.LineY[k];
        DrawText(game, Text(lines[k].first), tsPlain, kResultLabelX, y);
        const std::string value = std::to_string(lines[k].second);
        DrawText(game, value, tsShadowed, kResultValueRight - TextWidth(game, value, tsShadowed),
                 y);
    }
}

}  // namespace

// Before the frame: a first picture out of the set starts the columns again.
void TGame::StepColumnsBeforeDrawing() {
    const int count = TargetPictures.Count();
    if (count > 0 && (ColumnFirstPicture < 0 || ColumnFirstPicture >= count))
        ColumnFirstPicture = 0;
}

// After the frame: the columns move up; the first picture, once gone, goes to the end.
void TGame::StepColumns() {
    const int count = TargetPictures.Count();
    if (count == 0) return;
    const int32_t h0 = ColumnHeight(TargetPictures.GetSurface(ColumnFirstPicture));
    if (ScrollOffset + h0 < 0) {
        ScrollOffset += h0 + kColumnGap;
        if (++ColumnFirstPicture == count) ColumnFirstPicture = 0;
    }
    ScrollOffset -= kScrollStep;
}

void TGame::DrawVictoryScreen() {
    if (!Draw) return;
    Draw->Surface.Fill(clBlack);
    const TEndScreenLayout layout = EndScreenLayout(DrawCentredPicture(*this, "cup_big", 10));
    DrawColumns(*this);
    DrawShimmerTitle(*this, Text(txVictoryTitle), layout.TitleY, clRed, clWhite);
    DrawResultLines(*this, layout);
}

void TGame::DrawGameOverScreen() {
    if (!Draw) return;
    Draw->Surface.Fill(clBlack);
    const TEndScreenLayout layout = EndScreenLayout(DrawCentredPicture(*this, "ZOP", 10));
    DrawShimmerTitle(*this, Text(txGameOverTitle), layout.TitleY, clBlue, clWhite);
    DrawResultLines(*this, layout);
}
