#pragma once
#include <cstdint>
#include <vector>

#include "platform/surface.h"

// Which pixels of a frame one drawing (a sight, a text, a bar) drew, within a rectangle of the
// frame that holds all of them; coordinates are the frame's.
class TMask {
public:
    TMask(int left, int top, int width, int height)
        : FLeft(left), FTop(top), FWidth(width), FHeight(height), FBits(size_t(width * height)) {}
    // The pixels of `drawn` that differ from black: a drawing made alone on a black frame.
    static TMask Drawn(const TDirectDrawSurface& drawn);
    // The pixels a picture with a colour key covers when drawn with its top-left at (x, y).
    static TMask Picture(const TDirectDrawSurface& picture, TColor key, int x, int y);

    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Right() const { return FLeft + FWidth; }   // exclusive
    int Bottom() const { return FTop + FHeight; }  // exclusive
    bool At(int x, int y) const {
        x -= FLeft;
        y -= FTop;
        return x >= 0 && y >= 0 && x < FWidth && y < FHeight && FBits[size_t(y * FWidth + x)];
    }
    void Set(int x, int y) {
        x -= FLeft;
        y -= FTop;
        if (x >= 0 && y >= 0 && x < FWidth && y < FHeight) FBits[size_t(y * FWidth + x)] = 1;
    }
    bool Empty() const;

private:
    int FLeft, FTop, FWidth, FHeight;
    std::vector<uint8_t> FBits;
};

// How well a drawing's outline stands out from what it covers. Its outer pixels, those within
// `band` pixels of a pixel it does not draw, fall into a dark and a light tone; a tone's figure
// is the median contrast of its pixels (in `after`) with the pixels under them (in `before`),
// and the drawing's figure is the better tone's. Each tone of a rimmed line follows the whole
// shape, so the tone that parts from the background shows all of it. 0 for an empty mask.
double OutlineContrast(const TDirectDrawSurface& before, const TDirectDrawSurface& after,
                       const TMask& drawn, int band);

// How well a text's letters stand out from what touches them. Its letter pixels are its light
// tone (all of it for a one-tone drawing such as a bar); each letter pixel with a neighbour that
// is not a letter pixel is compared with the mean luminance of those neighbours as drawn in
// `after` (its own halo or shadow, or the background); the figure is the median over these
// edge pixels. 0 for an empty mask.
double EdgeContrast(const TDirectDrawSurface& after, const TMask& drawn);
