/*
 * Builds SDL events by hand and queues them, and drives a virtual game controller through SDL's
 * joystick calls. Each event starts zeroed, so fields left unset read as 0, and SDL_PushEvent
 * copies it, so a local variable will do. SDL's own record of held keys and mouse buttons stays
 * unchanged; a receiver must go by the event's fields.
 */
#include "backends/sdl/sdl_synthetic_input.h"

#include <SDL.h>

// The name gives the keycode, and the current layout gives its scancode; a name SDL does not know
// ends as SDLK_UNKNOWN. windowID stays 0, so the event names no window.
void PushKeyDown(const char* keyName, bool alt, bool repeat) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.sym = SDL_GetKeyFromName(keyName);
    e.key.keysym.scancode = SDL_GetScancodeFromKey(e.key.keysym.sym);
    e.key.keysym.mod = alt ? KMOD_LALT : KMOD_NONE;
    SDL_PushEvent(&e);
}

// Ctrl is only a flag on this one key: no press of Ctrl itself is queued, so none has to be let
// go.
void PushCtrlKeyDown(const char* keyName) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = SDL_GetKeyFromName(keyName);
    e.key.keysym.scancode = SDL_GetScancodeFromKey(e.key.keysym.sym);
    e.key.keysym.mod = KMOD_LCTRL;
    SDL_PushEvent(&e);
}

void PushKeyUp(const char* keyName) {
    SDL_Event e{};
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    e.key.keysym.sym = SDL_GetKeyFromName(keyName);
    e.key.keysym.scancode = SDL_GetScancodeFromKey(e.key.keysym.sym);
    SDL_PushEvent(&e);
}

namespace {

// The left button going down or up at x, y of the window.
void PushLeftButton(SDL_Window* window, int x, int y, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = SDL_GetWindowID(window);
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

}  // namespace

void PushMouseDown(SDL_Window* window, int x, int y) { PushLeftButton(window, x, y, true); }

void PushMouseMove(SDL_Window* window, int x, int y, bool leftHeld) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(window);
    // A mask of the buttons held, where the button events carry one button's number.
    e.motion.state = leftHeld ? SDL_BUTTON_LMASK : 0;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
}

void PushMouseUp(SDL_Window* window, int x, int y) { PushLeftButton(window, x, y, false); }

void PushWindowClose(SDL_Window* window) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(window);
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_PushEvent(&e);
}

void PushQuit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

void SetWindowSizeForTest(SDL_Window* window, int w, int h) { SDL_SetWindowSize(window, w, h); }

namespace {

// pbOther leaves the switch and gets X, which no other case returns.
int SdlButton(TPadButton button) {
    switch (button) {
        case pbA:
            return SDL_CONTROLLER_BUTTON_A;
        case pbB:
            return SDL_CONTROLLER_BUTTON_B;
        case pbStart:
            return SDL_CONTROLLER_BUTTON_START;
        case pbUp:
            return SDL_CONTROLLER_BUTTON_DPAD_UP;
        case pbDown:
            return SDL_CONTROLLER_BUTTON_DPAD_DOWN;
        case pbLeft:
            return SDL_CONTROLLER_BUTTON_DPAD_LEFT;
        case pbRight:
            return SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
        case pbOther:
            break;
    }
    return SDL_CONTROLLER_BUTTON_X;
}

}  // namespace

TVirtualPad::TVirtualPad() {
    // A test has no focused window; let the controller's events through all the same.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // A negative index means failure: the joystick stays null and the setters do nothing.
    FDeviceIndex = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                             SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    if (FDeviceIndex >= 0) FJoystick = SDL_JoystickOpen(FDeviceIndex);
}

TVirtualPad::~TVirtualPad() { Detach(); }

void TVirtualPad::SetButton(TPadButton button, bool down) {
    if (FJoystick) SDL_JoystickSetVirtualButton(FJoystick, SdlButton(button), down ? 1 : 0);
}

// Both values must fit -32768 to 32767: the cast would turn 32768 into -32768, one end of the axis
// into the other. SDL applies them at its next joystick update, not inside this call.
void TVirtualPad::SetLeftStick(int x, int y) {
    if (!FJoystick) return;
    SDL_JoystickSetVirtualAxis(FJoystick, SDL_CONTROLLER_AXIS_LEFTX, Sint16(x));
    SDL_JoystickSetVirtualAxis(FJoystick, SDL_CONTROLLER_AXIS_LEFTY, Sint16(y));
}

// The null pointer marks the pad as gone, so the destructor may follow an explicit Detach.
void TVirtualPad::Detach() {
    if (!FJoystick) return;
    SDL_JoystickClose(FJoystick);
    FJoystick = nullptr;
    SDL_JoystickDetachVirtual(FDeviceIndex);
}
