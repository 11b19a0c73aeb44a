#include <mutex>

#include "common/text_table.h"
#include "game/game.h"
#include "platform/dxdraw.h"
#include "platform/image_list.h"

namespace {

constexpr int kTitleTop = 10;
constexpr int kTextGap = 40;  // between the title picture's height and the text
constexpr int kBarGap = 10;   // between the text's end and the bar
constexpr int kBarStep = 2;

}  // namespace

void TGame::DrawLoadingScreen() {
    if (!Draw) return;
    TDirectDrawSurface& screen = Draw->Surface;
    const int cx = Draw->SurfaceWidth() / 2;
    if (AnimPhase == 0) screen.Fill(clBlack);

    // The worker may replace the picture list's surfaces: read the title only under its lock.
    int w = 0, h = 0;
    if (Images) {
        std::lock_guard<std::mutex> guard(Images->Lock);
        const int k = Images->Find("ZOP");
        if (k >= 0) {
            const TDirectDrawSurface& title = Images->Items[k].Surface;
            w = title.Width();
            h = title.Height();
            if (AnimPhase == 0) screen.Draw(cx - w / 2, kTitleTop, title, true);
        }
    }

    const int x0 = cx - w / 2, y0 = h + kTextGap;
    Draw->TextOut(x0, y0, Text(txLoading), clWhite);
    int tw = 0, th = 0;
    Draw->TextExtent(Text(txLoading), tw, th);
    const int barLeft = x0 + tw + kBarGap;
    screen.FillRect(barLeft, y0, barLeft + AnimPhase, y0 + th, clBlue);
}

void TGame::StepLoadingBar() {
    if (!Draw) return;
    int w = 0;
    if (Images) {
        std::lock_guard<std::mutex> guard(Images->Lock);
        const int k = Images->Find("ZOP");
        if (k >= 0) w = Images->Items[k].Surface.Width();
    }
    int tw = 0, th = 0;
    Draw->TextExtent(Text(txLoading), tw, th);
    // A title no wider than the text leaves no room for a bar: it stays empty.
    const int room = w - tw - kBarGap;
    AnimPhase = room > 0 ? (AnimPhase + kBarStep) % room : 0;
}
