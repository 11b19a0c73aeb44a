#include "screens/about_layout.h"

#include "common/text_table.h"
#include "platform/format.h"
#include "version.h"

std::string AboutCaption() { return Phrase(phAboutCaption); }
std::string AboutTitle() { return Phrase(phAboutTitle); }
std::string AboutMessenger() { return Phrase(phAboutMessenger); }

std::string AboutVersionText() {
    return FormatText(Text(txVersion), {int64_t(ZOP_VERSION_MAJOR), int64_t(ZOP_VERSION_MINOR),
                                        int64_t(ZOP_VERSION_RELEASE), int64_t(ZOP_VERSION_BUILD)});
}

std::string WebAddress() { return Text(txWebAddress); }
std::string MailAddress() { return "mailto:" + Text(txMailAddress); }

TAboutRect LinkTextRect(const TAboutRect& label, int textWidth, TAboutAlign align) {
    TAboutRect r = label;
    r.W = textWidth > 0 ? textWidth : 0;
    // Keeps the right edge fixed: a label at 158 of width 107 ends at 265, so a text 60 wide
    // starts at 205.
    if (align == aaRight) r.X = label.Right() - r.W;
    return r;
}

TAboutPart AboutPartAt(const TAboutLinks& links, int x, int y) {
    if (x < 0 || y < 0 || x >= kAboutWidth || y >= kAboutHeight) return apNothing;
    if (kOkButton.Contains(x, y)) return apOkButton;
    if (links.Http.Contains(x, y)) return apHttpLink;
    if (links.EMail.Contains(x, y)) return apEMailLink;
    // Link labels are not listed, so the blank part of a label beside its text counts as panel.
    for (const TAboutRect& r :
         {kLogo, kLogoBevel, kTitleLabel, kVersionLabel, kPortrait, kAuthorCaption, kAuthorName,
          kEMailCaption, kMessengerCaption, kMessengerLabel})
        if (r.Contains(x, y)) return apControl;
    return apPanel;
}

bool TAboutHover::MouseMove(TAboutPart part) {
    // The old state is kept for comparison, so a further move over a lit link returns false.
    const bool http = FHttpHot, mail = FEMailHot;
    if (part == apHttpLink) FHttpHot = true;
    if (part == apEMailLink) FEMailHot = true;
    // Only a panel clears the highlight, and it clears both links; moving straight from one link
    // to the other leaves both lit.
    if (part == apPanel) FHttpHot = FEMailHot = false;
    return http != FHttpHot || mail != FEMailHot;
}

namespace {

// 5 x 7 letter shapes of the title, one string per row.
constexpr const char* kLetters[3][7] = {
    {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"},
    {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},
    {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."},
};

// One small target: red and white rings around a red centre.
void DrawTarget(TDIB& dib, int cx, int cy, int radius) {
    for (int y = cy - radius; y <= cy + radius; ++y)
        for (int x = cx - radius; x <= cx + radius; ++x) {
            if (x < 0 || y < 0 || x >= dib.Width() || y >= dib.Height()) continue;
            const int d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            if (d2 > radius * radius) continue;
            // Compares squared distances in whole numbers: red within a third of the radius and
            // from two thirds outwards, white between. With radius 3, d2 of 0 is red, 1 and 2 are
            // white, 4 and more red.
            const bool red = d2 * 9 < radius * radius || d2 * 9 >= 4 * radius * radius;
            dib.SetPixel(x, y, red ? RGB(200, 20, 20) : clWhite);
        }
}

}  // namespace

TDIB MakeAboutLogo() {
    TDIB logo(kLogo.W, kLogo.H);
    logo.Fill(RGB(16, 24, 48));
    constexpr int kStep = 6, kLetterGap = 9, kTop = 5;
    const int width = 3 * 5 * kStep + 2 * kLetterGap;
    // Centres of the first column's targets: the letters take 108 of 125 pixels, leaving 8 at the
    // left, and half a step more gives 11.
    int left = (kLogo.W - width) / 2 + kStep / 2;
    for (const auto& letter : kLetters) {
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 5; ++col)
                if (letter[row][col] == '#')
                    DrawTarget(logo, left + col * kStep, kTop + row * kStep + kStep / 2, 3);
        left += 5 * kStep + kLetterGap;
    }
    return logo;
}

TDIB MakePortraitPlaceholder() {
    TDIB p(kPortrait.W, kPortrait.H);
    p.Fill(RGB(200, 200, 200));
    const TColor shape = RGB(150, 150, 150);
    const int cx = p.Width() / 2;
    for (int y = 0; y < p.Height(); ++y)
        for (int x = 0; x < p.Width(); ++x) {
            const int hx = x - cx, hy = y - 36;
            const bool head = hx * hx + hy * hy <= 17 * 17;
            const int sy = y - 100;
            // The upper part of an ellipse centred on y = 100, just below the picture. It is 36
            // high, so it starts at y = 64, and about 51 to each side, so the picture's edges cut
            // it off.
            const bool shoulders = y > 60 && hx * hx + sy * sy * 2 <= 36 * 36 * 2;
            if (head || shoulders) p.SetPixel(x, y, shape);
        }
    return p;
}
