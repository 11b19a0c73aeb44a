/*
 * Paints the frames of the disc targets in code, from one mask per disc size that tells which ring
 * a pixel lies in. BuildDiscFrames makes the masks first, then fills DiscFrames[size][type] by
 * painting them as each type needs: plain, glinting, fading, dissolving or cycling colours. One
 * scratch bitmap serves every frame, and each painter begins with SetSize, which also blanks what
 * the last frame left.
 */
#include <cstdlib>

#include "common/random.h"
#include "game/game.h"
#include "platform/dib.h"

namespace {

constexpr uint8_t kOutside = 0, kRedCell = 1, kWhiteCell = 2;
constexpr int kFadingSteps = 10;
constexpr int kDissolveFrames = 20;
constexpr int kCycleFrames = 48;
constexpr int kGlintHalfWidth = 16;

// The colour-cycle colour of frame i: red to green to blue and back towards red.
TColor CycleColour(int i) {
    // Each third lasts 16 frames and moves 16 per frame from one channel to the next: frame 15 is
    // (15, 240, 0), frame 16 is (0, 255, 0). Beyond frame 47 the byte casts would wrap.
    if (i < 16) return RGB(uint8_t(255 - 16 * i), uint8_t(16 * i), 0);
    if (i < 32) return RGB(0, uint8_t(255 - 16 * (i - 16)), uint8_t(16 * (i - 16)));
    return RGB(uint8_t(16 * (i - 32)), 0, uint8_t(255 - 16 * (i - 32)));
}

}  // namespace

void TGame::BuildDiscMasks() {
    for (int size = 0; size < kDiscSizes; ++size) {
        const int r = kDiscRadius[size];
        // A disc fills only the first 2r columns and rows of its mask, so the rest must read as
        // outside.
        for (auto& column : DiscMasks[size])
            for (auto& cell : column) cell = kOutside;
        for (int x = 0; x < 2 * r; ++x)
            for (int y = 0; y < 2 * r; ++y) {
                const int q = (x - r) * (x - r) + (y - r) * (y - r);
                uint8_t cell = kOutside;
                // Squared distances times 9 put the ring borders at r/3 and 2r/3 without
                // fractions: for r = 30 they lie at 10, 20 and 30. The bounds are strict, so
                // distance 10 is already white.
                if (9 * q < r * r)
                    cell = kRedCell;
                else if (9 * q < 4 * r * r)
                    cell = kWhiteCell;
                else if (q < r * r)
                    cell = kRedCell;
                DiscMasks[size][x][y] = cell;
            }
    }
}

// Colour a goes to the centre and the outer ring, b to the ring between; outside pixels stay
// black.
void TGame::DrawDisc(TDIB& bitmap, int size, TColor a, TColor b) const {
    const int side = 2 * kDiscRadius[size];
    bitmap.SetSize(side, side, 24);
    for (int x = 0; x < side; ++x)
        for (int y = 0; y < side; ++y) {
            const uint8_t cell = DiscMasks[size][x][y];
            if (cell == kRedCell) bitmap.SetPixel(x, y, a);
            if (cell == kWhiteCell) bitmap.SetPixel(x, y, b);
        }
}

namespace {

// A glint band across the red parts, centred on the diagonal x + y = 2(r - k).
void DrawGlint(TDIB& bitmap, const uint8_t (&mask)[kDiscMaskSide][kDiscMaskSide], int r, int k) {
    bitmap.SetSize(2 * r, 2 * r, 24);
    for (int x = 0; x < 2 * r; ++x)
        for (int y = 0; y < 2 * r; ++y) {
            if (mask[x][y] == kWhiteCell) bitmap.SetPixel(x, y, clWhite);
            if (mask[x][y] != kRedCell) continue;
            const int m = std::abs(x + y - 2 * (r - k));
            // Falls from 225 on the centre line to 30 at m = 15. Further out the byte can wrap,
            // but there clRed is used instead.
            const uint8_t fade = uint8_t(225 - 13 * m);
            bitmap.SetPixel(x, y, m < kGlintHalfWidth ? RGB(255, fade, fade) : clRed);
        }
}

// The disc with each of its pixels kept only while a fresh random number is below keep.
void DrawDissolved(TDIB& bitmap, const uint8_t (&mask)[kDiscMaskSide][kDiscMaskSide], int r,
                   double keep) {
    bitmap.SetSize(2 * r, 2 * r, 24);
    for (int x = 0; x < 2 * r; ++x)
        for (int y = 0; y < 2 * r; ++y) {
            const uint8_t cell = mask[x][y];
            // No frame builds on another, so a pixel dropped at one keep value may be back at the
            // next.
            if (cell == kOutside || RandomReal() >= keep) continue;
            bitmap.SetPixel(x, y, cell == kRedCell ? clRed : clWhite);
        }
}

}  // namespace

void TGame::BuildDiscFrames() {
    BuildDiscMasks();
    TDIB frame;
    for (int size = 0; size < kDiscSizes; ++size) {
        const int r = kDiscRadius[size];
        const auto& mask = DiscMasks[size];
        for (int type = 0; type < kDiscTypes; ++type) {
            TSurfaceCollection& frames = DiscFrames[size][type];
            // Cleared for every type, so a rebuild does not append and types without drawn frames
            // end up empty.
            frames.Clear();
            switch (type) {
                case ttPlain:
                    DrawDisc(frame, size, clRed, clWhite);
                    frames.AddSurface(Draw, frame);
                    break;
                case ttGlint:
                    DrawDisc(frame, size, clRed, clWhite);
                    frames.AddSurface(Draw, frame);
                    // The band's centre moves from x + y = 4r down to 0 by 6 a frame: 21 frames
                    // for r = 30.
                    for (int k = -r; k <= r; k += 3) {
                        DrawGlint(frame, mask, r, k);
                        frames.AddSurface(Draw, frame);
                    }
                    break;
                case ttFading:
                    DrawDisc(frame, size, clRed, clWhite);
                    frames.AddSurface(Draw, frame);
                    for (int i = 0; i < kFadingSteps; ++i) {
                        // Goes from 255 to 93, so the first step looks like the plain frame before
                        // it.
                        const uint8_t l = uint8_t(255 - 18 * i);
                        DrawDisc(frame, size, RGB(l, 0, 0), RGB(l, l, l));
                        frames.AddSurface(Draw, frame);
                    }
                    // Resizing alone gives the all-black frame that ends the fade.
                    frame.SetSize(2 * r, 2 * r, 24);
                    frames.AddSurface(Draw, frame);
                    break;
                case ttRing:
                    DrawDisc(frame, size, clRed, clBlack);
                    frames.AddSurface(Draw, frame);
                    break;
                case ttDissolving:
                    for (int i = 0; i < kDissolveFrames; ++i) {
                        DrawDissolved(frame, mask, r, 1.0 - 0.05 * i);
                        frames.AddSurface(Draw, frame);
                    }
                    break;
                case ttColourCycle:
                    for (int i = 0; i < kCycleFrames; ++i) {
                        DrawDisc(frame, size, CycleColour(i), clWhite);
                        frames.AddSurface(Draw, frame);
                    }
                    break;
                default:  // exploding and picture-only targets have no drawn frames
                    break;
            }
        }
    }
}
