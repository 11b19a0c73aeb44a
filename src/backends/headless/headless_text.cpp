// The default font without a display: glyphs rasterised by FreeType with normal hinting and
// blended in one colour over the target, laid out on the pen's 1/64-pixel advances.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdint>
#include <vector>

#include "backends/headless/headless_host.h"
#include "common/encoding.h"

namespace {

constexpr const char* kFontFiles[] = {"zop.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};

// The code points of a UTF-8 text (every text here comes from cp1251, so it is well formed).
std::vector<uint32_t> CodePoints(const std::string& utf8) {
    std::vector<uint32_t> points;
    for (size_t i = 0; i < utf8.size();) {
        const uint8_t lead = uint8_t(utf8[i]);
        const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        uint32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra && i + k < utf8.size(); ++k)
            cp = cp << 6 | (uint8_t(utf8[i + k]) & 0x3F);
        points.push_back(cp);
        i += size_t(extra) + 1;
    }
    return points;
}

int Ceil26(FT_Pos v) { return int((v + 63) >> 6); }

class TFreeTypeText : public TTextRenderer {
public:
    TFreeTypeText(FT_Library library, FT_Face face) : FLibrary(library), FFace(face) {
        const FT_Fixed scale = face->size->metrics.y_scale;
        FAscent = Ceil26(FT_MulFix(face->ascender, scale));
        FHeight = Ceil26(FT_MulFix(face->ascender - face->descender, scale));
    }
    ~TFreeTypeText() override {
        FT_Done_Face(FFace);
        FT_Done_FreeType(FLibrary);
    }

    void TextOut(TDirectDrawSurface& target, int x, int y, const std::string& text,
                 TColor color) override {
        const TLine line = Place(text);
        // The glyphs' coverage first, then one blend of the whole line. Where glyphs overlap
        // their coverage bytes are or-ed, as the desktop's font combines them.
        std::vector<uint8_t> cover(size_t(line.Width) * size_t(line.Height), 0);
        for (const TPlaced& glyph : line.Glyphs)
            for (int j = 0; j < glyph.Rows; ++j)
                for (int i = 0; i < glyph.Width; ++i) {
                    const int cx = glyph.Left + i, cy = glyph.Top + j;
                    if (cx < 0 || cy < 0 || cx >= line.Width || cy >= line.Height) continue;
                    uint8_t& c = cover[size_t(cy) * size_t(line.Width) + size_t(cx)];
                    c |= glyph.Coverage[size_t(j) * size_t(glyph.Width) + size_t(i)];
                }
        for (int j = 0; j < line.Height; ++j)
            for (int i = 0; i < line.Width; ++i)
                if (const int a = cover[size_t(j) * size_t(line.Width) + size_t(i)])
                    Blend(target, x + i, y + j, color, a);
    }

    void TextExtent(const std::string& text, int& width, int& height) override {
        const TLine line = Place(text);
        width = line.Width;
        height = line.Height;
    }

private:
    struct TPlaced {
        int Left, Top;  // the glyph picture's corner
        int Width, Rows;
        std::vector<uint8_t> Coverage;  // Rows x Width, as FreeType rasterised it
    };
    struct TLine {
        std::vector<TPlaced> Glyphs;
        int Width = 0, Height = 0;
    };

    static void Blend(TDirectDrawSurface& target, int x, int y, TColor color, int a) {
        const TColor d = target.GetPixel(x, y);
        auto mix = [a](int s, int t) { return uint8_t((s * a + t * (255 - a)) / 255); };
        target.SetPixel(x, y,
                        RGB(mix(RedOf(color), RedOf(d)), mix(GreenOf(color), GreenOf(d)),
                            mix(BlueOf(color), BlueOf(d))));
    }

    bool Render(FT_UInt index) {
        return FT_Load_Glyph(FFace, index, FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL) == 0 &&
               FT_Render_Glyph(FFace->glyph, FT_RENDER_MODE_NORMAL) == 0;
    }

    // The glyph just rendered into `slot`, with its picture's corner for a pen at x.
    TPlaced Placed(const FT_GlyphSlot slot, int x) const {
        const FT_Bitmap& bitmap = slot->bitmap;
        TPlaced glyph{x + slot->bitmap_left, FAscent - slot->bitmap_top, int(bitmap.width),
                      int(bitmap.rows), std::vector<uint8_t>(size_t(bitmap.width) * bitmap.rows)};
        for (unsigned j = 0; j < bitmap.rows; ++j)
            std::copy_n(bitmap.buffer + j * bitmap.pitch, bitmap.width,
                        glyph.Coverage.begin() + ptrdiff_t(j * bitmap.width));
        return glyph;
    }

    // Places the glyphs on the pen's advances, without kerning, below the line's ascent. The
    // line is the font's height, and grows to take in glyphs that reach past it: one reaching
    // left of the pen's start or above the ascent moves the whole text right or down.
    TLine Place(const std::string& text) {
        constexpr uint32_t kSoftHyphen = 0xAD;  // shown only where a word breaks: never here
        TLine line;
        FT_Pos pen = 0;
        int left = 0, right = 0, top = 0, bottom = FHeight;
        for (uint32_t cp : CodePoints(Cp1251ToUtf8(text))) {
            if (cp == kSoftHyphen) continue;
            const FT_UInt index = FT_Get_Char_Index(FFace, cp);
            if (!Render(index)) continue;
            const FT_GlyphSlot slot = FFace->glyph;
            line.Glyphs.push_back(Placed(slot, int(pen >> 6)));
            const TPlaced& glyph = line.Glyphs.back();
            pen += slot->advance.x;
            left = std::min(left, glyph.Left);
            right = std::max({right, int(pen >> 6), glyph.Left + int(slot->bitmap.width)});
            top = std::min(top, glyph.Top);
            bottom = std::max(bottom, glyph.Top + int(slot->bitmap.rows));
        }
        for (TPlaced& glyph : line.Glyphs) {
            glyph.Left -= left;
            glyph.Top -= top;
        }
        line.Width = right - left;
        line.Height = bottom - top;
        return line;
    }

    FT_Library FLibrary;
    FT_Face FFace;
    int FAscent = 0;
    int FHeight = 0;
};

}  // namespace

std::unique_ptr<TTextRenderer> CreateFreeTypeText(int pixelHeight) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) == 0) {
        for (const char* path : kFontFiles) {
            FT_Face face = nullptr;
            if (FT_New_Face(library, path, 0, &face) != 0) continue;
            if (FT_Set_Char_Size(face, 0, FT_F26Dot6(pixelHeight) * 64, 0, 0) == 0)
                return std::make_unique<TFreeTypeText>(library, face);
            FT_Done_Face(face);
        }
        FT_Done_FreeType(library);
    }
    return std::make_unique<TFixedPitchText>(pixelHeight);
}
