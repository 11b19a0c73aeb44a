/*
 * Moves and draws the level's background. The type in Level decides what its two phases mean: a
 * scroll offset, a place in a frame cycle, or the widths of two column groups. The step methods
 * change the phases, while DrawBackground reads them, fills the field where tiles may leave gaps,
 * and lays the tiles over it.
 */
#include "game/game.h"
#include "gameplay/gameplay_util.h"
#include "platform/dxdraw.h"

namespace {

enum : uint8_t { kStill = 0, kScrolling = 1, kPingPong = 2, kColumns = 3, kLooping = 4 };

// The frame a tile of an animated background shows, or -1 when it has none.
int TileFrame(const TGame& g, int column) {
    const int32_t n = g.BackgroundFrames.Count();
    if (n == 0) return -1;
    switch (g.Level.BackgroundType) {
        case kPingPong: {
            // Frames run up and back down; a phase outside the cycle is brought into it.
            const int32_t p = WrapIndex(g.Level.BackgroundPhase1, 2 * n);
            // With 4 frames the cycle has 8 phases: 0 to 3 show frames 0 to 3, and 4 to 7 show 3
            // back to 0, so each end frame is shown twice running.
            return p < n ? p : 2 * n - p - 1;
        }
        case kColumns: {
            const int64_t group = int64_t(g.Level.BackgroundPhase1) + g.Level.BackgroundPhase2;
            // A sum of 0 would make the remainder below divide by zero. The sum is taken in 64
            // bits because two large phases could overflow 32.
            if (group == 0) return 0;
            // Phases 2 and 1 make groups of three columns: 0 and 1 show frame 0, column 2 shows
            // frame 1, and column 3 starts again with frame 0.
            const int f = column % group < g.Level.BackgroundPhase1 ? 0 : 1;
            return f < n ? f : -1;
        }
        case kLooping:
            return WrapIndex(g.Level.BackgroundPhase1, n);
        default:
            return -1;
    }
}

void TileField(TGame& g, const TDirectDrawSurface& picture) {
    TDirectDrawSurface& dest = g.Draw->Surface;
    const int w = picture.Width(), h = picture.Height();
    // An empty picture would divide by zero in the loop bounds.
    if (w <= 0 || h <= 0) return;
    // Both loops run past the edge because scrolling shifts the tiles up and left by as much as
    // one tile less a pixel. A field 600 high with tiles of 256 gets rows 0 to 3, which reach 1024
    // and still 769 after a shift of 255.
    for (int r = 0; r <= dest.Height() / h + 1; ++r) {
        for (int k = 0; k <= dest.Width() / w + 1; ++k) {
            if (g.Level.BackgroundType == kStill) {
                dest.Draw(k * w, r * h, picture, false);
            } else if (g.Level.BackgroundType == kScrolling) {
                // A level's first phases may be anything; a tile that far off is clipped.
                dest.Draw(ClampToInt(int64_t(k) * w - g.Level.BackgroundPhase1),
                          ClampToInt(int64_t(r) * h - g.Level.BackgroundPhase2), picture, false);
            } else {
                const int f = TileFrame(g, k);
                if (f >= 0) dest.Draw(k * w, r * h, g.BackgroundFrames.GetSurface(f), false);
            }
        }
    }
}

// Whether the tiles will cover every pixel of the field, so that filling it first is wasted.
bool TilesCoverField(const TGame& g, const TDirectDrawSurface& picture) {
    const int w = picture.Width(), h = picture.Height();
    if (w <= 0 || h <= 0) return false;
    const TSurfaceCollection& frames = g.BackgroundFrames;
    // Tiles are spaced by the picture's size, so frames of another size could leave gaps between
    // them.
    const bool framesFit = frames.Count() > 0 && frames.GetSurface(0).Width() == w &&
                           frames.GetSurface(0).Height() == h;
    switch (g.Level.BackgroundType) {
        case kStill:
            return true;
        case kScrolling:
            // A negative phase would move the first tile inward and bare a strip at the edge; one
            // of a whole tile or more could use up the spare tile at the far side.
            return g.Level.BackgroundPhase1 >= 0 && g.Level.BackgroundPhase1 < w &&
                   g.Level.BackgroundPhase2 >= 0 && g.Level.BackgroundPhase2 < h;
        case kPingPong:
        case kLooping:
            return framesFit;
        case kColumns:
            // The second group shows frame 1, and TileFrame gives -1 when that is absent, which
            // leaves those columns undrawn.
            return framesFit && frames.Count() >= 2 && frames.GetSurface(1).Width() == w &&
                   frames.GetSurface(1).Height() == h;
        default:
            return false;
    }
}

}  // namespace

// The phases run on whether or not anything was drawn; a set without frames stands still.
void TGame::StepBackground() {
    TGame& g = *this;
    const int32_t n = g.BackgroundFrames.Count();
    switch (g.Level.BackgroundType) {
        case kScrolling: {
            if (!g.Backgrounds.Valid(g.Level.BackgroundIndex)) break;
            const TDirectDrawSurface& picture = g.Backgrounds.GetSurface(g.Level.BackgroundIndex);
            if (picture.Width() <= 0 || picture.Height() <= 0) break;
            // Widened to 64 bits so that adding 1 to the largest phase cannot overflow. At width
            // 256, phase 255 goes to 0; a negative phase climbs towards 0 from whatever remainder
            // is left.
            g.Level.BackgroundPhase1 =
                int32_t((int64_t(g.Level.BackgroundPhase1) + 1) % picture.Width());
            g.Level.BackgroundPhase2 =
                int32_t((int64_t(g.Level.BackgroundPhase2) + 1) % picture.Height());
            break;
        }
        case kPingPong:
            if (n > 0)
                g.Level.BackgroundPhase1 =
                    int32_t((int64_t(g.Level.BackgroundPhase1) + 1) % (2 * n));
            break;
        case kLooping:
            if (n > 0)
                g.Level.BackgroundPhase1 = int32_t((int64_t(g.Level.BackgroundPhase1) + 1) % n);
            break;
        default:
            break;
    }
}

// Turns a column pattern of total width 0 into alternating single columns before it is shown.
// Phases such as 5 and -5 count as well, since the sum is what matters.
void TGame::StepBackgroundBeforeDrawing() {
    if (Level.BackgroundType == kColumns &&
        int64_t(Level.BackgroundPhase1) + Level.BackgroundPhase2 == 0)
        Level.BackgroundPhase1 = Level.BackgroundPhase2 = 1;
}

void TGame::DrawBackground() {
    if (Draw) {
        const TSurfaceCollection& pictures = Brightness < 100 ? DimmedBackgrounds : Backgrounds;
        // The index must be valid in both sets, as the dimmed one is built separately and may hold
        // fewer pictures.
        const bool tiled = !Level.IsUniformBackground && Backgrounds.Valid(Level.BackgroundIndex) &&
                           pictures.Valid(Level.BackgroundIndex);
        if (!tiled || !TilesCoverField(*this, pictures.GetSurface(Level.BackgroundIndex)))
            Draw->Surface.Fill(ColorFromLowRed(Level.BackgroundColor));
        if (tiled) TileField(*this, pictures.GetSurface(Level.BackgroundIndex));
    }
}
