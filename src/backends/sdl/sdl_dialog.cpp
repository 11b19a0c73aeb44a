/*
 * Runs a small modal window with its own event loop. A derived dialog calls StartFonts and
 * OpenWindow, then Run, which paints when FDirty is set, keeps the keyboard and the window's own
 * events to itself and passes the rest to Handle until FDone is set. The destructor undoes only
 * what was started and gives the focus back to the parent.
 */
#include "backends/sdl/sdl_dialog.h"

#include "backends/sdl/sdl_termination.h"
#include "backends/sdl/sdl_window_icon.h"

namespace {

constexpr Uint32 kIdleMilliseconds = 10;  // between looks at the event queue
constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

bool ClosesTheDialog(SDL_Keycode key) {
    return key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE || key == SDLK_SPACE;
}

bool IsKeyboardEvent(const SDL_Event& e) {
    return e.type == SDL_KEYDOWN || e.type == SDL_KEYUP || e.type == SDL_TEXTINPUT ||
           e.type == SDL_TEXTEDITING;
}

}  // namespace

TTF_Font* OpenDialogFont(int pixelSize) {
    for (const char* path : {"zop.ttf", kSystemFont})
        if (TTF_Font* font = TTF_OpenFont(path, pixelSize)) return font;
    return nullptr;
}

TSdlDialog::~TSdlDialog() {
    CloseWindow();
    if (FStartedTtf) TTF_Quit();
    if (FCursorChanged) SDL_ShowCursor(FCursorWasShown);
    for (SDL_Event& e : FHandedBack) SDL_PushEvent(&e);
    // FOpened is asked because FWindow is already null here.
    if (FParent && FOpened) {
        SDL_RaiseWindow(FParent);
        SDL_SetWindowInputFocus(FParent);
    }
}

bool TSdlDialog::StartFonts() {
    // Remembered only when this dialog started SDL_ttf, so that one already running is not ended
    // with it.
    if (!TTF_WasInit()) FStartedTtf = TTF_Init() == 0;
    return TTF_WasInit();
}

bool TSdlDialog::OpenWindow(const std::string& titleUtf8, int x, int y, int w, int h) {
    FWindow = SDL_CreateWindow(titleUtf8.c_str(), x, y, w, h, SDL_WINDOW_SHOWN);
    if (!FWindow) return false;
    FOpened = true;
    FWindowId = SDL_GetWindowID(FWindow);
    GiveGameIcon(FWindow);
    if (FParent) SDL_SetWindowModalFor(FWindow, FParent);
    FRenderer = SDL_CreateRenderer(FWindow, -1, SDL_RENDERER_SOFTWARE);
    // The window made so far is left to the destructor, and the pointer has not been touched yet.
    if (!FRenderer) return false;
    FCursorWasShown = SDL_ShowCursor(SDL_QUERY);
    FCursorChanged = true;
    SDL_ShowCursor(SDL_ENABLE);  // the game hides the pointer; a dialog needs it
    SDL_RaiseWindow(FWindow);
    SDL_SetWindowInputFocus(FWindow);
    return true;
}

// Clearing both pointers lets a derived destructor call this before the base one does.
void TSdlDialog::CloseWindow() {
    if (FRenderer) SDL_DestroyRenderer(FRenderer);
    if (FWindow) SDL_DestroyWindow(FWindow);
    FRenderer = nullptr;
    FWindow = nullptr;
}

void TSdlDialog::Run() {
    while (!FDone && !TerminationRequested()) {
        if (FDirty) {
            // Cleared before painting, so a repaint asked for during Paint is kept for the next
            // pass.
            FDirty = false;
            Paint();
        }
        SDL_Event e;
        if (!SDL_PollEvent(&e)) {
            SDL_Delay(kIdleMilliseconds);
        } else if (e.type == SDL_QUIT) {
            // The program is asked to end: close the dialog and leave the request to the game.
            FDone = true;
            HandBack(e);
        } else if (!TakeKey(e) && !TakeOwnWindowEvent(e)) {
            Handle(e);
        }
    }
}

bool TSdlDialog::TakeOwnWindowEvent(const SDL_Event& e) {
    if (e.type != SDL_WINDOWEVENT || e.window.windowID != FWindowId) return false;
    if (e.window.event == SDL_WINDOWEVENT_CLOSE) FDone = true;
    if (e.window.event == SDL_WINDOWEVENT_EXPOSED) FDirty = true;
    return true;
}

bool TSdlDialog::TakeKey(const SDL_Event& e) {
    if (!IsKeyboardEvent(e)) return false;
    // Text events carry no key code; 0 is no closing key, so they are swallowed below.
    const SDL_Keycode key = e.type == SDL_KEYDOWN || e.type == SDL_KEYUP ? e.key.keysym.sym : 0;
    if (!ClosesTheDialog(key)) return true;
    // Only the latest fresh press counts: after Return down, Esc down, letting go of Return does
    // nothing and letting go of Esc closes. A key held since before the dialog opened matches
    // nothing when released.
    if (e.type == SDL_KEYDOWN && !e.key.repeat) FClosingKey = key;
    if (e.type == SDL_KEYUP && key == FClosingKey) FDone = true;
    return true;
}
