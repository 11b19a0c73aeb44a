// The about box's layout drawn on a surface: panels, bevels and the button as the box draws
// them, the program's own pictures in their places, and each label's text as a bar of the
// label's colour, as wide as the text would be at 6 pixels a character and aligned as the
// label is. The box itself draws with a TrueType font in a window of its own.
#include <algorithm>

#include "common/text_table.h"
#include "golden_fixtures.h"
#include "platform/dib.h"
#include "resources/embedded_media.h"
#include "resources/picture_decoders.h"
#include "screens/about_layout.h"

namespace {

constexpr TColor kFace = RGB(212, 208, 200);
constexpr TColor kHighlight = RGB(255, 255, 255);
constexpr TColor kShadow = RGB(128, 128, 128);
constexpr TColor kDarkShadow = RGB(64, 64, 64);
constexpr TColor kLabelBox = RGB(236, 232, 224);
constexpr int kCharWidth = 6;

void Frame(TDirectDrawSurface& s, const TAboutRect& r, TColor topLeft, TColor bottomRight) {
    s.FillRect(r.X, r.Y, r.Right(), r.Y + 1, topLeft);
    s.FillRect(r.X, r.Y, r.X + 1, r.Y + r.H, topLeft);
    s.FillRect(r.X, r.Y + r.H - 1, r.Right(), r.Y + r.H, bottomRight);
    s.FillRect(r.Right() - 1, r.Y, r.Right(), r.Y + r.H, bottomRight);
}

void Label(TDirectDrawSurface& s, const TAboutRect& r, const std::string& text, TColor colour,
           TAboutAlign align) {
    s.FillRect(r.X, r.Y, r.Right(), r.Y + r.H, kLabelBox);
    const int width = std::min(int(text.size()) * kCharWidth, r.W);
    const TAboutRect bar = LinkTextRect(r, width, align);
    s.FillRect(bar.X, bar.Y + 3, bar.Right(), bar.Y + r.H - 3, colour);
}

void Picture(TDirectDrawSurface& s, const TDIB& dib, const TAboutRect& r) {
    TDirectDrawSurface picture;
    picture.LoadFromDIB(dib);
    s.Draw(r.X, r.Y, picture, false);
}

void Button(TDirectDrawSurface& s, const TAboutRect& r) {
    s.FillRect(r.X, r.Y, r.Right(), r.Y + r.H, kFace);
    Frame(s, r, clBlack, clBlack);
    Frame(s, {r.X + 1, r.Y + 1, r.W - 2, r.H - 2}, kHighlight, kDarkShadow);
    Frame(s, {r.X + 2, r.Y + 2, r.W - 4, r.H - 4}, kFace, kShadow);
    Label(s, {r.X + (r.W - 2 * kCharWidth) / 2, r.Y + 5, 2 * kCharWidth, 14}, "Ok", clBlack,
          aaLeft);
}

}  // namespace

void DrawAboutLayout(TDirectDrawSurface& frame) {
    const TAboutPictures pictures = EmbeddedAboutPictures();
    TDIB logo, portrait;
    if (!DecodeBmp(pictures.LogoBmp, logo)) logo = MakeAboutLogo();
    if (!DecodeJpeg(pictures.PortraitJpeg, portrait)) portrait = MakePortraitPlaceholder();

    frame.SetSize(kAboutWidth, kAboutHeight);
    frame.Fill(kFace);
    Frame(frame, kPanel1, kHighlight, kShadow);
    Picture(frame, logo, kLogo);
    Frame(frame, kLogoBevel, kShadow, kHighlight);
    Frame(frame, {kLogoBevel.X + 1, kLogoBevel.Y + 1, kLogoBevel.W - 2, kLogoBevel.H - 2},
          kHighlight, kShadow);
    Label(frame, kTitleLabel, AboutTitle(), clBlack, aaRight);
    Label(frame, kVersionLabel, AboutVersionText(), kNavy, aaRight);
    Label(frame, kHttpLabel, WebAddress(), clBlack, aaRight);

    Frame(frame, kPanel2, kHighlight, kShadow);
    Picture(frame, portrait, kPortrait);
    Label(frame, kAuthorCaption, Text(txAuthorCaption), clBlack, aaLeft);
    Label(frame, kAuthorName, Text(txAuthorName), clBlack, aaLeft);
    Label(frame, kEMailCaption, "E-mail:", clBlack, aaRight);
    Label(frame, kEMailLabel, Text(txMailAddress), kNavy, aaLeft);
    Label(frame, kMessengerCaption, "ICQ:", clBlack, aaRight);
    Label(frame, kMessengerLabel, AboutMessenger(), kNavy, aaLeft);
    Button(frame, kOkButton);
}
