/*
 * Fills a game's glyph table and picture collections with simple drawn shapes or rendered letters,
 * so that screens can be tested without the game's data files. Both font builders follow the same
 * order: empty the old glyphs, mark each code as having none, add the new glyphs, and build the
 * shadow glyphs last.
 */
#include "support/screen_fixtures.h"

#include <cmath>
#include <memory>

#include "backends/headless/headless_host.h"
#include "platform/dxdraw.h"

namespace {

// The table holds the glyph's index in one byte, and 255 means no glyph, so an index must stay
// below 255.
void AddGlyph(TGame& game, int code, TDirectDrawSurface glyph) {
    game.GlyphTable[code] = uint8_t(game.Glyphs.AddSurface(std::move(glyph)));
}

TDirectDrawSurface FramedBox(int w, int h, TColor ink) {
    TDirectDrawSurface s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (x == 0 || y == 0 || x == w - 1 || y == h - 1) s.SetPixel(x, y, ink);
    return s;
}

}  // namespace

void GiveBoxFont(TGame& game, int width, int height) {
    game.Glyphs.Clear();
    game.ShadowGlyphs.Clear();
    for (auto& g : game.GlyphTable) g = 255;
    // Codes 32..255 would be 224 glyphs; all fit below the 255 "no glyph" mark.
    for (int code = 32; code < 256; ++code) AddGlyph(game, code, FramedBox(width, height, clWhite));
    game.BuildShadowGlyphs();
}

void GiveReadableFont(TGame& game, int pixelHeight) {
    std::unique_ptr<TTextRenderer> ttf = CreateFreeTypeText(pixelHeight);
    int w = 0, h = 0;
    ttf->TextExtent("W", w, h);
    TDirectDrawSurface probe(w + 2, h + 2);
    ttf->TextOut(probe, 0, 0, "W", clWhite);
    // Ink in the probe is the sign that a font really can draw; a probe left black selects the box
    // font.
    bool inked = false;
    for (TColor c : probe.Pixels()) inked = inked || c != clBlack;
    if (!inked) {
        GiveBoxFont(game);
        return;
    }
    game.Glyphs.Clear();
    game.ShadowGlyphs.Clear();
    for (auto& g : game.GlyphTable) g = 255;
    for (int code = 32; code < 256; ++code) {
        const std::string ch(1, char(code));
        ttf->TextExtent(ch, w, h);
        // A code without width keeps the 255 mark.
        if (w <= 0) continue;
        TDirectDrawSurface glyph(w + 1, h);
        ttf->TextOut(glyph, 0, 0, ch, clWhite);
        AddGlyph(game, code, std::move(glyph));
    }
    game.BuildShadowGlyphs();
}

bool FontMeasures(const TGame& game) { return game.FontTextWidth(MakeText("AB", tsPlain)) > 0; }

void GiveMenuMarkers(TGame& game) {
    constexpr int kSide = 26;
    auto disc = [](double keep) {
        TDirectDrawSurface s(kSide, kSide);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                const double dx = x - 12.5, dy = y - 12.5;
                const bool inside = dx * dx + dy * dy <= 12.5 * 12.5;
                // The pattern value runs from 0 to 0.95 in steps of 0.05. With keep 0.5 (frame 10)
                // the values 0 to 0.45 stay, which is half of the pattern; keep 1.0 leaves the
                // disc whole.
                const bool kept = std::fmod((x * 7 + y * 13) % 20 / 20.0, 1.0) < keep;
                if (inside && kept) s.SetPixel(x, y, (x + y) % 8 < 4 ? clRed : clWhite);
            }
        return s;
    };
    TSurfaceCollection& plain = game.DiscFrames[1][ttPlain];
    TSurfaceCollection& dissolving = game.DiscFrames[1][ttDissolving];
    plain.Clear();
    dissolving.Clear();
    plain.AddSurface(disc(1.0));
    for (int f = 0; f < 20; ++f) dissolving.AddSurface(disc(1.0 - f / 20.0));
}

void GiveTargetPictures(TGame& game, const std::vector<int>& heights) {
    game.TargetPictures.Clear();
    int k = 0;
    for (int h : heights) {
        // Counting from 1 gives the first picture RGB(40, 200, 225) and the second RGB(80, 200,
        // 195).
        ++k;
        game.TargetPictures.AddSurface(
            FramedBox(30, h, RGB(uint8_t(40 * k), 200, uint8_t(255 - 30 * k))));
    }
}
