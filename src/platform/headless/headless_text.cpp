// The default font without a display: glyphs rasterised by FreeType with normal hinting and
// blended in one colour over the target, laid out on the pen's 1/64-pixel advances.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/encoding.h"
#include "platform/headless/headless_host.h"

namespace {

// Tried in this order; the first name is relative to the current folder.
constexpr const char* kFontFiles[] = {"zop.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};

// The code points of a UTF-8 text (every text here comes from cp1251, so it is well formed).
std::vector<uint32_t> CodePoints(const std::string& utf8) {
    std::vector<uint32_t> points;
    for (size_t i = 0; i < utf8.size();) {
        const uint8_t lead = uint8_t(utf8[i]);
        // The lead byte tells how many continuation bytes follow, and the mask below keeps its
        // payload bits. For D0 96, extra is 1 and the mask 1F: D0 gives 10, and 10 << 6 | 16 is
        // code point 416 (all hexadecimal).
        const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        uint32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra && i + k < utf8.size(); ++k)
            cp = cp << 6 | (uint8_t(utf8[i + k]) & 0x3F);
        points.push_back(cp);
        i += size_t(extra) + 1;
    }
    return points;
}

// Rounds a length in 1/64 pixels up to whole pixels: 64 gives 1, 65 gives 2.
int Ceil26(FT_Pos v) { return int((v + 63) >> 6); }

// Draws and measures through the same Layout pass, so a text's measured width matches its drawn
// placement. It owns the face and the library it is given and frees both.
class TFreeTypeText : public TTextRenderer {
public:
    TFreeTypeText(FT_Library library, FT_Face face) : FLibrary(library), FFace(face) {
        // The scale is that of the face's current size, so the size must be set before the
        // renderer is constructed.
        const FT_Fixed scale = face->size->metrics.y_scale;
        FAscent = Ceil26(FT_MulFix(face->ascender, scale));
        FHeight = Ceil26(FT_MulFix(face->ascender - face->descender, scale));
    }
    ~TFreeTypeText() override {
        // The face goes first: closing the library also destroys its remaining faces, which would
        // leave this handle dangling.
        FT_Done_Face(FFace);
        FT_Done_FreeType(FLibrary);
    }

    void TextOut(TDirectDrawSurface& target, int x, int y, const std::string& text,
                 TColor color) override {
        Layout(text, [&](const FT_Bitmap& bitmap, int left, int top) {
            for (unsigned j = 0; j < bitmap.rows; ++j)
                for (unsigned i = 0; i < bitmap.width; ++i) {
                    // One byte of coverage per pixel, 0 to 255; rows lie pitch bytes apart, which
                    // may be more than the width.
                    const int a = bitmap.buffer[j * bitmap.pitch + i];
                    if (a != 0) Blend(target, x + left + int(i), y + top + int(j), color, a);
                }
        });
    }

    void TextExtent(const std::string& text, int& width, int& height) override {
        width = Layout(text, nullptr);
        height = FHeight;
    }

private:
    static void Blend(TDirectDrawSurface& target, int x, int y, TColor color, int a) {
        const TColor d = target.GetPixel(x, y);
        // Weighted mean of text colour and background: s = 200 over t = 100 with a = 51 gives
        // (10200 + 20400) / 255 = 120.
        auto mix = [a](int s, int t) { return uint8_t((s * a + t * (255 - a)) / 255); };
        target.SetPixel(x, y,
                        RGB(mix(RedOf(color), RedOf(d)), mix(GreenOf(color), GreenOf(d)),
                            mix(BlueOf(color), BlueOf(d))));
    }

    // Places every glyph of the text (rendered, when draw is given) and returns the width.
    template <typename TDraw>
    int Layout(const std::string& text, TDraw draw) {
        // The pen stays in 1/64 pixels through the whole text, so fractions of advances add up
        // instead of being rounded at each glyph.
        FT_Pos pen = 0;
        int right = 0;
        FT_UInt previous = 0;
        for (uint32_t cp : CodePoints(Cp1251ToUtf8(text))) {
            const FT_UInt index = FT_Get_Char_Index(FFace, cp);
            // Index 0 is the missing glyph, and also marks the start of the text, so neither takes
            // part in kerning.
            if (FT_HAS_KERNING(FFace) && previous && index) {
                FT_Vector kerning;
                if (FT_Get_Kerning(FFace, previous, index, FT_KERNING_DEFAULT, &kerning) == 0)
                    pen += kerning.x;
            }
            previous = index;
            if (FT_Load_Glyph(FFace, index, FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL) != 0) continue;
            FT_GlyphSlot slot = FFace->glyph;
            // Measuring renders too, because the width below depends on the bitmap's offset and
            // size. A glyph that fails to load or render is left out and does not add its advance.
            if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) continue;
            const int left = int(pen >> 6) + slot->bitmap_left;
            // TextExtent passes nullptr, which cannot be called, so the drawing call must drop out
            // at compile time.
            if constexpr (!std::is_same_v<TDraw, std::nullptr_t>)
                draw(slot->bitmap, left, FAscent - slot->bitmap_top);
            pen += slot->advance.x;
            // The pen covers trailing spaces, which have no pixels; the bitmap's edge covers a
            // glyph that reaches beyond its own advance.
            right = std::max({right, int(pen >> 6), left + int(slot->bitmap.width)});
        }
        return right;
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
            // Sizes are in 1/64 points, and zero resolution means 72 dpi, where a point is a
            // pixel: 16 becomes 1024, a 16-pixel em.
            if (FT_Set_Char_Size(face, 0, FT_F26Dot6(pixelHeight) * 64, 0, 0) == 0)
                return std::make_unique<TFreeTypeText>(library, face);
            FT_Done_Face(face);
        }
        FT_Done_FreeType(library);
    }
    return std::make_unique<TFixedPitchText>(pixelHeight);
}
