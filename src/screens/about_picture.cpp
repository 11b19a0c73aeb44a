// The about box's picture: drawn once here for the desktop's window, the page's dialog and the
// golden frames alike, in the fonts of the host that shows it.
#include <algorithm>
#include <vector>

#include "common/text_table.h"
#include "screens/about_layout.h"

namespace {

constexpr TColor kFace = RGB(212, 208, 200);
constexpr TColor kHighlight = RGB(255, 255, 255);
constexpr TColor kShadow = RGB(128, 128, 128);
constexpr TColor kDarkShadow = RGB(64, 64, 64);

struct TTextSize {
    int W = 0, H = 0;
};

TTextSize Measure(TTextRenderer* font, const std::string& cp1251) {
    TTextSize size;
    if (font && !cp1251.empty()) font->TextExtent(cp1251, size.W, size.H);
    return size;
}

int LineHeight(TTextRenderer* font) { return Measure(font, "Ay").H; }

// The words of a text in lines no wider than width (a word wider than that on a line of its
// own).
std::vector<std::string> Wrapped(TTextRenderer* font, const std::string& text, int width) {
    std::vector<std::string> lines;
    std::string line;
    size_t at = 0;
    while (at < text.size()) {
        const size_t space = text.find(' ', at);
        const std::string word = text.substr(at, space == std::string::npos ? space : space - at);
        at = space == std::string::npos ? text.size() : space + 1;
        const std::string longer = line.empty() ? word : line + " " + word;
        if (!line.empty() && Measure(font, longer).W > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

int WrappedHeight(TTextRenderer* font, const std::string& text, int width) {
    return int(Wrapped(font, text, width).size()) * LineHeight(font);
}

// The author's name goes on up to two lines of its label: at its own size if it fits there,
// else at the largest smaller size that does.
std::unique_ptr<TTextRenderer> AuthorFont(const TAboutFonts& fonts) {
    for (int size = kAboutAuthorSize; size > kAboutTextSize; --size) {
        std::unique_ptr<TTextRenderer> font = fonts(size, false);
        if (!font) return nullptr;
        if (WrappedHeight(font.get(), Text(txAuthorName), kAuthorName.W) <= kAuthorName.H)
            return font;
    }
    return fonts(kAboutTextSize, false);
}

TDirectDrawSurface Surface(const TDIB& dib) {
    TDirectDrawSurface s;
    s.LoadFromDIB(dib);
    return s;
}

// A one-pixel 3-D edge: the top and left in one colour, the bottom and right in the other.
void Frame(TDirectDrawSurface& s, const TAboutRect& r, TColor topLeft, TColor bottomRight) {
    s.FillRect(r.X, r.Y, r.Right(), r.Y + 1, topLeft);
    s.FillRect(r.X, r.Y, r.X + 1, r.Y + r.H, topLeft);
    s.FillRect(r.X, r.Y + r.H - 1, r.Right(), r.Y + r.H, bottomRight);
    s.FillRect(r.Right() - 1, r.Y, r.Right(), r.Y + r.H, bottomRight);
}

TAboutRect Inset(const TAboutRect& r, int by) {
    return {r.X + by, r.Y + by, r.W - 2 * by, r.H - 2 * by};
}

// A one-line label grows with its text from its left edge (or its right one); a lit link is
// underlined.
void Label(TDirectDrawSurface& s, TTextRenderer* font, const std::string& text, TColor colour,
           const TAboutRect& r, TAboutAlign align, bool underline = false) {
    const TTextSize size = Measure(font, text);
    if (size.W <= 0) return;
    const int x = align == aaRight ? r.Right() - size.W : r.X;
    font->TextOut(s, x, r.Y, text, colour);
    if (underline) s.FillRect(x, r.Y + size.H - 2, x + size.W, r.Y + size.H - 1, colour);
}

// A label of several lines keeps to its box.
void WrappedLabel(TDirectDrawSurface& s, TTextRenderer* font, const std::string& text,
                  TColor colour, const TAboutRect& r) {
    if (!font) return;
    TDirectDrawSurface box(r.W, r.H);
    box.Fill(kFace);
    const int lineHeight = LineHeight(font);
    int y = 0;
    for (const std::string& line : Wrapped(font, text, r.W)) {
        font->TextOut(box, 0, y, line, colour);
        y += lineHeight;
    }
    s.Draw(r.X, r.Y, box, false);
}

// A picture at its own size in the control's corner, or shrunk to fit and centred when it is
// larger (each pixel taken from the nearest one).
void Picture(TDirectDrawSurface& s, const TDirectDrawSurface& picture, const TAboutRect& r) {
    const int w = picture.Width(), h = picture.Height();
    if (w <= 0 || h <= 0) return;
    if (w <= r.W && h <= r.H) {
        s.Draw(r.X, r.Y, picture, false);
        return;
    }
    const double scale = std::min(double(r.W) / w, double(r.H) / h);
    const int dw = std::max(1, int(w * scale)), dh = std::max(1, int(h * scale));
    const int x0 = r.X + (r.W - dw) / 2, y0 = r.Y + (r.H - dh) / 2;
    for (int y = 0; y < dh; ++y)
        for (int x = 0; x < dw; ++x)
            s.SetPixel(x0 + x, y0 + y, picture.GetPixel(x * w / dw, y * h / dh));
}

// The default push button: a black outline, a raised edge (sunken while pressed) and its text.
void Button(TDirectDrawSurface& s, TTextRenderer* font, const TAboutRect& r, bool pressed) {
    s.FillRect(r.X, r.Y, r.Right(), r.Y + r.H, kFace);
    Frame(s, r, clBlack, clBlack);
    if (pressed) {
        Frame(s, Inset(r, 1), kShadow, kShadow);
    } else {
        Frame(s, Inset(r, 1), kHighlight, kDarkShadow);
        Frame(s, Inset(r, 2), kFace, kShadow);
    }
    const TTextSize size = Measure(font, "Ok");
    const int shift = pressed ? 1 : 0;
    Label(s, font, "Ok", clBlack,
          {r.X + (r.W - size.W) / 2 + shift, r.Y + (r.H - size.H) / 2 + shift, size.W, size.H},
          aaLeft);
}

}  // namespace

TAboutPicture::TAboutPicture(const TDIB& logo, const TDIB& portrait, const TAboutFonts& fonts)
    : FLogo(Surface(logo.Empty() ? MakeAboutLogo() : logo)),
      FPortrait(Surface(portrait.Empty() ? MakePortraitPlaceholder() : portrait)) {
    if (fonts) {
        FText = fonts(kAboutTextSize, false);
        FBold = fonts(kAboutTextSize, true);
        FTitle = fonts(kAboutTitleSize, false);
        FAuthor = AuthorFont(fonts);
    }
    FLinks.Http = LinkTextRect(kHttpLabel, Measure(FText.get(), WebAddress()).W, aaRight);
    FLinks.EMail = LinkTextRect(kEMailLabel, Measure(FText.get(), Text(txMailAddress)).W, aaLeft);
}

TAboutPicture::~TAboutPicture() = default;

void TAboutPicture::Draw(TDirectDrawSurface& box, const TAboutLook& look) const {
    box.SetSize(kAboutWidth, kAboutHeight);
    box.Fill(kFace);

    Frame(box, kPanel1, kHighlight, kShadow);
    Picture(box, FLogo, kLogo);
    Frame(box, kLogoBevel, kShadow, kHighlight);
    Frame(box, Inset(kLogoBevel, 1), kHighlight, kShadow);
    Label(box, FTitle.get(), AboutTitle(), clBlack, kTitleLabel, aaRight);
    Label(box, FBold.get(), AboutVersionText(), kNavy, kVersionLabel, aaRight);
    Label(box, FText.get(), WebAddress(), look.HttpHot ? kLinkHotColor : clBlack, kHttpLabel,
          aaRight, look.HttpHot);

    Frame(box, kPanel2, kHighlight, kShadow);
    Picture(box, FPortrait, kPortrait);
    Label(box, FText.get(), Text(txAuthorCaption), clBlack, kAuthorCaption, aaLeft);
    WrappedLabel(box, FAuthor.get(), Text(txAuthorName), clBlack, kAuthorName);
    Label(box, FText.get(), "E-mail:", clBlack, kEMailCaption, aaRight);
    Label(box, FText.get(), Text(txMailAddress), look.EMailHot ? kLinkHotColor : kNavy, kEMailLabel,
          aaLeft, look.EMailHot);
    Label(box, FText.get(), "ICQ:", clBlack, kMessengerCaption, aaRight);
    Label(box, FText.get(), AboutMessenger(), kNavy, kMessengerLabel, aaLeft);

    Button(box, FText.get(), kOkButton, look.OkDown);
}
