/*
 * Draws discs, magnets, target figures and backgrounds from plain geometry and gives each one a
 * marker pixel whose colour is computed from its indices, so a test can tell from the screen which
 * picture was drawn. FillGameplayPictures loads the shared collections. FillOwnFrames derives a
 * target's own frames from TargetPictures, so it has to run after that and with the level's
 * targets in place. The filling functions clear a collection before adding to it, so calling them
 * again replaces the frames.
 */
#include "support/gameplay_pictures.h"

#include <cmath>

#include "common/media_table.h"
#include "common/play_measures.h"
#include "platform/dxdraw.h"
#include "resources/bytes.h"

// The channels stay within a byte for the frame counts used here: size 2, type 5, frame 47 gives
// 170, 160, 245.
TColor DiscMarker(int size, int type, int frame) {
    return RGB(uint8_t(10 + 80 * size), uint8_t(10 + 30 * type), uint8_t(10 + 5 * frame));
}
TColor MagnetMarker(int size, int frame) {
    return RGB(251, uint8_t(1 + 3 * size), uint8_t(1 + 7 * frame));
}
TColor PictureMarker(int index) { return RGB(230, uint8_t(1 + 40 * index), 200); }
TColor OwnMarker(int target, int frame) {
    return RGB(240, uint8_t(10 * target), uint8_t(1 + 12 * frame));
}
TColor BackgroundMarker(int index) { return RGB(1, uint8_t(200 - 50 * index), 255); }
TColor BackgroundFrameMarker(int frame) { return RGB(uint8_t(5 + 10 * frame), 250, 5); }

namespace {

// Indexed by size, then type. A count of 0 leaves that collection empty.
constexpr int kDiscFrameCount[kDiscSizes][kDiscTypes] = {
    {1, 14, 12, 1, 20, 48, 0, 0}, {1, 10, 12, 1, 20, 48, 0, 0}, {1, 6, 12, 1, 20, 48, 0, 0}};

// The factor must lie between 0 and 1, and fractions are cut off: 250 at 0.25 gives 62.
TColor Scale(TColor c, double f) {
    return RGB(uint8_t(RedOf(c) * f), uint8_t(GreenOf(c) * f), uint8_t(BlueOf(c) * f));
}

// A red-and-white target disc; the middle ring left out for the ring type, a white glint band
// for the glint frames, darkening for the fading frames, a hue step for the colour cycle, and
// a growing share of pixels gone for the dissolving frames.
TDirectDrawSurface MakeDisc(int size, int type, int frame, int frames) {
    const int side = 2 * kDiscRadius[size];
    const double r = side / 2.0;
    TDirectDrawSurface s(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // The half pixel measures from pixel centres, which keeps the disc symmetrical; d is
            // the distance as a share of the radius.
            const double d = std::hypot(x + 0.5 - r, y + 0.5 - r) / r;
            if (d >= 1.0) continue;
            // Since d is below 1 here, the ring is 0, 1 or 2 from the centre outwards; d = 0.5
            // gives the middle ring.
            const int ring = int(d * 3.0);
            if (type == ttRing && ring == 1) continue;
            TColor c = ring == 1 ? RGB(250, 250, 250) : RGB(220, 30, 30);
            if (type == ttColourCycle) c = ring == 1 ? c : RGB(uint8_t(40 + 4 * frame), 60, 220);
            // Frame 6 halves the colour, 220 to 110. The factor stays positive only for frames
            // below 12.
            if (type == ttFading && frame >= 2) c = Scale(c, 1.0 - frame / 12.0);
            // The band is five columns wide and moves right with the frame; frame 7 of 14 centres
            // it on side / 2.
            if (type == ttGlint && frame > 0 && std::abs(x - frame * side / frames) < 3)
                c = RGB(255, 255, 160);
            // The remainder runs through 0 to 19 once in 20 neighbouring pixels of a row, so frame
            // 5 drops a quarter of them. A pixel gone in one frame stays gone in the later ones.
            if (type == ttDissolving && (x * 7 + y * 13) % 20 < frame) continue;
            s.SetPixel(x, y, c);
        }
    }
    // Set after the loop, so the marker survives even where the dissolving pattern left a hole.
    s.SetPixel(side / 2, side / 2, DiscMarker(size, type, frame));
    return s;
}

// A horseshoe magnet turned frame/32 of a full turn.
TDirectDrawSurface MakeMagnet(int size, int frame) {
    const int side = kMagnetSide[size];
    TDirectDrawSurface shoe(side, side);
    const int arm = side / 6;
    shoe.FillRect(side / 4, side / 4, side / 4 + arm, side * 3 / 4, RGB(200, 30, 30));
    shoe.FillRect(side * 3 / 4 - arm, side / 4, side * 3 / 4, side * 3 / 4, RGB(200, 30, 30));
    shoe.FillRect(side / 4, side * 3 / 4 - arm, side * 3 / 4, side * 3 / 4, RGB(200, 30, 30));
    shoe.FillRect(side / 4, side / 4, side / 4 + arm, side / 4 + arm, RGB(230, 230, 230));
    shoe.FillRect(side * 3 / 4 - arm, side / 4, side * 3 / 4, side / 4 + arm, RGB(230, 230, 230));
    TDirectDrawSurface s(side, side);
    // Each frame adds 8 to the angle, so the 32 frames cover 256 steps, one full turn.
    s.DrawRotate(side / 2, side / 2, shoe, frame * 8, true);
    // Marked after the turn, so the pixel sits at the same place in every frame with its colour
    // unchanged.
    s.SetPixel(side / 2, side / 2, MagnetMarker(size, frame));
    return s;
}

// A bottle-like figure standing on its bottom edge.
TDirectDrawSurface MakeTargetPicture(int index) {
    // The sides grow with the index, 20 x 30, then 26 x 38, so a mix-up of pictures also shows in
    // their size.
    const int w = 20 + 6 * index, h = 30 + 8 * index;
    TDirectDrawSurface s(w, h);
    const TColor body = RGB(uint8_t(60 + 60 * index), 160, uint8_t(220 - 60 * index));
    s.FillRect(w / 3, 0, w - w / 3, h / 3, body);
    s.FillRect(2, h / 3, w - 2, h, body);
    s.FillRect(4, h / 2, w - 4, h / 2 + 4, RGB(250, 240, 200));
    s.SetPixel(w / 2, h / 2, PictureMarker(index));
    return s;
}

TDirectDrawSurface MakeBackground(int index) {
    TDirectDrawSurface s(kTestBackgroundWidth, kTestBackgroundHeight);
    const TColor a = index == 0 ? RGB(70, 110, 60) : RGB(90, 70, 120);
    const TColor b = index == 0 ? RGB(90, 140, 80) : RGB(120, 90, 150);
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x) s.SetPixel(x, y, ((x / 16 + y / 16) % 2) ? a : b);
    s.SetPixel(0, 0, BackgroundMarker(index));
    return s;
}

}  // namespace

void FillGameplayPictures(TGame& g) {
    for (int s = 0; s < kDiscSizes; ++s) {
        for (int t = 0; t < kDiscTypes; ++t) {
            g.DiscFrames[s][t].Clear();
            const int n = kDiscFrameCount[s][t];
            for (int k = 0; k < n; ++k) g.DiscFrames[s][t].AddSurface(MakeDisc(s, t, k, n));
        }
        g.MagnetFrames[s].Clear();
        for (int k = 0; k < 32; ++k) g.MagnetFrames[s].AddSurface(MakeMagnet(s, k));
    }
    g.TargetPictures.Clear();
    for (int i = 0; i < kTestPictures; ++i) g.TargetPictures.AddSurface(MakeTargetPicture(i));
    g.Backgrounds.Clear();
    for (int i = 0; i < 2; ++i) g.Backgrounds.AddSurface(MakeBackground(i));
}

void FillOwnFrames(TGame& g, int n) {
    TSurfaceCollection& own = g.PerTargetFrames[n];
    own.Clear();
    const TTargetRec& t = g.Level.Targets[n];
    const int count = t.Type == ttFading ? 10 : t.Type == ttDissolving ? 20 : 0;
    // The old frames are already cleared at this point, so a target of another type or without a
    // valid picture ends up with none.
    if (count == 0 || !g.TargetPictures.Valid(t.PictureIndex)) return;
    const TDirectDrawSurface& picture = g.TargetPictures.GetSurface(t.PictureIndex);
    for (int k = 0; k < count; ++k) {
        TDirectDrawSurface frame(picture.Width(), picture.Height());
        // Fading starts below full strength: alpha is 235 at k = 0 and 55 at k = 9. Dissolving
        // starts with the whole picture and keeps one pixel in 20 at k = 19.
        if (t.Type == ttFading)
            frame.DrawAlpha(0, 0, picture, 255 - 20 * (k + 1), true);
        else
            for (int y = 0; y < frame.Height(); ++y)
                for (int x = 0; x < frame.Width(); ++x)
                    if ((x * 7 + y * 13) % 20 >= k) frame.SetPixel(x, y, picture.GetPixel(x, y));
        frame.SetPixel(frame.Width() / 2, frame.Height() / 2, OwnMarker(n, k));
        own.AddSurface(std::move(frame));
    }
}

// Up to 26 frames get distinct markers without overflow: the red part, 5 + 10 * k, reaches 255 at
// k = 25.
void FillBackgroundFrames(TGame& g, int count) {
    g.BackgroundFrames.Clear();
    for (int k = 0; k < count; ++k) {
        TDirectDrawSurface frame(kTestBackgroundWidth, kTestBackgroundHeight);
        frame.Fill(RGB(uint8_t(40 + 8 * k), 60, uint8_t(120 - 4 * k)));
        frame.SetPixel(0, 0, BackgroundFrameMarker(k));
        g.BackgroundFrames.AddSurface(std::move(frame));
    }
}

void MakeNightMask(TDXImageList& images) {
    TPictureCollectionItem& mask = images.Items[kNightPicture];
    // Paints a white disc on black over a square of side 2 * r; a pixel exactly r from the centre
    // (r, r), such as (0, r), is already black.
    const int r = kNightRadius;
    for (int j = 0; j < 2 * r; ++j)
        for (int i = 0; i < 2 * r; ++i)
            mask.Picture.SetPixel(i, j, std::hypot(i - r, j - r) >= r ? clBlack : clWhite);
    images.Restore();
}

TColor PixelAt(const TGame& g, int x, int y) { return g.Draw->Surface.GetPixel(x, y); }
