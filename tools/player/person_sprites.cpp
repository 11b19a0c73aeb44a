/*
 * Finds known pictures in a frame by looking up rare colours. Add thins each picture to a few
 * dozen samples and parks its kept pixels in Opaque. Prepare turns those into at most four anchors
 * per sprite, indexes the anchors by colour and then drops Opaque. Find takes each frame pixel
 * through the bit filter and the index to a possible corner, and ShareAt compares the samples
 * there. The order must be Add, Prepare, Find, because the filter has no words to read until
 * Prepare sizes it.
 */
#include "person_sprites.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_set>

namespace {

constexpr size_t kSamples = 48;
constexpr size_t kAnchors = 4;
constexpr int kNeighbourhood = 8;  // hits of one sprite this close are one place

}  // namespace

int TSpriteFinder::Add(const TDirectDrawSurface& picture, TColor key, int kind, int index,
                       const std::function<bool(int, int)>& keep) {
    TSprite s;
    s.Width = picture.Width();
    s.Height = picture.Height();
    s.Kind = kind;
    s.Index = index;
    std::vector<TSpritePixel> opaque;
    for (int y = 0; y < s.Height; ++y)
        for (int x = 0; x < s.Width; ++x) {
            const TColor c = picture.Row(y)[x];
            if (c == key || (keep && !keep(x, y))) continue;
            opaque.push_back({int16_t(x), int16_t(y), c});
        }
    // Takes evenly spaced pixels in row order, starting half a stride in. 1000 pixels give a
    // stride of 20 and 50 samples, at 10, 30 up to 990. Below 96 pixels the stride is 1 and all of
    // them are kept.
    const size_t stride = std::max<size_t>(1, opaque.size() / kSamples);
    for (size_t i = stride / 2; i < opaque.size(); i += stride) s.Samples.push_back(opaque[i]);
    Sprites.push_back(std::move(s));
    // Prepare pairs Opaque[s] with Sprites[s], so both lists must grow together.
    Opaque.push_back(std::move(opaque));
    return int(Sprites.size()) - 1;
}

void TSpriteFinder::Prepare(const std::vector<TColor>& commonColours) {
    const std::unordered_set<TColor> common(commonColours.begin(), commonColours.end());
    std::unordered_map<TColor, int> spritesWith;  // how many sprites hold each colour
    for (const auto& pixels : Opaque) {
        // A set, so that a sprite counts once for a colour however many of its pixels have it.
        std::unordered_set<TColor> own;
        for (const TSpritePixel& p : pixels) own.insert(p.Colour);
        for (TColor c : own) ++spritesWith[c];
    }
    Bits.assign((1u << 20) / 64, 0);
    Anchors.clear();
    for (size_t s = 0; s < Sprites.size(); ++s) {
        std::unordered_map<TColor, int> inSprite;
        for (const TSpritePixel& p : Opaque[s]) ++inSprite[p.Colour];
        // Low cost means a telling colour. One found in 2 sprites and 5 times here costs 2005; one
        // found in this sprite alone, 30 times, costs 1030 and goes first.
        auto cost = [&](const TSpritePixel& p) {
            return (common.count(p.Colour) ? 100000 : 0) + 1000 * spritesWith[p.Colour] +
                   inSprite[p.Colour];
        };
        std::vector<TSpritePixel> order = Opaque[s];
        std::stable_sort(
            order.begin(), order.end(),
            [&](const TSpritePixel& a, const TSpritePixel& b) { return cost(a) < cost(b); });
        // The cheapest pixels, spread over the picture so that one covered part leaves others.
        TSprite& sprite = Sprites[s];
        // The distance is the sum of both axes: anchors of a 40 by 20 picture lie at least 10
        // apart. A small or plain picture may end up with fewer than four.
        const int spread = std::max(sprite.Width, sprite.Height) / 4;
        for (const TSpritePixel& p : order) {
            if (sprite.Anchors.size() >= kAnchors) break;
            bool apart = true;
            for (const TSpritePixel& a : sprite.Anchors)
                apart = apart && std::abs(a.Dx - p.Dx) + std::abs(a.Dy - p.Dy) >= spread;
            if (!apart) continue;
            sprite.Anchors.push_back(p);
            Anchors[p.Colour].push_back({int(s), p.Dx, p.Dy});
            // Two colours can share a bit, so a set bit means only "perhaps"; a clear one rules
            // the colour out.
            Bits[Slot(p.Colour) >> 6] |= uint64_t(1) << (Slot(p.Colour) & 63);
        }
    }
    Opaque.clear();
}

float TSpriteFinder::ShareAt(const TDirectDrawSurface& frame, int s, int left, int top,
                             float minShare) const {
    const TSprite& sprite = Sprites[size_t(s)];
    const int total = int(sprite.Samples.size());
    if (total == 0) return 0;
    // Stop as soon as the picture cannot reach minShare any more.
    const int allowedMisses = int(float(total) * (1 - minShare));
    int inside = 0, found = 0, misses = 0;
    for (const TSpritePixel& p : sprite.Samples) {
        const int x = left + p.Dx, y = top + p.Dy;
        if (x < 0 || y < 0 || x >= frame.Width() || y >= frame.Height()) continue;
        ++inside;
        if (frame.Row(y)[x] == p.Colour)
            ++found;
        else if (++misses > allowedMisses)
            return 0;
    }
    // Exactly half inside still passes. As total is above 0, this also keeps the division below
    // from having a zero divisor.
    if (2 * inside < total) return 0;  // mostly outside the frame
    return float(found) / float(inside);
}

std::vector<TSpriteHit> TSpriteFinder::Find(const TDirectDrawSurface& frame, float minShare) const {
    std::vector<TSpriteHit> hits;
    // Several anchors of one sprite lead to the same corner; it is checked only for the first.
    std::unordered_set<uint64_t> tried;
    for (int y = 0; y < frame.Height(); ++y) {
        const TColor* row = frame.Row(y);
        for (int x = 0; x < frame.Width(); ++x) {
            if (!MayBeAnchor(row[x])) continue;
            const auto it = Anchors.find(row[x]);
            if (it == Anchors.end()) continue;
            for (const TAnchorRef& a : it->second) {
                const int left = x - a.Dx, top = y - a.Dy;
                // The 4096 keeps corners left of or above the frame from going negative and
                // spilling into the neighbouring bits: -10 is stored as 4086.
                const uint64_t key =
                    uint64_t(a.Sprite) << 40 | uint64_t(left + 4096) << 20 | uint64_t(top + 4096);
                if (!tried.insert(key).second) continue;
                const float share = ShareAt(frame, a.Sprite, left, top, minShare);
                // The share must be tested again: the misses allowed come from all samples, but
                // the share from those inside. With 24 of 48 inside and 12 missed, ShareAt returns
                // 0.5 even for a minShare of 0.75.
                if (share >= minShare) hits.push_back({a.Sprite, left, top, share});
            }
        }
    }
    // Keep the best of the hits of one sprite that lie next to each other.
    std::sort(hits.begin(), hits.end(),
              [](const TSpriteHit& a, const TSpriteHit& b) { return a.Share > b.Share; });
    // With the best first, a hit gives way only to a better or equal one already kept. At Left
    // 100, 106 and 112 on one row, in falling share, 106 is dropped but 112 stays, being 12 from
    // 100.
    std::vector<TSpriteHit> kept;
    for (const TSpriteHit& h : hits) {
        bool near = false;
        for (const TSpriteHit& k : kept)
            near = near || (k.Sprite == h.Sprite && std::abs(k.Left - h.Left) <= kNeighbourhood &&
                            std::abs(k.Top - h.Top) <= kNeighbourhood);
        if (!near) kept.push_back(h);
    }
    return kept;
}
