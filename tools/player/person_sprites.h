#pragma once
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/surface.h"

// A picture the eye knows, reduced to some of its pixels: a few anchors, whose colours say
// where to look, and the samples that must be there for the picture to count as seen.
struct TSpritePixel {
    int16_t Dx = 0, Dy = 0;
    TColor Colour = 0;
};

struct TSprite {
    int Width = 0, Height = 0;
    int Kind = 0;   // what the picture is (the caller's numbering)
    int Index = 0;  // which one of its kind
    std::vector<TSpritePixel> Anchors, Samples;
};

struct TSpriteHit {
    int Sprite = -1;
    int Left = 0, Top = 0;  // where the picture's top-left corner lies in the frame
    float Share = 0;        // the part of its samples found there
};

// Finds known pictures drawn unscaled into a frame, wherever they lie, also when part of them
// is covered, cut off or crumbled away. One pass over the frame looks for every picture.
class TSpriteFinder {
public:
    // Keeps the opaque pixels of a picture (those not of its key colour) for which keep(x, y)
    // holds; returns the sprite's number.
    int Add(const TDirectDrawSurface& picture, TColor key, int kind, int index,
            const std::function<bool(int, int)>& keep = nullptr);
    // Chooses the anchors of every sprite added: pixels of colours that the other sprites and
    // the given common colours (those of the backgrounds) rarely have. Call once, after Add.
    void Prepare(const std::vector<TColor>& commonColours);

    // Every place where a sprite shows with at least minShare of its samples, the best one of
    // neighbouring places only.
    std::vector<TSpriteHit> Find(const TDirectDrawSurface& frame, float minShare) const;
    // The share of sprite s's samples that the frame shows with its corner at (left, top).
    float ShareAt(const TDirectDrawSurface& frame, int s, int left, int top, float minShare) const;

    const TSprite& Sprite(int s) const { return Sprites[size_t(s)]; }
    int Count() const { return int(Sprites.size()); }

private:
    struct TAnchorRef {
        int Sprite;
        int16_t Dx, Dy;
    };
    static uint32_t Slot(TColor c) { return (c * 2654435761u) >> 12; }  // 20 bits
    bool MayBeAnchor(TColor c) const { return Bits[Slot(c) >> 6] >> (Slot(c) & 63) & 1; }

    std::vector<TSprite> Sprites;
    std::vector<std::vector<TSpritePixel>> Opaque;  // every kept pixel, until Prepare
    std::vector<uint64_t> Bits;
    std::unordered_map<TColor, std::vector<TAnchorRef>> Anchors;
};
