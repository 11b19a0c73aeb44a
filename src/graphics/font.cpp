/*
 * Measures and draws text with the game's bitmap glyphs in three styles. Both paths map each
 * character to a glyph index through GlyphOf and cut the text at the same length. Plain text
 * copies glyphs, shimmer recolours them pixel by pixel, and shadowed text uses ready-made pictures
 * from BuildShadowGlyphs, which must run again whenever Glyphs changes.
 */
#include "graphics/font.h"

#include <array>
#include <cstdint>

#include "game/game.h"
#include "platform/dib.h"
#include "platform/dxdraw.h"
#include "platform/rounding.h"
#include "scenario/index_collection.h"

namespace {

constexpr int kMissingGlyphAdvance = 10;
constexpr int kShades = 21;
constexpr TColor kShadowInk = RGB(176, 176, 255);
constexpr TColor kShadowColor = RGB(0, 0, 128);

// The 21 shimmer shades: shade 0 is c2, shade 20 is c1.
std::array<TColor, kShades> ShimmerShades(TColor c1, TColor c2) {
    std::array<TColor, kShades> shades{};
    // Starts at c2's channel b and goes k twentieths of the way to c1's channel a: a = 55, b =
    // 255, k = 5 gives 255 - 50 = 205.
    auto mix = [](int a, int b, int k) { return uint8_t(b - RoundHalfEven((b - a) * k / 20.0)); };
    for (int k = 0; k < kShades; ++k)
        shades[k] = RGB(mix(RedOf(c1), RedOf(c2), k), mix(GreenOf(c1), GreenOf(c2), k),
                        mix(BlueOf(c1), BlueOf(c2), k));
    return shades;
}

}  // namespace

// A glyph's name is its character code, read as a level value is read.
int32_t GlyphCodeOf(const std::string& name) { return AsIntText(name); }

int32_t TGame::FontTextWidth(const TTextRec& t) const {
    const size_t length = std::min(t.Text.size(), kMaxTextLength);
    int32_t width = 0;
    for (size_t i = 0; i < length; ++i) {
        uint8_t g = GlyphOf(uint8_t(t.Text[i]));
        width += Glyphs.Valid(g) ? Glyphs.GetSurface(g).Width() : kMissingGlyphAdvance;
    }
    // A shadowed picture is one column wider than its plain glyph.
    if (t.Style == tsShadowed) width += int32_t(length);
    return width;
}

void TGame::DrawFontText(const TTextRec& t) {
    // A style beyond the known ones draws nothing.
    if (!Draw || t.Style > tsShadowed) return;
    TDirectDrawSurface& target = Draw->Surface;
    const size_t length = std::min(t.Text.size(), kMaxTextLength);
    std::array<TColor, kShades> shades{};
    if (t.Style == tsShimmer) shades = ShimmerShades(t.Color1, t.Color2);
    int32_t pen = t.X;
    for (size_t i = 0; i < length; ++i) {
        uint8_t g = GlyphOf(uint8_t(t.Text[i]));
        if (!Glyphs.Valid(g)) {
            pen += kMissingGlyphAdvance;
            continue;
        }
        const TDirectDrawSurface& glyph = Glyphs.GetSurface(g);
        if (t.Style == tsShadowed && ShadowGlyphs.Valid(g)) {
            const TDirectDrawSurface& shadowed = ShadowGlyphs.GetSurface(g);
            target.Draw(pen, t.Y, shadowed, true);
            pen += shadowed.Width();
            continue;
        }
        if (t.Style == tsShadowed) {  // no shadowed form: advance as if it were there
            pen += glyph.Width() + 1;
            continue;
        }
        if (t.Style == tsPlain) {
            target.Draw(pen, t.Y, glyph, true);
        } else {
            for (int y = 0; y < glyph.Height(); ++y)
                for (int x = 0; x < glyph.Width(); ++x) {
                    if (glyph.Row(y)[x] == clBlack) continue;
                    // Distance from the shimmer's centre, a diagonal that moves right as Phase
                    // grows. It is measured from the start of the text, so the band runs on across
                    // glyph borders. With Phase 30, a pixel 25 right and 10 down has l = 5, a
                    // quarter of the way from Color2 to Color1; from 20 on it is pure Color1.
                    int64_t l = int64_t(pen - t.X) + x + y - t.Phase;
                    if (l < 0) l = -l;
                    target.SetPixel(pen + x, t.Y + y, shades[l < 20 ? l : 20]);
                }
        }
        pen += glyph.Width();
    }
}

// Adds one picture per glyph in the same order, because DrawFontText uses the same index for both
// collections.
void TGame::BuildShadowGlyphs() {
    ShadowGlyphs.Clear();
    for (int i = 0; i < Glyphs.Count(); ++i) {
        const TDirectDrawSurface& glyph = Glyphs.GetSurface(i);
        const int w = glyph.Width(), h = glyph.Height();
        TDIB shadowed(w + 1, h + 1);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (glyph.Row(y)[x] != clBlack) shadowed.SetPixel(x + 1, y + 1, kShadowColor);
        // The ink comes after the shadow, so it wins where a neighbour's shadow falls on it.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (glyph.Row(y)[x] != clBlack) shadowed.SetPixel(x, y, kShadowInk);
        ShadowGlyphs.AddSurface(Draw, shadowed);
    }
}

int32_t TGame::GlyphHeight() const {
    // The first glyph stands for the whole font.
    return Glyphs.Count() > 0 ? Glyphs.GetSurface(0).Height() : 0;
}
