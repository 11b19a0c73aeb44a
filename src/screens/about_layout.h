#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "common/color.h"
#include "platform/dib.h"
#include "platform/dxdraw.h"

// The about box's layout, texts, link behaviour and picture, kept apart from the window that
// shows them.

struct TAboutRect {
    int X = 0, Y = 0, W = 0, H = 0;
    bool Contains(int x, int y) const { return X <= x && x < X + W && Y <= y && y < Y + H; }
    constexpr int Right() const { return X + W; }
};

enum TAboutAlign : uint8_t { aaLeft, aaRight };

// The box's client size and its parts, in client pixels of the box.
constexpr int kAboutWidth = 273;
constexpr int kAboutHeight = 233;

constexpr TAboutRect kPanel1{0, 0, 273, 113};
constexpr TAboutRect kLogo{8, 8, 125, 50};
constexpr TAboutRect kLogoBevel{7, 6, 126, 53};
constexpr TAboutRect kTitleLabel{136, 8, 129, 22};
constexpr TAboutRect kVersionLabel{198, 30, 67, 14};
constexpr TAboutRect kHttpLabel{158, 44, 107, 14};
constexpr TAboutRect kPanel2{0, 116, 273, 117};
// The lower panel's parts, moved by the panel's top.
constexpr TAboutRect kPortrait{8, 116 + 8, 75, 100};
constexpr TAboutRect kAuthorCaption{88, 116 + 8, 97, 14};
constexpr TAboutRect kAuthorName{89, 116 + 22, 147, 36};
constexpr TAboutRect kEMailCaption{90, 116 + 60, 31, 14};
constexpr TAboutRect kEMailLabel{123, 116 + 60, 94, 14};
constexpr TAboutRect kMessengerCaption{90, 116 + 76, 20, 14};
constexpr TAboutRect kMessengerLabel{123, 116 + 76, 54, 14};
constexpr TAboutRect kOkButton{184, 200, 81, 25};

// Font sizes in pixels: the box's own text, the title and the author's name.
constexpr int kAboutTextSize = 11;
constexpr int kAboutTitleSize = 19;
constexpr int kAboutAuthorSize = 16;

constexpr TColor kNavy = RGB(0, 0, 128);
constexpr TColor kLinkHotColor = RGB(0, 0, 255);

// The texts of the box (cp1251).
std::string AboutCaption();      // the window caption: the maker's name
std::string AboutTitle();        // the product title
std::string AboutVersionText();  // txVersion with the program's own version: "Version 1.1.0.6"
std::string AboutMessenger();
std::string WebAddress();   // what the web link opens
std::string MailAddress();  // what the e-mail link opens: "mailto:" and the address

// Where a link's text lies: its label's box, narrowed to the text's width on the side the
// label is aligned to.
TAboutRect LinkTextRect(const TAboutRect& label, int textWidth, TAboutAlign align);

// What the mouse is over.
enum TAboutPart : uint8_t {
    apNothing,  // outside the box
    apPanel,    // a panel or the box's own face
    apControl,  // a picture, a plain label or the button
    apHttpLink,
    apEMailLink,
    apOkButton,
};

struct TAboutLinks {
    TAboutRect Http;
    TAboutRect EMail;
};

TAboutPart AboutPartAt(const TAboutLinks& links, int x, int y);

// The links' highlight: a link is underlined and blue from the moment the mouse moves over it
// until the mouse moves over a panel; moving over other parts changes nothing.
class TAboutHover {
public:
    // Returns true when the look of a link changed.
    bool MouseMove(TAboutPart part);
    bool HttpHot() const { return FHttpHot; }
    bool EMailHot() const { return FEMailHot; }
    TColor HttpColor() const { return FHttpHot ? kLinkHotColor : clBlack; }
    TColor EMailColor() const { return FEMailHot ? kLinkHotColor : kNavy; }

private:
    bool FHttpHot = false;
    bool FEMailHot = false;
};

// Stand-ins when the program has no pictures of its own: the title lettering built from small
// round targets, and a plain head-and-shoulders outline.
TDIB MakeAboutLogo();
TDIB MakePortraitPlaceholder();

// The fonts the box is drawn in, made by the host that shows it: a pixel height, bold or not.
// A text whose font cannot be made is left out.
using TAboutFonts = std::function<std::unique_ptr<TTextRenderer>(int pixelHeight, bool bold)>;

// How the box looks at a moment.
struct TAboutLook {
    bool HttpHot = false, EMailHot = false;  // the links lit: blue and underlined
    bool OkDown = false;                     // the Ok button held down
};

// The about box's picture, drawn by the game for every host: the face, the panels and bevels,
// the two pictures, the labels, the links and the Ok button. A host shows it in a window or a
// dialog of its own, and handles the pointer (AboutPartAt with Links()), the keys and the links.
class TAboutPicture {
public:
    // Empty pictures are replaced by the stand-ins.
    TAboutPicture(const TDIB& logo, const TDIB& portrait, const TAboutFonts& fonts);
    ~TAboutPicture();
    TAboutPicture(const TAboutPicture&) = delete;
    TAboutPicture& operator=(const TAboutPicture&) = delete;

    // Where the links' texts lie, for the pointer.
    const TAboutLinks& Links() const { return FLinks; }
    // The whole box, kAboutWidth x kAboutHeight.
    void Draw(TDirectDrawSurface& box, const TAboutLook& look) const;

private:
    TDirectDrawSurface FLogo, FPortrait;
    std::unique_ptr<TTextRenderer> FText, FBold, FTitle, FAuthor;
    TAboutLinks FLinks;
};
