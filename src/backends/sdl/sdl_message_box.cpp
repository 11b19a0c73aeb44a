// The game's message box: a small window of its own in the game's colours, centred on the
// game's window, run modally over it.
#include "backends/sdl/sdl_message_box.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "backends/sdl/sdl_dialog.h"
#include "backends/sdl/sdl_termination.h"
#include "backends/sdl/video_choice.h"
#include "common/color.h"
#include "platform/message_layout.h"

namespace {

// The game's own colours: its night-blue field, white text, the light blue and navy of its
// shadowed text, the gold of the dashed line.
constexpr TColor kBack = RGB(16, 20, 40);
constexpr TColor kText = RGB(240, 242, 250);
constexpr TColor kEdge = RGB(176, 176, 255);
constexpr TColor kButton = RGB(0, 0, 128);
constexpr TColor kButtonHot = RGB(36, 36, 170);
constexpr TColor kButtonEdge = RGB(230, 180, 50);
constexpr int kFontSize = 15;

SDL_Color Sdl(TColor c) { return SDL_Color{RedOf(c), GreenOf(c), BlueOf(c), 255}; }

// SDL's own box in the same colours, for when the game's box cannot be made.
void ShowSdlBox(SDL_Window* parent, const std::string& utf8) {
    const SDL_MessageBoxColorScheme scheme{{
        {RedOf(kBack), GreenOf(kBack), BlueOf(kBack)},                    // background
        {RedOf(kText), GreenOf(kText), BlueOf(kText)},                    // text
        {RedOf(kButtonEdge), GreenOf(kButtonEdge), BlueOf(kButtonEdge)},  // button border
        {RedOf(kButton), GreenOf(kButton), BlueOf(kButton)},              // button background
        {RedOf(kEdge), GreenOf(kEdge), BlueOf(kEdge)},                    // button selected
    }};
    SDL_MessageBoxButtonData button{
        SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 1, "OK"};
    SDL_MessageBoxData data{
        SDL_MESSAGEBOX_INFORMATION, parent, "Zop", utf8.c_str(), 1, &button, &scheme};
    int pressed = 0;
    TMessageBoxChild box;
    SDL_ShowMessageBox(&data, &pressed);
}

// SDL's drivers that draw nowhere anyone sees; a box there would wait for a key nobody can press.
bool DrawsNowhere() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return !driver || IsInvisibleDriver(driver);
}

class TMessageBox : public TSdlDialog {
public:
    explicit TMessageBox(SDL_Window* parent) : TSdlDialog(parent) {}
    ~TMessageBox() override;
    bool Open(const std::string& utf8);

private:
    void Handle(const SDL_Event& e) override;
    void Paint() override;
    bool OverButton(int x, int y) const;
    void Fill(const TMessageRect& r, TColor c);
    void Outline(const TMessageRect& r, TColor c);
    void Line(const std::string& utf8, int x, int y);
    int Width(const std::string& utf8) const;

    TTF_Font* FFont = nullptr;
    TMessageLayout FLayout;
    bool FHot = false, FPressed = false;
};

TMessageBox::~TMessageBox() {
    if (FFont) TTF_CloseFont(FFont);
}

int TMessageBox::Width(const std::string& utf8) const {
    int w = 0, h = 0;
    if (utf8.empty() || TTF_SizeUTF8(FFont, utf8.c_str(), &w, &h) != 0) return 0;
    return w;
}

bool TMessageBox::Open(const std::string& utf8) {
    if (!StartFonts()) return false;
    FFont = OpenDialogFont(kFontSize);
    if (!FFont) return false;
    TMessageRect parent;
    if (FParent) {
        SDL_GetWindowPosition(FParent, &parent.X, &parent.Y);
        SDL_GetWindowSize(FParent, &parent.W, &parent.H);
    } else {
        SDL_Rect display{0, 0, 0, 0};
        SDL_GetDisplayBounds(0, &display);
        parent = {display.x, display.y, display.w, display.h};
    }
    FLayout = LayoutMessage(
        utf8, [this](const std::string& s) { return Width(s); }, TTF_FontLineSkip(FFont), parent);
    return OpenWindow("Zop", FLayout.Box.X, FLayout.Box.Y, FLayout.Box.W, FLayout.Box.H);
}

bool TMessageBox::OverButton(int x, int y) const {
    const TMessageRect& b = FLayout.Button;
    return x >= b.X && y >= b.Y && x < b.X + b.W && y < b.Y + b.H;
}

void TMessageBox::Handle(const SDL_Event& e) {
    if (e.type == SDL_WINDOWEVENT && e.window.windowID != FWindowId) {
        HandBack(e);  // focus, exposure and the like still concern the game
        return;
    }
    switch (e.type) {
        case SDL_MOUSEMOTION:
            if (e.motion.windowID == FWindowId && OverButton(e.motion.x, e.motion.y) != FHot) {
                FHot = !FHot;
                FDirty = true;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.windowID == FWindowId && e.button.button == SDL_BUTTON_LEFT)
                FPressed = OverButton(e.button.x, e.button.y);
            FDirty = true;
            break;
        case SDL_MOUSEBUTTONUP:
            // A click counts where the button went down and came up over it.
            if (e.button.windowID == FWindowId && e.button.button == SDL_BUTTON_LEFT && FPressed &&
                OverButton(e.button.x, e.button.y))
                FDone = true;
            FPressed = false;
            FDirty = true;
            break;
        default:
            break;
    }
}

void TMessageBox::Fill(const TMessageRect& r, TColor c) {
    SDL_SetRenderDrawColor(FRenderer, RedOf(c), GreenOf(c), BlueOf(c), 255);
    const SDL_Rect rect{r.X, r.Y, r.W, r.H};
    SDL_RenderFillRect(FRenderer, &rect);
}

void TMessageBox::Outline(const TMessageRect& r, TColor c) {
    SDL_SetRenderDrawColor(FRenderer, RedOf(c), GreenOf(c), BlueOf(c), 255);
    const SDL_Rect rect{r.X, r.Y, r.W, r.H};
    SDL_RenderDrawRect(FRenderer, &rect);
}

void TMessageBox::Line(const std::string& utf8, int x, int y) {
    if (utf8.empty()) return;
    SDL_Surface* s = TTF_RenderUTF8_Blended(FFont, utf8.c_str(), Sdl(kText));
    if (!s) return;
    if (SDL_Texture* t = SDL_CreateTextureFromSurface(FRenderer, s)) {
        const SDL_Rect dst{x, y, s->w, s->h};
        SDL_RenderCopy(FRenderer, t, nullptr, &dst);
        SDL_DestroyTexture(t);
    }
    SDL_FreeSurface(s);
}

void TMessageBox::Paint() {
    const TMessageRect all{0, 0, FLayout.Box.W, FLayout.Box.H};
    Fill(all, kBack);
    Outline(all, kEdge);
    // Each line centred in the box.
    int y = FLayout.TextY;
    for (const std::string& line : FLayout.Lines) {
        Line(line, (FLayout.Box.W - Width(line)) / 2, y);
        y += FLayout.LineHeight;
    }
    TMessageRect b = FLayout.Button;
    const int shift = FPressed && FHot ? 1 : 0;
    Fill(b, FHot ? kButtonHot : kButton);
    Outline(b, kButtonEdge);
    Outline({b.X + 1, b.Y + 1, b.W - 2, b.H - 2}, kButtonEdge);  // the default button
    Line("OK", b.X + (b.W - Width("OK")) / 2 + shift,
         b.Y + (b.H - TTF_FontHeight(FFont)) / 2 + shift);
    SDL_RenderPresent(FRenderer);
}

}  // namespace

void ShowGameMessageBox(SDL_Window* parent, const std::string& utf8) {
    if (TerminationRequested()) return;  // ending: the line on standard error is enough
    if (!DrawsNowhere()) {
        TMessageBox box(parent);
        if (box.Open(utf8)) {
            box.Run();
            return;
        }
    }
    ShowSdlBox(parent, utf8);
}
