/*
 * Measures the sight's contrast by drawing it at each grid position and comparing the frame before
 * and after. For each background and condition a level is started, then every position is
 * prepared, saved, drawn on and measured once per sight picture. The game's own frame is reused
 * throughout, so DrawUnderSight has to clear the last sight before the next is drawn.
 */
#include "sight_check.h"

#include "common/media_table.h"
#include "game/game.h"
#include "measure.h"

namespace {

constexpr int kSightPictures[2] = {kSightPicture, kSightOnTargetPicture};
constexpr int kGridStep = 24;
constexpr int kOuterBand = 2;  // pixels of the sight's outline that count as its outer pixels

void CopyRect(const TDirectDrawSurface& from, TDirectDrawSurface& to, int x, int y, int w, int h) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) to.SetPixel(i, j, from.GetPixel(i, j));
}

// The background as the sight at (x, y) would have it under itself: still tiles, darkened
// around the sight at night.
void DrawUnderSight(TGame& g, const TDirectDrawSurface& still, bool night, int x, int y) {
    // Set before drawing, because the darkness falls around the sight's position.
    g.SightX = x;
    g.SightY = y;
    if (night) {
        // The darkness moves with the sight, so the background is drawn afresh for every position.
        g.DrawBackground();
        g.DrawNight();
    } else {
        // By day, restoring 40 by 40 pixels is enough while the sight's picture fits in that
        // square; a larger one would have remains of earlier sights under it. At x = 16 the square
        // starts at -4, off the frame.
        CopyRect(still, g.Draw->Surface, x - 20, y - 20, 40, 40);
    }
}

}  // namespace

std::vector<TSightRow> MeasureSights(TScene& scene) {
    TGame& g = scene.Game();
    TDirectDrawSurface& frame = scene.Frame();
    const std::vector<std::string> names = BackgroundNames();
    std::vector<TSightRow> rows;
    TDirectDrawSurface before(frame.Width(), frame.Height());
    for (int b = 0; b < g.Backgrounds.Count(); ++b) {
        TSightRow row;
        // A background past the end of the name list goes by its number.
        row.Background = b < int(names.size()) ? names[size_t(b)] : std::to_string(b);
        for (int c = 0; c < kConditionCount; ++c) {
            scene.StartBackgroundLevel(b, kConditions[c].Brightness, kConditions[c].Night, 0);
            g.DrawBackground();
            // Has to be a copy, not a reference, since the sights are drawn onto the frame itself.
            const TDirectDrawSurface still = frame;
            std::vector<double> figures[2];
            // The sight flies over x 10..740 and y 10..509 of the field.
            for (int y = 16; y <= frame.Height() - 16; y += kGridStep)
                for (int x = 16; x <= frame.Width() - 16; x += kGridStep)
                    for (int k = 0; k < 2; ++k) {
                        DrawUnderSight(g, still, kConditions[c].Night, x, y);
                        const int p = kSightPictures[k];
                        const TPictureCollectionItem& item = scene.Pictures().Items[size_t(p)];
                        // Has to agree with where DrawSights puts the picture, or the mask marks
                        // the wrong pixels. A width of 33 starts 16 pixels left of x.
                        const int left = x - item.Surface.Width() / 2;
                        const int top = y - item.Surface.Height() / 2;
                        // Only this rectangle of `before` is fresh; the rest is left from other
                        // positions. The mask never reaches outside it.
                        CopyRect(frame, before, left, top, item.Surface.Width(),
                                 item.Surface.Height());
                        g.SightOnTarget = k == 1;
                        g.DrawSights();
                        const TMask mask =
                            TMask::Picture(item.Surface, item.TransparentColor, left, top);
                        figures[k].push_back(OutlineContrast(before, frame, mask, kOuterBand));
                    }
            for (int k = 0; k < 2; ++k) row.Figures[k][c] = SpreadOf(figures[k], kSightTarget);
        }
        rows.push_back(row);
    }
    return rows;
}
