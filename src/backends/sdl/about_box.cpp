// The about box: a small window of its own, run modally over the game's window, that shows the
// game's picture of the box (screens/about_layout.h) and answers the pointer and the keys.
#include "backends/sdl/about_box.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

#include "backends/sdl/sdl_dialog.h"
#include "backends/sdl/sdl_host.h"
#include "common/encoding.h"
#include "platform/dib.h"
#include "screens/about_layout.h"

namespace {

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

// The box's fonts: the dialogs' TrueType font. Without SDL_ttf a text is left out.
std::unique_ptr<TTextRenderer> BoxFont(int pixelHeight, bool bold) {
    if (!TTF_WasInit()) return nullptr;
    return CreateTtfTextRenderer(pixelHeight, bold);
}

// The window shows the game's picture of the box; it follows the pointer over the links and
// the Ok button and opens the links.
class TAboutBox : public TSdlDialog {
public:
    TAboutBox(SDL_Window* parent, const TDIB* logo, const TDIB* portrait)
        : TSdlDialog(parent),
          FLogo(logo ? *logo : TDIB()),
          FPortrait(portrait ? *portrait : TDIB()) {}
    ~TAboutBox() override;

    bool Open();

private:
    void Handle(const SDL_Event& e) override;
    void Paint() override;
    void MouseMove(int x, int y);
    void Release(int x, int y);

    TDIB FLogo, FPortrait;
    std::unique_ptr<TAboutPicture> FPicture;
    TDirectDrawSurface FFrame;
    SDL_Texture* FTexture = nullptr;
    SDL_Cursor* FHand = nullptr;
    SDL_Cursor* FArrow = nullptr;

    TAboutHover FHover;
    TAboutPart FPressed = apNothing;  // where the left button went down
    bool FOkDown = false;             // the button is drawn pressed
};

TAboutBox::~TAboutBox() {
    FPicture.reset();  // its fonts close while SDL_ttf still runs
    if (FTexture) SDL_DestroyTexture(FTexture);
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
    StartFonts();
    FPicture = std::make_unique<TAboutPicture>(FLogo, FPortrait, BoxFont);
    if (!OpenWindow(Cp1251ToUtf8(AboutCaption()), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                    kAboutWidth, kAboutHeight))
        return false;
    FTexture = SDL_CreateTexture(FRenderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                 kAboutWidth, kAboutHeight);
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
            FPressed = AboutPartAt(FPicture->Links(), e.button.x, e.button.y);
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
    const TAboutPart part = AboutPartAt(FPicture->Links(), x, y);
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
    const TAboutPart part = AboutPartAt(FPicture->Links(), x, y);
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

void TAboutBox::Paint() {
    FPicture->Draw(FFrame, {FHover.HttpHot(), FHover.EMailHot(), FOkDown});
    if (FTexture) {
        SDL_UpdateTexture(FTexture, nullptr, FFrame.Pixels().data(),
                          FFrame.Width() * int(sizeof(TColor)));
        SDL_RenderCopy(FRenderer, FTexture, nullptr, nullptr);
    }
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
