/*
 * Builds each magnet size's animation: a turning magnet picture over fresh random sparks. Without
 * the picture list or its "magnet" entry, the frames stay as they were.
 */
#include <cmath>

#include "common/random.h"
#include "game/game.h"
#include "platform/dib.h"
#include "platform/image_list.h"

namespace {

constexpr TColor kSparkBlue = RGB(0, 0, 255);
constexpr int32_t kRandomColourRange = 16777215;  // colours 0 .. 16777214

// Twinkling sparks inside the circle of radius h about (h, h): likeliest at the centre.
void DrawSparks(TDirectDrawSurface& frame, int h) {
    for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x) {
            const float d = std::sqrt(float((x - h) * (x - h) + (y - h) * (y - h)));
            if (d >= float(h)) continue;
            // The chance of a spark falls evenly from about 0.72 at the centre to 0.05 near the
            // rim; halfway out it is about 0.38.
            if (RandomReal() >= (h - d) / (1.5f * h) + 0.05f) continue;
            const TColor c =
                RandomReal() < 0.5 ? kSparkBlue : TColor(RandomInt(kRandomColourRange));
            frame.SetPixel(x, y, c);
        }
}

}  // namespace

void TGame::BuildMagnetFrames() {
    for (int size = 0; size < kDiscSizes; ++size) BuildMagnetFrames(size);
}

void TGame::BuildMagnetFrames(int size) {
    if (!Images) return;
    const int k = Images->Find("magnet");
    if (k < 0) return;
    TDirectDrawSurface magnet;
    magnet.LoadFromDIB(Images->Items[k].Picture);
    // Black parts of the magnet let the sparks show through.
    magnet.TransparentColor = clBlack;
    TDIB bitmap;
    const int side = kMagnetSide[size], h = side / 2;
    MagnetFrames[size].Clear();
    for (int i = 0; i < kMagnetFrameCount; ++i) {
        TDirectDrawSurface frame(side, side);
        DrawSparks(frame, h);
        // Drawn after the sparks so that the magnet covers them; the angle argument drops by 8 a
        // frame.
        frame.DrawRotate(h, h, magnet, 256 - 8 * i, true);
        frame.SaveToDIB(bitmap);
        MagnetFrames[size].AddSurface(Draw, bitmap);
    }
}
