#include "backends/sdl/sdl_host.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/form1.h"
#include "backends/sdl/about_box.h"
#include "backends/sdl/sdl_message_box.h"
#include "backends/sdl/sdl_termination.h"
#include "backends/sdl/sdl_window_icon.h"
#include "backends/sdl/video_choice.h"
#include "common/encoding.h"
#include "platform/keys.h"

namespace {

uint16_t VirtualKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE:
            return VK_BACK;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return VK_RETURN;
        case SDLK_ESCAPE:
            return VK_ESCAPE;
        case SDLK_SPACE:
            return VK_SPACE;
        case SDLK_LEFT:
            return VK_LEFT;
        case SDLK_UP:
            return VK_UP;
        case SDLK_RIGHT:
            return VK_RIGHT;
        case SDLK_DOWN:
            return VK_DOWN;
        case SDLK_F1:
            return VK_F1;
        case SDLK_F2:
            return VK_F2;
        case SDLK_F3:
            return VK_F3;
        case SDLK_F5:
            return VK_F5;
        case SDLK_F9:
            return VK_F9;
        case SDLK_INSERT:
            return VK_INSERT;
        case SDLK_TAB:
            return VK_TAB;
        case SDLK_DELETE:
            return VK_DELETE;
        case SDLK_PAGEUP:
            return VK_PRIOR;
        case SDLK_PAGEDOWN:
            return VK_NEXT;
        default:
            break;
    }
    if (key >= SDLK_a && key <= SDLK_z) return uint16_t('A' + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return uint16_t(key);
    return 0xFF;  // a key the game has no use for
}

// F11, or Enter with Alt held: the window's own fullscreen switch, never a key of the game.
bool IsFullscreenKey(const SDL_Keysym& key) {
    if (key.sym == SDLK_F11) return true;
    bool enter = key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER;
    return enter && (key.mod & KMOD_ALT);
}

// Return, Enter and Space: the keys that activate a menu item.
bool IsActivationKey(SDL_Keycode key) {
    return key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_SPACE;
}

}  // namespace

TSdlHost::TSdlHost() {
    AboutBoxWindow = [this](const TDIB* logo, const TDIB* portrait) {
        ::ShowAboutBox(FWindow, logo, portrait);
    };
}

TSdlHost::~TSdlHost() {
    for (auto& [id, pad] : FPads) SDL_GameControllerClose(pad.Controller);
    FPads.clear();
    if (FTexture) SDL_DestroyTexture(FTexture);
    if (FRenderer) SDL_DestroyRenderer(FRenderer);
    if (FWindow) SDL_DestroyWindow(FWindow);
    SDL_Quit();
}

bool TSdlHost::Create(const char* title, int width, int height) {
    InstallTerminationHandlers();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "Zop: cannot start SDL: %s\n", SDL_GetError());
        return false;
    }
    // Without a display SDL falls back to a driver that draws nowhere; say so and stop.
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string problem =
        InvisibleDriverProblem(CurrentDisplayEnvironment(), driver ? driver : "");
    if (!problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return false;
    }
    // Controllers are a comfort: the game runs without them if the subsystem cannot start.
    bool pads = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    // Sharp pixels at every scale; and a fullscreen window stays put when focus moves away
    // (the game pauses by itself while it has no focus).
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // Closing the window is one request (its close event), not a second one as SDL_QUIT.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    FFieldW = width;
    FFieldH = height;
    FWindow = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!FWindow) {
        std::fprintf(stderr, "Zop: cannot open a window: %s\n", SDL_GetError());
        return false;
    }
    GiveGameIcon(FWindow);
    if (!CreateRenderer(width, height)) return false;
    SDL_ShowCursor(SDL_DISABLE);  // the menu draws its own pointer
    SDL_StartTextInput();
    if (pads)
        for (int i = 0; i < SDL_NumJoysticks(); ++i) OpenPad(i);
    return true;
}

namespace {

// An OpenGL renderer that runs on the processor (a machine without a graphics card, or a
// virtual display) costs far more than SDL's own software renderer for one streamed texture.
bool RendersOnTheProcessor(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    if (std::strncmp(info.name, "opengl", 6) != 0) return false;
    using TGetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<TGetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return false;
    const unsigned char* name = getString(0x1F01);  // GL_RENDERER
    if (!name) return false;
    const std::string text = reinterpret_cast<const char*>(name);
    for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
        if (text.find(soft) != std::string::npos) return true;
    return false;
}

}  // namespace

bool TSdlHost::CreateRenderer(int width, int height) {
    const bool driverChosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    if (!driverChosen && !MayHaveHardwareOpenGl()) {
        // No graphics card: SDL's software renderer at once, so no OpenGL driver is loaded.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    } else {
        // Vertical sync only where the display refreshes at least 40 times a second; a slower
        // one would hold the game below its 40 ticks.
        SDL_DisplayMode mode;
        bool vsync = SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(FWindow), &mode) == 0 &&
                     mode.refresh_rate >= 40;
        Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        FRenderer = SDL_CreateRenderer(FWindow, -1, flags);
        if (FRenderer && !driverChosen && RendersOnTheProcessor(FRenderer)) {
            // A graphics device whose OpenGL runs on the processor all the same (the driver
            // stays loaded then; only its renderer is given up).
            SDL_DestroyRenderer(FRenderer);
            FRenderer = nullptr;
            // The window's own pixels, shown without a detour through OpenGL.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        }
    }
    if (!FRenderer) FRenderer = SDL_CreateRenderer(FWindow, -1, SDL_RENDERER_SOFTWARE);
    if (!FRenderer) {
        std::fprintf(stderr, "Zop: cannot draw in the window: %s\n", SDL_GetError());
        return false;
    }
    FTexture = SDL_CreateTexture(FRenderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                 width, height);
    if (!FTexture) {
        std::fprintf(stderr, "Zop: cannot draw in the window: %s\n", SDL_GetError());
        return false;
    }
    return true;
}

void TSdlHost::Show() {
    SDL_ShowWindow(FWindow);
    SDL_RaiseWindow(FWindow);
    ProcessMessages();
}

bool TSdlHost::Active() const {
    return FFocused || (SDL_GetWindowFlags(FWindow) & SDL_WINDOW_INPUT_FOCUS);
}

bool TSdlHost::Fullscreen() const {
    return (SDL_GetWindowFlags(FWindow) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
           SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void TSdlHost::ToggleFullscreen() {
    Uint32 to = Fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (SDL_SetWindowFullscreen(FWindow, to) != 0)
        std::fprintf(stderr, "Zop: cannot switch fullscreen: %s\n", SDL_GetError());
}

void TSdlHost::HandleKeyDown(const SDL_KeyboardEvent& key) {
    if (IsFullscreenKey(key.keysym)) {
        if (!key.repeat) ToggleFullscreen();  // holding the key switches once
        return;
    }
    const bool repeat = key.repeat != 0;
    if (IsActivationKey(key.keysym.sym)) FActivationKeysDown.insert(key.keysym.sym);
    // SDL's text input types nothing for Ctrl and a letter: the key types its control character.
    const bool ctrl = (key.keysym.mod & KMOD_CTRL) && !(key.keysym.mod & KMOD_ALT);
    Events.Key(VirtualKey(key.keysym.sym), repeat, ctrl);
}

void TSdlHost::HandleKeyUp(const SDL_KeyboardEvent& key) {
    FActivationKeysDown.erase(key.keysym.sym);
    if (FAboutPending && FActivationKeysDown.empty()) OpenAboutBox();
}

void TSdlHost::HandleMouseDown(uint8_t button, int x, int y) {
    int fx = 0, fy = 0;
    // A press on the black bars is not over the drawing surface.
    if (!WindowToField(FieldMapping(), x, y, fx, fy)) return;
    EndDrag();  // a release this window never saw (it went to a dialog of its own)
    FDragButton = button;
    FDragX = fx;
    FDragY = fy;
    if (Events.MouseDown) Events.MouseDown(fx, fy);
}

// A press that began on the field moves and ends there too: a point beyond the field's edge
// (the bars, or outside the window, which SDL follows while the button is held) is given as
// the edge's nearest pixel.
void TSdlHost::HandlePointer(bool released, int x, int y) {
    if (!FDragButton) return;
    int fx = 0, fy = 0;
    WindowToField(FieldMapping(), x, y, fx, fy);
    FDragX = std::clamp(fx, 0, FFieldW - 1);
    FDragY = std::clamp(fy, 0, FFieldH - 1);
    if (released)
        EndDrag();
    else if (Events.MouseMove)
        Events.MouseMove(FDragX, FDragY);
}

// The press ends where the pointer was last: let go, or the window lost the keyboard and mouse
// to another (whose release this window never sees).
void TSdlHost::EndDrag() {
    if (!FDragButton) return;
    FDragButton = 0;
    if (Events.MouseUp) Events.MouseUp(FDragX, FDragY);
}

// The player asks to close the window: the game may ask first (an unsaved level), and the window
// then stays. A termination signal is no such asking: it closes as it always did.
void TSdlHost::RequestClose() {
    if (!Events.CloseRequest || Events.CloseRequest()) Close();
}

void TSdlHost::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            RequestClose();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) RequestClose();
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) FFocused = true;
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                FFocused = false;
                EndDrag();
            }
            break;
        case SDL_KEYDOWN:
            HandleKeyDown(e.key);
            break;
        case SDL_KEYUP:
            HandleKeyUp(e.key);
            break;
        case SDL_TEXTINPUT:
            if (Events.KeyPress)
                for (char c : Utf8ToTypedCp1251(e.text.text)) Events.KeyPress(uint8_t(c), false);
            break;
        case SDL_MOUSEBUTTONDOWN:
            HandleMouseDown(e.button.button, e.button.x, e.button.y);
            break;
        case SDL_MOUSEMOTION:
            if (FDragButton && (e.motion.state & SDL_BUTTON(FDragButton)))
                HandlePointer(false, e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == FDragButton) HandlePointer(true, e.button.x, e.button.y);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            OpenPad(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            ClosePad(e.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            PadButton(e.cbutton.which, e.cbutton.button);
            break;
        case SDL_CONTROLLERAXISMOTION:
            PadAxis(e.caxis.which, e.caxis.axis, e.caxis.value);
            break;
        default:
            break;
    }
}

void TSdlHost::ProcessMessages() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
    if (TerminationRequested()) Close();
}

void TSdlHost::Run(TForm1& form) {
    while (!FClosing) {
        int64_t wait = form.MillisecondsToNext(SDL_GetTicks64());
        if (wait < 0 || wait > 25) wait = 25;
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, int(wait))) HandleEvent(e);
        ProcessMessages();
        if (!FClosing) form.Poll(SDL_GetTicks64(), Active());
    }
}

TFieldMapping TSdlHost::FieldMapping() const {
    int winW = 0, winH = 0, outW = 0, outH = 0;
    SDL_GetWindowSize(FWindow, &winW, &winH);
    if (SDL_GetRendererOutputSize(FRenderer, &outW, &outH) != 0) {
        outW = winW;
        outH = winH;
    }
    return MakeFieldMapping(winW, winH, outW, outH, FFieldW, FFieldH);
}

bool TSdlHost::MousePos(int& x, int& y) {
    int px = 0, py = 0;
    if (SDL_GetMouseFocus() == FWindow) {
        SDL_GetMouseState(&px, &py);  // over the window: its own, always current, position
    } else {
        // Elsewhere on the screen, relative to the window's corner.
        int gx = 0, gy = 0, wx = 0, wy = 0;
        SDL_GetGlobalMouseState(&gx, &gy);
        SDL_GetWindowPosition(FWindow, &wx, &wy);
        px = gx - wx;
        py = gy - wy;
    }
    WindowToField(FieldMapping(), px, py, x, y);  // off the field is fine here
    return true;
}

// The box opens once the key that chose it is let go: SDL forgets the keys held down when the
// keyboard moves to another window, so a key still down would reach the box as a fresh press
// and, held, close and reopen it on its auto-repeat. A click or a controller opens it at once.
void TSdlHost::ShowAboutBox(const TDIB& logo, const TDIB& portrait, std::function<void()> closed) {
    FAboutPending = std::make_unique<TAboutRequest>(TAboutRequest{
        logo.Empty() ? nullptr : &logo, portrait.Empty() ? nullptr : &portrait, std::move(closed)});
    if (FActivationKeysDown.empty()) OpenAboutBox();
}

void TSdlHost::OpenAboutBox() {
    const std::unique_ptr<TAboutRequest> request = std::move(FAboutPending);
    if (AboutBoxWindow) AboutBoxWindow(request->Logo, request->Portrait);
    FActivationKeysDown.clear();  // the box had the keyboard: their releases went to it
    request->Closed();
}

void TSdlHost::OpenUrl(const std::string& url) { SDL_OpenURL(url.c_str()); }

std::unique_ptr<TTextRenderer> TSdlHost::CreateTextRenderer(int pixelHeight) {
    return CreateTtfTextRenderer(pixelHeight);
}

std::unique_ptr<TAudioBackend> TSdlHost::OpenAudio() { return OpenMixerBackend(); }

// SDL keeps error texts and other data per thread; threads it did not create must free them.
void TSdlHost::ReleaseThreadResources() { SDL_TLSCleanup(); }

void TSdlHost::Present(const TDirectDrawSurface& backBuffer) {
    SDL_UpdateTexture(FTexture, nullptr, backBuffer.Pixels().data(),
                      backBuffer.Width() * int(sizeof(TColor)));
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(FRenderer, &outW, &outH);
    TViewport v = FitField(outW, outH, backBuffer.Width(), backBuffer.Height());
    SDL_Rect dest{v.X, v.Y, v.W, v.H};
    SDL_SetRenderDrawColor(FRenderer, 0, 0, 0, 255);
    SDL_RenderClear(FRenderer);
    SDL_RenderCopy(FRenderer, FTexture, nullptr, &dest);
    SDL_RenderPresent(FRenderer);
}

// The game's own box, modal; a termination request ends it at once.
void TSdlHost::ShowMessage(const std::string& cp1251Text, std::function<void()> closed) {
    ShowGameMessageBox(FWindow, Cp1251ToUtf8(cp1251Text));
    closed();
}
