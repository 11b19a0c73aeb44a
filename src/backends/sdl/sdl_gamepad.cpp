// Game controllers: opened as they come, closed as they go, their buttons and left stick sent
// to the game as the keyboard presses they stand for.
#include <SDL.h>

#include "backends/sdl/sdl_host.h"

namespace {

TPadButton PadButtonOf(uint8_t button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return pbA;
        case SDL_CONTROLLER_BUTTON_B:
            return pbB;
        case SDL_CONTROLLER_BUTTON_START:
            return pbStart;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return pbUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return pbDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return pbLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return pbRight;
        default:
            return pbOther;
    }
}

}  // namespace

void TSdlHost::OpenPad(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    int32_t id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (id < 0 || FPads.count(id)) return;  // already open (found at start-up, then announced)
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller) FPads[id].Controller = controller;
}

void TSdlHost::ClosePad(int32_t instanceId) {
    auto it = FPads.find(instanceId);
    if (it == FPads.end()) return;
    SDL_GameControllerClose(it->second.Controller);
    FPads.erase(it);
}

void TSdlHost::PadButton(int32_t instanceId, uint8_t button) {
    if (!FPads.count(instanceId)) return;
    if (auto key = PadButtonKey(PadButtonOf(button))) SendKey(*key);
}

void TSdlHost::PadAxis(int32_t instanceId, uint8_t axis, int value) {
    auto it = FPads.find(instanceId);
    if (it == FPads.end()) return;
    TLeftStick& stick = it->second.Stick;
    std::optional<TPadKey> key;
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) key = stick.X.Move(value);
    if (axis == SDL_CONTROLLER_AXIS_LEFTY) key = stick.Y.Move(value);
    if (key) SendKey(*key);
}

// The same path as a key on the keyboard: key-down, then the character it types, if any.
void TSdlHost::SendKey(const TPadKey& key) { Events.Key(key.VirtualKey, false); }
