/*
 * Draws CP1251 text with SDL_ttf into a TDirectDrawSurface, pixel by pixel. The text is converted
 * to UTF-8 and rendered to a temporary SDL surface, whose alpha mixes the asked colour into what
 * the target already shows. The factory opens the font and hands it to the renderer, or falls back
 * to TFixedPitchText.
 */
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "backends/sdl/sdl_host.h"
#include "common/encoding.h"
#include "platform/dxdraw.h"

namespace {

// Texts in a TrueType font, blended in one colour onto the target with no background.
class TTtfRenderer : public TTextRenderer {
public:
    // Takes over the font, which must not be null; SDL_ttf must still be running when the
    // destructor closes it.
    explicit TTtfRenderer(TTF_Font* font) : FFont(font) {}
    ~TTtfRenderer() override { TTF_CloseFont(FFont); }

    void TextOut(TDirectDrawSurface& target, int x, int y, const std::string& text,
                 TColor color) override {
        std::string utf8 = Cp1251ToUtf8(text);
        if (utf8.empty()) return;
        SDL_Color white{255, 255, 255, 255};
        // Only the alpha of these glyphs is read below, so their white never reaches the target.
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(FFont, utf8.c_str(), white);
        if (!glyphs) return;
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(glyphs);
        if (!argb) return;
        for (int j = 0; j < argb->h; ++j) {
            const Uint32* row = reinterpret_cast<const Uint32*>(
                static_cast<const Uint8*>(argb->pixels) + j * argb->pitch);
            for (int i = 0; i < argb->w; ++i) {
                int a = int(row[i] >> 24);
                if (a == 0) continue;
                TColor d = target.GetPixel(x + i, y + j);
                // With a = 51, s = 200 and t = 100 this gives (10200 + 20400) / 255 = 120.
                auto mix = [a](int s, int t) { return uint8_t((s * a + t * (255 - a)) / 255); };
                target.SetPixel(x + i, y + j,
                                RGB(mix(RedOf(color), RedOf(d)), mix(GreenOf(color), GreenOf(d)),
                                    mix(BlueOf(color), BlueOf(d))));
            }
        }
        SDL_FreeSurface(argb);
    }

    void TextExtent(const std::string& text, int& width, int& height) override {
        width = 0;
        height = TTF_FontHeight(FFont);
        std::string utf8 = Cp1251ToUtf8(text);
        if (!utf8.empty()) TTF_SizeUTF8(FFont, utf8.c_str(), &width, &height);
    }

private:
    TTF_Font* FFont;
};

}  // namespace

std::unique_ptr<TTextRenderer> CreateTtfTextRenderer(int pixelHeight, bool bold) {
    // SDL_ttf counts its starts, so TTF_Init is called only while it is not yet running.
    if (!TTF_WasInit() && TTF_Init() != 0) return std::make_unique<TFixedPitchText>(pixelHeight);
    // The game folder carries its own copy of the font; the system's copy serves otherwise.
    for (const char* path : {"zop.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}) {
        if (TTF_Font* font = TTF_OpenFont(path, pixelHeight)) {
            if (bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
            return std::make_unique<TTtfRenderer>(font);
        }
    }
    return std::make_unique<TFixedPitchText>(pixelHeight);
}
