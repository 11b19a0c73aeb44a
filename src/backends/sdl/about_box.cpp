// The about box: a small window of its own with panels, pictures, labels, two links and an Ok
// button, run modally over the game's window.
#include "backends/sdl/about_box.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <string>

#include "backends/sdl/sdl_dialog.h"
#include "common/encoding.h"
#include "common/text_table.h"
#include "platform/dib.h"
#include "screens/about_layout.h"

namespace {

constexpr TColor kFace = RGB(212, 208, 200);
constexpr TColor kHighlight = RGB(255, 255, 255);
constexpr TColor kShadow = RGB(128, 128, 128);
constexpr TColor kDarkShadow = RGB(64, 64, 64);

// The author's name goes on up to two lines of its label: at its own size if it fits there,
// else at the largest smaller size that does.
TTF_Font* OpenAuthorFont() {
    const std::string name = Cp1251ToUtf8(Text(40));
    for (int size = kAboutAuthorSize; size > kAboutTextSize; --size) {
        TTF_Font* font = OpenDialogFont(size);
        if (!font) return nullptr;
        SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, name.c_str(), SDL_Color{0, 0, 0, 255},
                                                        Uint32(kAuthorName.W));
        const bool fits = !s || s->h <= kAuthorName.H;
        if (s) SDL_FreeSurface(s);
        if (fits) return font;
        TTF_CloseFont(font);
    }
    return OpenDialogFont(kAboutTextSize);
}

Uint32 EventWindow(const SDL_Event& e) {
    switch (e.type) {
        case SDL_WINDOWEVENT:
            return e.window.windowID;
        case SDL_MOUSEMOTION:
            return e.motion.windowID;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return e.button.windowID;
        case SDL_MOUSEWHEEL:
            return e.wheel.windowID;
        default:
            return 0;
    }
}

int DropWindowEvents(void* windowId, SDL_Event* e) {
    return EventWindow(*e) == *static_cast<Uint32*>(windowId) ? 0 : 1;
}

SDL_Rect ToSdl(const TAboutRect& r) { return SDL_Rect{r.X, r.Y, r.W, r.H}; }

class TAboutBox : public TSdlDialog {
public:
    TAboutBox(SDL_Window* parent, const TDIB* logo, const TDIB* portrait)
        : TSdlDialog(parent),
          FLogo(logo ? *logo : MakeAboutLogo()),
          FPortrait(portrait ? *portrait : MakePortraitPlaceholder()) {}
    ~TAboutBox() override;

    bool Open();

private:
    void Handle(const SDL_Event& e) override;
    void Paint() override;
    void MouseMove(int x, int y);
    void Release(int x, int y);

    void SetColor(TColor c);
    void Fill(const TAboutRect& r, TColor c);
    void Frame(const TAboutRect& r, TColor topLeft, TColor bottomRight);
    void Label(TTF_Font* font, const std::string& cp1251, TColor color, const TAboutRect& r,
               TAboutAlign align, int style = TTF_STYLE_NORMAL, bool wrap = false);
    int TextWidth(TTF_Font* font, const std::string& cp1251);
    void Picture(const TDIB& dib, const TAboutRect& r);
    void Button(const TAboutRect& r, bool pressed);

    TDIB FLogo, FPortrait;
    TTF_Font* FText = nullptr;
    TTF_Font* FBold = nullptr;
    TTF_Font* FTitle = nullptr;
    TTF_Font* FAuthor = nullptr;
    SDL_Cursor* FHand = nullptr;
    SDL_Cursor* FArrow = nullptr;

    TAboutLinks FLinks;
    TAboutHover FHover;
    TAboutPart FPressed = apNothing;  // where the left button went down
    bool FOkDown = false;             // the button is drawn pressed
};

TAboutBox::~TAboutBox() {
    for (TTF_Font* font : {FText, FBold, FTitle, FAuthor})
        if (font) TTF_CloseFont(font);
    if (FWindow) {
        CloseWindow();
        // Nothing of this window may reach the game's event handling afterwards.
        SDL_PumpEvents();
        SDL_FilterEvents(DropWindowEvents, &FWindowId);
    }
    SDL_SetCursor(SDL_GetDefaultCursor());
    if (FHand) SDL_FreeCursor(FHand);
    if (FArrow) SDL_FreeCursor(FArrow);
}

// Without fonts the box still opens, with its pictures and frames.
bool TAboutBox::Open() {
    if (StartFonts()) {
        FText = OpenDialogFont(kAboutTextSize);
        FBold = OpenDialogFont(kAboutTextSize);
        FTitle = OpenDialogFont(kAboutTitleSize);
        FAuthor = OpenAuthorFont();
        if (FBold) TTF_SetFontStyle(FBold, TTF_STYLE_BOLD);
    }
    if (!OpenWindow(Cp1251ToUtf8(AboutCaption()), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                    kAboutWidth, kAboutHeight))
        return false;
    FLinks.Http = LinkTextRect(kHttpLabel, TextWidth(FText, WebAddress()), aaRight);
    FLinks.EMail = LinkTextRect(kEMailLabel, TextWidth(FText, Text(37)), aaLeft);
    FHand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    FArrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    if (FArrow) SDL_SetCursor(FArrow);
    return true;
}

void TAboutBox::Handle(const SDL_Event& e) {
    if (EventWindow(e) != FWindowId) return;  // the game's window gets nothing meanwhile
    switch (e.type) {
        case SDL_MOUSEMOTION:
            MouseMove(e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button != SDL_BUTTON_LEFT) break;
            FPressed = AboutPartAt(FLinks, e.button.x, e.button.y);
            FOkDown = FPressed == apOkButton;
            FDirty = true;
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) Release(e.button.x, e.button.y);
            break;
        default:
            break;
    }
}

void TAboutBox::MouseMove(int x, int y) {
    const TAboutPart part = AboutPartAt(FLinks, x, y);
    if (FHover.MouseMove(part)) FDirty = true;
    const bool overLink = part == apHttpLink || part == apEMailLink;
    if (SDL_Cursor* cursor = overLink ? FHand : FArrow) SDL_SetCursor(cursor);
    // A held button looks pressed only while the mouse is over it.
    const bool okDown = FPressed == apOkButton && part == apOkButton;
    if (okDown != FOkDown) {
        FOkDown = okDown;
        FDirty = true;
    }
}

// A click counts where the button went down and came up over the same part.
void TAboutBox::Release(int x, int y) {
    const TAboutPart part = AboutPartAt(FLinks, x, y);
    const TAboutPart pressed = FPressed;
    FPressed = apNothing;
    FOkDown = false;
    FDirty = true;
    if (part != pressed) return;
    if (part == apOkButton) FDone = true;
    // The desktop opens the address; a failure is not reported.
    if (part == apHttpLink) SDL_OpenURL(Cp1251ToUtf8(WebAddress()).c_str());
    if (part == apEMailLink) SDL_OpenURL(Cp1251ToUtf8(MailAddress()).c_str());
}

void TAboutBox::SetColor(TColor c) {
    SDL_SetRenderDrawColor(FRenderer, RedOf(c), GreenOf(c), BlueOf(c), 255);
}

void TAboutBox::Fill(const TAboutRect& r, TColor c) {
    SetColor(c);
    const SDL_Rect rect = ToSdl(r);
    SDL_RenderFillRect(FRenderer, &rect);
}

// A one-pixel 3-D edge: the top and left in one colour, the bottom and right in the other.
void TAboutBox::Frame(const TAboutRect& r, TColor topLeft, TColor bottomRight) {
    const int right = r.X + r.W - 1, bottom = r.Y + r.H - 1;
    SetColor(topLeft);
    SDL_RenderDrawLine(FRenderer, r.X, r.Y, right, r.Y);
    SDL_RenderDrawLine(FRenderer, r.X, r.Y, r.X, bottom);
    SetColor(bottomRight);
    SDL_RenderDrawLine(FRenderer, r.X, bottom, right, bottom);
    SDL_RenderDrawLine(FRenderer, right, r.Y, right, bottom);
}

int TAboutBox::TextWidth(TTF_Font* font, const std::string& cp1251) {
    int w = 0, h = 0;
    const std::string utf8 = Cp1251ToUtf8(cp1251);
    if (!font || utf8.empty() || TTF_SizeUTF8(font, utf8.c_str(), &w, &h) != 0) return 0;
    return w;
}

void TAboutBox::Label(TTF_Font* font, const std::string& cp1251, TColor color, const TAboutRect& r,
                      TAboutAlign align, int style, bool wrap) {
    const std::string utf8 = Cp1251ToUtf8(cp1251);
    if (!font || utf8.empty()) return;
    const int previous = TTF_GetFontStyle(font);
    TTF_SetFontStyle(font, previous | style);
    const SDL_Color c{RedOf(color), GreenOf(color), BlueOf(color), 255};
    SDL_Surface* s = wrap ? TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), c, Uint32(r.W))
                          : TTF_RenderUTF8_Blended(font, utf8.c_str(), c);
    TTF_SetFontStyle(font, previous);
    if (!s) return;
    if (SDL_Texture* t = SDL_CreateTextureFromSurface(FRenderer, s)) {
        const SDL_Rect dst{align == aaRight ? r.Right() - s->w : r.X, r.Y, s->w, s->h};
        // A wrapped label keeps to its box; a one-line label grows with its text.
        const SDL_Rect box = ToSdl(r);
        if (wrap) SDL_RenderSetClipRect(FRenderer, &box);
        SDL_RenderCopy(FRenderer, t, nullptr, &dst);
        if (wrap) SDL_RenderSetClipRect(FRenderer, nullptr);
        SDL_DestroyTexture(t);
    }
    SDL_FreeSurface(s);
}

// A picture at its own size in the control's corner, or shrunk to fit when it is larger.
void TAboutBox::Picture(const TDIB& dib, const TAboutRect& r) {
    if (dib.Empty()) return;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<TColor*>(dib.Pixels().data()), dib.Width(), dib.Height(), 32,
        dib.Width() * int(sizeof(TColor)), SDL_PIXELFORMAT_RGB888);
    if (!s) return;
    if (SDL_Texture* t = SDL_CreateTextureFromSurface(FRenderer, s)) {
        SDL_Rect dst{r.X, r.Y, dib.Width(), dib.Height()};
        if (dib.Width() > r.W || dib.Height() > r.H) {
            const double scale = std::min(double(r.W) / dib.Width(), double(r.H) / dib.Height());
            dst.w = std::max(1, int(dib.Width() * scale));
            dst.h = std::max(1, int(dib.Height() * scale));
            dst.x = r.X + (r.W - dst.w) / 2;
            dst.y = r.Y + (r.H - dst.h) / 2;
        }
        SDL_RenderCopy(FRenderer, t, nullptr, &dst);
        SDL_DestroyTexture(t);
    }
    SDL_FreeSurface(s);
}

// The default push button: a black outline, a raised edge (sunken while pressed) and its text.
void TAboutBox::Button(const TAboutRect& r, bool pressed) {
    Fill(r, kFace);
    Frame(r, clBlack, clBlack);
    const TAboutRect inner{r.X + 1, r.Y + 1, r.W - 2, r.H - 2};
    if (pressed) {
        Frame(inner, kShadow, kShadow);
    } else {
        Frame(inner, kHighlight, kDarkShadow);
        Frame(TAboutRect{inner.X + 1, inner.Y + 1, inner.W - 2, inner.H - 2}, kFace, kShadow);
    }
    const int w = TextWidth(FText, "Ok");
    const int h = FText ? TTF_FontHeight(FText) : 0;
    const int shift = pressed ? 1 : 0;
    Label(FText, "Ok", clBlack,
          TAboutRect{r.X + (r.W - w) / 2 + shift, r.Y + (r.H - h) / 2 + shift, w, h}, aaLeft);
}

void TAboutBox::Paint() {
    Fill(TAboutRect{0, 0, kAboutWidth, kAboutHeight}, kFace);

    Frame(kPanel1, kHighlight, kShadow);
    Picture(FLogo, kLogo);
    Frame(kLogoBevel, kShadow, kHighlight);
    Frame(TAboutRect{kLogoBevel.X + 1, kLogoBevel.Y + 1, kLogoBevel.W - 2, kLogoBevel.H - 2},
          kHighlight, kShadow);
    Label(FTitle, AboutTitle(), clBlack, kTitleLabel, aaRight);
    Label(FBold, AboutVersionText(), kNavy, kVersionLabel, aaRight);
    Label(FText, WebAddress(), FHover.HttpColor(), kHttpLabel, aaRight,
          FHover.HttpHot() ? TTF_STYLE_UNDERLINE : TTF_STYLE_NORMAL);

    Frame(kPanel2, kHighlight, kShadow);
    Picture(FPortrait, kPortrait);
    Label(FText, Text(39), clBlack, kAuthorCaption, aaLeft);
    Label(FAuthor, Text(40), clBlack, kAuthorName, aaLeft, TTF_STYLE_NORMAL, true);
    Label(FText, "E-mail:", clBlack, kEMailCaption, aaRight);
    Label(FText, Text(37), FHover.EMailColor(), kEMailLabel, aaLeft,
          FHover.EMailHot() ? TTF_STYLE_UNDERLINE : TTF_STYLE_NORMAL);
    Label(FText, "ICQ:", clBlack, kMessengerCaption, aaRight);
    Label(FText, AboutMessenger(), kNavy, kMessengerLabel, aaLeft);

    Button(kOkButton, FOkDown);
    SDL_RenderPresent(FRenderer);
}

}  // namespace

TAboutTextSize AboutTextSize(const std::string& cp1251, int pixelSize, bool bold, int wrapWidth) {
    const bool started = !TTF_WasInit() && TTF_Init() == 0;
    TAboutTextSize size;
    if (TTF_Font* font = TTF_WasInit() ? OpenDialogFont(pixelSize) : nullptr) {
        if (bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
        const std::string utf8 = Cp1251ToUtf8(cp1251);
        if (wrapWidth <= 0) {
            TTF_SizeUTF8(font, utf8.c_str(), &size.Width, &size.Height);
        } else if (SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(
                       font, utf8.c_str(), SDL_Color{0, 0, 0, 255}, Uint32(wrapWidth))) {
            size = {s->w, s->h};
            SDL_FreeSurface(s);
        }
        TTF_CloseFont(font);
    }
    if (started) TTF_Quit();
    return size;
}

void ShowAboutBox(SDL_Window* parent, const TDIB* logo, const TDIB* portrait) {
    TAboutBox box(parent, logo, portrait);
    if (box.Open()) box.Run();
}
