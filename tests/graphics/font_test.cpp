/*
 * Checks the bitmap font from glyph names to drawn pixels. GlyphCodeOf turns a name into a code,
 * the glyph table maps the code's character to a glyph index, and FontTextWidth and DrawFontText
 * walk a text through that table. The fixture installs two hand-made glyphs for 'a' and 'c' and
 * none for 'b', so the widths and pen positions can be worked out by hand. The last tests load
 * whole font containers to show how codes that clash and glyphs past the table's range are filed.
 */
#include "graphics/font.h"

#include <gtest/gtest.h>

#include "platform/dib.h"
#include "support/case_print.h"
#include "support/graphics_fixtures.h"
#include "support/headless_game.h"

namespace {

struct TCodeCase {
    const char* Name;
    int32_t Code;
};

void PrintTo(const TCodeCase& c, std::ostream* out) { *out << Quoted(c.Name); }

class GlyphCode : public ::testing::TestWithParam<TCodeCase> {};

TEST_P(GlyphCode, ConvertsLikeALevelValue) {
    EXPECT_EQ(GlyphCodeOf(GetParam().Name), GetParam().Code) << '"' << GetParam().Name << '"';
}

// Spaces are accepted before a number but not after it. "$", "x" and "0x" start a hexadecimal
// number, which takes no minus sign and uses all 32 bits, so $FFFFFFFF is -1. Whatever does not
// convert, or does not fit, gives 0, the same as the name "0".
INSTANTIATE_TEST_SUITE_P(
    Names, GlyphCode,
    ::testing::Values(TCodeCase{"65", 65}, TCodeCase{"  65", 65}, TCodeCase{"+65", 65},
                      TCodeCase{"-3", -3}, TCodeCase{"$41", 65}, TCodeCase{"x41", 65},
                      TCodeCase{"X4a", 74}, TCodeCase{"0x41", 65}, TCodeCase{"0XfF", 255},
                      TCodeCase{"$FFFFFFFF", -1}, TCodeCase{"$100000000", 0}, TCodeCase{"0", 0},
                      TCodeCase{"007", 7}, TCodeCase{"-$41", 0}, TCodeCase{"65 ", 0},
                      TCodeCase{"12abc", 0}, TCodeCase{"", 0}, TCodeCase{"   ", 0},
                      TCodeCase{"$", 0}, TCodeCase{"-", 0}, TCodeCase{"A", 0},
                      TCodeCase{"2147483647", 2147483647}, TCodeCase{"-2147483648", INT32_MIN},
                      TCodeCase{"2147483648", 0}, TCodeCase{"99999999999", 0}));

// A glyph surface: ink everywhere but its last column.
TDirectDrawSurface Glyph(int w, int h, TColor ink) {
    TDirectDrawSurface s(w, h);
    // Leaves column w - 1 black: a glyph 12 wide has ink in columns 0 to 10. The empty column lets
    // the tests tell ink from background within a glyph.
    s.FillRect(0, 0, w - 1, h, ink);
    return s;
}

struct Font : ::testing::Test {
    THeadlessGame G;
    void SetUp() override {
        G->Glyphs.AddSurface(Glyph(12, 9, RGB(200, 200, 0)));
        G->Glyphs.AddSurface(Glyph(14, 9, RGB(0, 200, 200)));
        G->GlyphTable[uint8_t('a')] = 0;
        G->GlyphTable[uint8_t('c')] = 1;
        // Must follow the glyphs, from which the shadowed copies are made.
        G->BuildShadowGlyphs();
        G.Draw.Surface.Fill(clBlack);
    }
    TColor At(int x, int y) { return G.Draw.Surface.GetPixel(x, y); }
    // The phase says which diagonal the bright band is on, counted from the text's top-left corner
    // at (100, 50). Color1 is the base colour and Color2 the middle of the band.
    TTextRec Shimmer(const std::string& text, int phase) {
        TTextRec t = MakeText(text, tsShimmer, 100, 50);
        t.Phase = phase;
        t.Color1 = RGB(255, 0, 0);
        t.Color2 = RGB(255, 255, 255);
        return t;
    }
};

TEST_F(Font, WidthCountsTenForAMissingGlyphAndOneMorePerCharacterShadowed) {
    // 12 for a, 10 for the missing b and 14 for c make 36. The shadowed style adds one for each of
    // the three characters, b included, which makes 39.
    EXPECT_EQ(G->FontTextWidth(MakeText("abc", tsPlain)), 36);
    EXPECT_EQ(G->FontTextWidth(MakeText("abc", tsShimmer)), 36);
    EXPECT_EQ(G->FontTextWidth(MakeText("abc", tsShadowed)), 39);
    EXPECT_EQ(G->FontTextWidth(MakeText("", tsShadowed)), 0);
}

TEST_F(Font, ShadowedPenAdvancesByTheShadowedWidths) {
    G->DrawFontText(MakeText("abc", tsShadowed, 100, 50));
    // Glyph a (13 wide shadowed) at 100, the gap of 10, glyph c at 123.
    EXPECT_EQ(At(100, 50), RGB(176, 176, 255));
    // The ink of a covers columns 0 to 10 and rows 0 to 8. Its shadow is moved by one each way and
    // so ends at column 11, row 9.
    EXPECT_EQ(At(111, 59), RGB(0, 0, 128));  // the shadow's bottom-right corner
    EXPECT_EQ(At(112, 50), clBlack);         // a's last column is empty and not shadowed
    for (int x = 113; x < 123; ++x) EXPECT_EQ(At(x, 52), clBlack);
    EXPECT_EQ(At(123, 50), RGB(176, 176, 255));
    EXPECT_EQ(At(136, 51), RGB(0, 0, 128));
    // Glyph c is 15 wide with its shadow, so 123 + 15 = 138 is the first pixel past the text.
    EXPECT_EQ(At(138, 51), clBlack);
}

TEST_F(Font, ShadowGlyphsAreOnePixelLargerWithNavyBelowRight) {
    ASSERT_EQ(G->ShadowGlyphs.Count(), 2);
    const TDirectDrawSurface& s = G->ShadowGlyphs.GetSurface(0);
    EXPECT_EQ(s.Width(), 13);
    EXPECT_EQ(s.Height(), 10);
    EXPECT_EQ(s.GetPixel(0, 0), RGB(176, 176, 255));
    // The last ink pixel. Navy from its upper-left neighbour falls here too, so the face must lie
    // over the shadow.
    EXPECT_EQ(s.GetPixel(10, 8), RGB(176, 176, 255));
    EXPECT_EQ(s.GetPixel(11, 9), RGB(0, 0, 128));
    EXPECT_EQ(s.GetPixel(11, 0), clBlack);  // glyph column 11 held no ink
    EXPECT_EQ(s.GetPixel(11, 1), RGB(0, 0, 128));
}

TEST_F(Font, PlainDrawsGlyphsTransparentlyAtThePen) {
    // A background that is not black shows whether a glyph's black pixels are skipped or copied.
    G.Draw.Surface.Fill(RGB(1, 1, 1));
    G->DrawFontText(MakeText("ca", tsPlain, 10, 20));
    EXPECT_EQ(At(10, 20), RGB(0, 200, 200));
    EXPECT_EQ(At(23, 20), RGB(1, 1, 1));  // c's empty column stays the background
    // c is 14 wide, so a starts at 10 + 14 = 24. It is 9 high, which makes row 28 its last and
    // leaves row 29 untouched.
    EXPECT_EQ(At(24, 28), RGB(200, 200, 0));
    EXPECT_EQ(At(24, 29), RGB(1, 1, 1));
}

TEST_F(Font, ShimmerShadeTenAndBandPosition) {
    // Phase 10 puts the middle of the band on x + y = 10. The green and blue values checked here
    // fit a straight fall to the base colour over 20 diagonals: 255 * 10 / 20 = 127 at 10 away and
    // 255 * 12 / 20 = 153, or 0x99, at 8 away.
    G->DrawFontText(Shimmer("a", 10));
    EXPECT_EQ(At(100 + 5, 50 + 5), RGB(255, 255, 255));     // on the band's middle line
    EXPECT_EQ(At(100 + 0, 50 + 0), RGB(255, 127, 127));     // 10 diagonals away: shade 10
    EXPECT_EQ(At(100 + 10, 50 + 8), RGB(255, 0x99, 0x99));  // 8 away: shade 8
    G->DrawFontText(Shimmer("a", -20));
    EXPECT_EQ(At(100, 50), RGB(255, 0, 0));  // 20 away: the base colour
    EXPECT_EQ(At(101, 50), RGB(255, 0, 0));
    G->DrawFontText(Shimmer("a", 0));
    EXPECT_EQ(At(100, 50), RGB(255, 255, 255));
    EXPECT_EQ(At(112, 50), clBlack);  // no ink, nothing set
}

TEST_F(Font, ShimmerPastTheTextIsTheBaseColourEverywhere) {
    // The text is 38 wide, so the phase is 38 + 9 + 18 = 65. The ink furthest along is at column
    // 36, row 8, on diagonal 44; that is 21 away, just outside the reach of the band.
    const int phase = G->FontTextWidth(MakeText("aca", tsShimmer)) + 9 + 18;
    G->DrawFontText(Shimmer("aca", phase));
    for (int y = 50; y < 59; ++y)
        for (int x = 100; x < 100 + 36 + 12; ++x) {
            TColor c = At(x, y);
            ASSERT_TRUE(c == clBlack || c == RGB(255, 0, 0)) << x << "," << y;
        }
}

TEST_F(Font, ShimmerBandCountsFromTheTextsOwnLeftEdge) {
    G->DrawFontText(Shimmer("ca", 14));
    EXPECT_EQ(At(114, 50), RGB(255, 255, 255));  // second glyph's top-left: pen - X = 14
}

TEST_F(Font, UnknownStyleAndLongTextsAreHandled) {
    TTextRec t = MakeText("aaa", tsPlain, 0, 0);
    // A style that the drawing does not know must leave the surface untouched, not fall back to
    // the plain style.
    t.Style = 7;
    G->DrawFontText(t);
    for (TColor c : G.Draw.Surface.Pixels()) ASSERT_EQ(c, clBlack);
    TTextRec longText;
    longText.Text = std::string(300, 'z');
    // Only the first 128 characters count, and each z has no glyph and takes 10.
    EXPECT_EQ(G->FontTextWidth(longText), 128 * 10);
}

TEST(FontTable, TwoGlyphsOnOneCodeTheLaterWins) {
    TTempDir dir;
    WriteSmallGameData({.GlyphCodes = {}});
    // Replaces the font written just above. "65" and "$41" are the same code, and the different
    // widths 5, 8 and 3 tell which glyph was filed.
    WriteFile("font.ccg", ContainerRecord(1, "65", GlyphBmp(5, 7, clWhite)) +
                              ContainerRecord(1, "$41", GlyphBmp(8, 7, clWhite)) +
                              ContainerRecord(1, "zz", GlyphBmp(3, 7, clWhite)));
    THeadlessGame g;
    g->BuildGraphics();
    ASSERT_EQ(g->LoadError, 0);
    EXPECT_EQ(g->GlyphOf('A'), 1);
    EXPECT_EQ(g->GlyphOf(0), 2);  // a name that is no number files under code 0
    EXPECT_EQ(g->FontTextWidth(MakeText("A", tsPlain)), 8);
    EXPECT_EQ(g->GlyphHeight(), 7);
}

}  // namespace

namespace {

TEST(FontTable, GlyphsPastIndex254CannotBeFiled) {
    TTempDir dir;
    WriteSmallGameData();
    const std::string bmp = GlyphBmp(4, 4, clWhite);
    std::string font;
    // Names 0 to 254 give each of these glyphs a code equal to its index, which fills all the
    // indices the table can hold.
    for (int i = 0; i < 255; ++i) font += ContainerRecord(1, std::to_string(i), bmp);
    // These two get indices 255 and 256 and would land on codes 65 and 66. 255 already means no
    // glyph and 256 does not fit a byte, so the earlier entries must stay.
    font += ContainerRecord(1, "321", bmp) + ContainerRecord(1, "$42", bmp);
    WriteFile("font.ccg", font);
    THeadlessGame g;
    g->BuildGraphics();
    ASSERT_EQ(g->LoadError, 0);
    // The extra glyphs are still loaded; they are only missing from the table.
    EXPECT_EQ(g->Glyphs.Count(), 257);
    EXPECT_EQ(g->GlyphOf(65), 65);
    EXPECT_EQ(g->GlyphOf(66), 66);
    EXPECT_EQ(g->GlyphOf(254), 254);
}

}  // namespace
