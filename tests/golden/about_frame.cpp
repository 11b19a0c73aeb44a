// The about box as the game draws it for every host, in a stand-in font: each text is a bar of
// its colour, 6 pixels a character, so the picture does not depend on a TrueType font. The
// hosts draw the same picture in their own fonts.
#include <memory>

#include "golden_fixtures.h"
#include "platform/dib.h"
#include "resources/embedded_media.h"
#include "resources/picture_decoders.h"
#include "screens/about_layout.h"

namespace {

constexpr int kCharWidth = 6;

class TBarText : public TTextRenderer {
public:
    explicit TBarText(int pixelHeight) : FHeight(pixelHeight + pixelHeight / 5) {}

    void TextOut(TDirectDrawSurface& target, int x, int y, const std::string& text,
                 TColor color) override {
        if (text.empty()) return;
        target.FillRect(x, y + 3, x + Width(text), y + FHeight - 3, color);
    }
    void TextExtent(const std::string& text, int& width, int& height) override {
        width = Width(text);
        height = FHeight;
    }

private:
    static int Width(const std::string& text) { return int(text.size()) * kCharWidth; }
    int FHeight;
};

}  // namespace

void DrawAboutLayout(TDirectDrawSurface& frame) {
    const TAboutPictures pictures = EmbeddedAboutPictures();
    TDIB logo, portrait;
    if (!DecodeBmp(pictures.LogoBmp, logo)) logo = MakeAboutLogo();
    if (!DecodeJpeg(pictures.PortraitJpeg, portrait)) portrait = MakePortraitPlaceholder();
    const TAboutPicture box(logo, portrait, [](int pixelHeight, bool) {
        return std::make_unique<TBarText>(pixelHeight);
    });
    box.Draw(frame, TAboutLook());
}
