// The headless backend's default font draws exactly what the desktop's draws, so frames made
// without a display look as the window shows them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backends/headless/headless_host.h"
#include "backends/sdl/sdl_host.h"
#include "common/encoding.h"
#include "common/text_table.h"

namespace {

struct TFontCase {
    int Size;
    std::string Text;  // cp1251
};

std::vector<TFontCase> Cases() {
    SetupTextTable();
    std::vector<TFontCase> cases;
    for (int size : {9, 11, 16, 19, 30}) {
        cases.push_back({size, Text(txLoading)});
        cases.push_back({size, Text(txGraphicsError)});
        // Every printable code, in runs: overhangs, descenders, capitals with accents, the
        // soft hyphen, glyphs that overlap their neighbours.
        for (int start = 32; start < 256; start += 32) {
            std::string run;
            for (int c = start; c < start + 32; ++c) run += char(c);
            cases.push_back({size, run});
        }
        cases.push_back({size, "To Tj j" + Utf8ToCp1251("Йё«—»")});
    }
    return cases;
}

TEST(DefaultFont, HeadlessTextEqualsTheDesktopsPixelForPixel) {
    for (const TFontCase& c : Cases()) {
        std::unique_ptr<TTextRenderer> headless = CreateFreeTypeText(c.Size);
        std::unique_ptr<TTextRenderer> desktop = CreateTtfTextRenderer(c.Size);
        int hw = 0, hh = 0, dw = 0, dh = 0;
        headless->TextExtent(c.Text, hw, hh);
        desktop->TextExtent(c.Text, dw, dh);
        SCOPED_TRACE("size " + std::to_string(c.Size) + ": " + Cp1251ToUtf8(c.Text));
        EXPECT_EQ(hw, dw);
        EXPECT_EQ(hh, dh);
        TDirectDrawSurface a(hw + 20, hh + 10), b(hw + 20, hh + 10);
        a.Fill(RGB(20, 60, 90));
        b.Fill(RGB(20, 60, 90));
        headless->TextOut(a, 7, 3, c.Text, RGB(250, 180, 30));
        desktop->TextOut(b, 7, 3, c.Text, RGB(250, 180, 30));
        EXPECT_TRUE(a.Pixels() == b.Pixels());
    }
}

}  // namespace
