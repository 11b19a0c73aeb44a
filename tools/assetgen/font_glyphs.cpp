// The bitmap font: one white-on-black glyph per Windows-1251 character the game can show,
// all of one height, drawn from DejaVu Sans Bold with FreeType.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <stdexcept>

#include "file_formats.h"
#include "pictures.h"

namespace {

constexpr int kPixelSize = 16;

struct TGlyphChar {
    int Code;      // Windows-1251
    uint32_t Ucs;  // Unicode
};

std::vector<TGlyphChar> FontCharacters() {
    std::vector<TGlyphChar> list;
    for (int c = 32; c <= 126; ++c) list.push_back({c, uint32_t(c)});
    for (int c = 192; c <= 255; ++c) list.push_back({c, uint32_t(0x410 + c - 192)});
    list.push_back({168, 0x401});   // Ё
    list.push_back({184, 0x451});   // ё
    list.push_back({185, 0x2116});  // №
    list.push_back({171, 0xAB});    // «
    list.push_back({187, 0xBB});    // »
    list.push_back({151, 0x2014});  // —
    return list;
}

// Antialiasing greys below a threshold are dropped and the rest brightened, so every ink
// pixel is clearly ink for the shadowed and shimmering styles.
uint8_t Ink(uint8_t coverage) {
    const int v = (int(coverage) - 56) * 255 / 150;
    return uint8_t(std::clamp(v, 0, 255));
}

class TFace {
public:
    TFace() {
        if (FT_Init_FreeType(&FLibrary) || FT_New_Face(FLibrary, ZOP_FONT_BOLD, 0, &FFace))
            throw std::runtime_error("cannot open the font " ZOP_FONT_BOLD);
        FT_Set_Pixel_Sizes(FFace, 0, kPixelSize);
    }
    ~TFace() {
        FT_Done_Face(FFace);
        FT_Done_FreeType(FLibrary);
    }
    FT_GlyphSlot Render(uint32_t ucs) {
        const FT_UInt index = FT_Get_Char_Index(FFace, ucs);
        if (index == 0 || FT_Load_Glyph(FFace, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT))
            throw std::runtime_error("the font lacks a character");
        return FFace->glyph;
    }

private:
    FT_Library FLibrary = nullptr;
    FT_Face FFace = nullptr;
};

}  // namespace

std::vector<TArtPicture> MakeFont() {
    TFace face;
    const std::vector<TGlyphChar> chars = FontCharacters();
    // One baseline for all: the highest top and the deepest bottom of the whole set.
    int ascent = 0, descent = 0;
    for (const TGlyphChar& ch : chars) {
        FT_GlyphSlot g = face.Render(ch.Ucs);
        if (g->bitmap.rows == 0) continue;
        ascent = std::max(ascent, g->bitmap_top);
        descent = std::max(descent, int(g->bitmap.rows) - g->bitmap_top);
    }
    const int height = ascent + descent + 1;
    std::vector<TArtPicture> list;
    for (const TGlyphChar& ch : chars) {
        FT_GlyphSlot g = face.Render(ch.Ucs);
        const int advance = int((g->advance.x + 32) >> 6);
        const int left = std::max(0, g->bitmap_left);
        const int width = std::max({advance, left + int(g->bitmap.width), 1});
        TDIB dib(width, height);
        for (unsigned row = 0; row < g->bitmap.rows; ++row)
            for (unsigned col = 0; col < g->bitmap.width; ++col) {
                const uint8_t v = Ink(g->bitmap.buffer[row * g->bitmap.pitch + col]);
                const int x = left + int(col), y = ascent - g->bitmap_top + int(row);
                if (v && x < width && y >= 0 && y < height) dib.SetPixel(x, y, RGB(v, v, v));
            }
        TArtPicture p;
        p.Name = std::to_string(ch.Code);
        p.Kind = 1;
        p.Data = Bmp24(dib);
        p.Picture = std::move(dib);
        list.push_back(std::move(p));
    }
    return list;
}
