// Frames laid out for looking at: written as PNGs into $ZOP_FRAME_DIR when that is set.
#include <gtest/gtest.h>

#include "support/headless_game.h"

namespace {

// Lays the frames out 18 to a row on a 41-pixel grid, each type starting a new band below the
// last.
TEST(Looks, DiscFramesOfEveryTypeInSizeZero) {
    THeadlessGame g;
    g->BuildDiscFrames();
    TDirectDrawSurface& screen = g.Draw.Surface;
    screen.Fill(clBlack);
    int drawn = 0, top = 4;
    for (int type = 0; type < 8; ++type) {
        const TSurfaceCollection& frames = g->DiscFrames[0][type];
        for (int k = 0; k < frames.Count(); ++k, ++drawn)
            screen.Draw(4 + (k % 18) * 41, top + (k / 18) * 41, frames.GetSurface(k), true);
        // Rounds up to whole rows: 20 frames give (20 + 17) / 18 = 2 rows, so the next band starts
        // 2 * 41 + 8 = 90 pixels lower.
        top += ((frames.Count() + 17) / 18) * 41 + 8;
    }
    // The total over the eight types is 96, so an added or lost frame fails the test without
    // anyone viewing the picture.
    EXPECT_EQ(drawn, 1 + 14 + 12 + 1 + 20 + 48);
    SaveFrame(g.Draw, "discs_size0");
}

TEST(Looks, MagnetFramesOfEverySize) {
    THeadlessGame g;
    g->BuildMagnetFrames();
    TDirectDrawSurface& screen = g.Draw.Surface;
    screen.Fill(clBlack);
    const int top[3] = {0, 110, 200};
    // Shows every fourth frame, indexes 0 to 24, so each size needs at least 25 frames.
    for (int size = 0; size < 3; ++size)
        for (int k = 0; k < 7; ++k)
            screen.Draw(k * 104, top[size], g->MagnetFrames[size].GetSurface(k * 4), true);
    SaveFrame(g.Draw, "magnets");
    EXPECT_NE(screen.GetPixel(50, 50), clBlack);
}

// A test font of simple block letters: each glyph a 7 x 9 bitmap from a 5 x 7 pattern.
void AddBlockFont(TGame& game) {
    const char* patterns[][7] = {
        {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"},  // A
        {"####.", "#...#", "####.", "#...#", "#...#", "#...#", "####."},  // B
        {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."},  // C
        {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."},  // T
        {"#...#", "##.##", "#.#.#", "#...#", "#...#", "#...#", "#...#"},  // M
    };
    const char letters[] = "ABCTM";
    // Entry i of letters names pattern i, so both lists and the bound of 5 must change together.
    for (int i = 0; i < 5; ++i) {
        // Each pattern cell becomes a 2 x 2 block; the last one, (4, 6), has the corners (9, 14)
        // and (11, 16), inside the glyph.
        TDirectDrawSurface glyph(14, 18);
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 5; ++x)
                if (patterns[i][y][x] == '#')
                    glyph.FillRect(2 * x + 1, 2 * y + 2, 2 * x + 3, 2 * y + 4, RGB(230, 230, 90));
        // The cast to uint8_t keeps the table index from being negative where char is signed.
        game.GlyphTable[uint8_t(letters[i])] = uint8_t(game.Glyphs.AddSurface(glyph));
    }
    game.BuildShadowGlyphs();
}

TEST(Looks, TextInTheThreeStyles) {
    THeadlessGame g;
    AddBlockFont(*g);
    g.Draw.Surface.Fill(RGB(20, 40, 30));
    const std::string line = "ABC MACTAB BAT";
    g->DrawFontText(MakeText(line, tsPlain, 20, 20));
    g->DrawFontText(MakeText(line, tsShadowed, 20, 60));
    for (int row = 0; row < 4; ++row) {
        TTextRec t = MakeText(line, tsShimmer, 20, 100 + 30 * row);
        t.Color1 = RGB(255, 0, 0);
        t.Color2 = RGB(255, 255, 255);
        // Only the phase and the height differ between rows: 30, 80, 130 and 180.
        t.Phase = 30 + 50 * row;
        g->DrawFontText(t);
    }
    SaveFrame(g.Draw, "font_styles");
    // 12 letters of 14 pixels, two spaces of 10, which have no glyph here, and 14 more make 202.
    EXPECT_EQ(g->FontTextWidth(MakeText(line, tsShadowed)), 12 * 14 + 2 * 10 + 14);
}

}  // namespace
