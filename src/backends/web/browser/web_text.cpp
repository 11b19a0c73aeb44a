// The loading screen's and the about box's font: the page's own, drawn by the browser and
// blended in one colour.
#include <vector>

#include "backends/web/browser/page.h"
#include "backends/web/browser/web_host.h"
#include "common/encoding.h"
#include "platform/dxdraw.h"

namespace {

class TPageTextRenderer : public TTextRenderer {
public:
    // The weight is kept as an int, the form in which it is handed to the page's functions with
    // each call.
    TPageTextRenderer(int pixelHeight, bool bold) : FPixelHeight(pixelHeight), FBold(bold) {}

    void TextOut(TDirectDrawSurface& target, int x, int y, const std::string& text,
                 TColor color) override {
        const std::string utf8 = Cp1251ToUtf8(text);
        if (utf8.empty()) return;
        int h = 0;
        const int w = zop_page_text_extent(utf8.c_str(), FPixelHeight, FBold, &h);
        if (w <= 0 || h <= 0) return;
        // One coverage byte per pixel, row after row. The page's own measure sizes the buffer it
        // then fills, so both calls must get the same text, height and weight.
        std::vector<uint8_t> alpha(size_t(w) * h);
        zop_page_text_alpha(utf8.c_str(), FPixelHeight, FBold, alpha.data(), w, h);
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) {
                const int a = alpha[size_t(j) * w + i];
                // Where the text covers nothing the surface keeps its pixel, so no background box
                // is drawn.
                if (a == 0) continue;
                const TColor d = target.GetPixel(x + i, y + j);
                // Weighted mean of text and background in one channel: s 200, t 100 and a 51 give
                // (10200 + 20400) / 255 = 120. The weights add up to 255, so the result fits a
                // byte.
                auto mix = [a](int s, int t) { return uint8_t((s * a + t * (255 - a)) / 255); };
                target.SetPixel(x + i, y + j,
                                RGB(mix(RedOf(color), RedOf(d)), mix(GreenOf(color), GreenOf(d)),
                                    mix(BlueOf(color), BlueOf(d))));
            }
    }

    // Measures the same converted text that TextOut draws, so the two agree on its size.
    void TextExtent(const std::string& text, int& width, int& height) override {
        const std::string utf8 = Cp1251ToUtf8(text);
        width = zop_page_text_extent(utf8.c_str(), FPixelHeight, FBold, &height);
    }

private:
    int FPixelHeight;
    int FBold;
};

}  // namespace

std::unique_ptr<TTextRenderer> CreatePageText(int pixelHeight, bool bold) {
    return std::make_unique<TPageTextRenderer>(pixelHeight, bold);
}
