#pragma once
#include <cstdint>

#include "platform/gamepad.h"

// Input made up inside the program, for checking the SDL backend without a person at the
// keyboard: events are put into SDL's queue as the devices would deliver them.

// A key press; keyName as SDL names keys ("F11", "Return", "Space", "Left").
void PushKeyDown(const char* keyName, bool alt = false, bool repeat = false);
// The key let go again.
void PushKeyUp(const char* keyName);
// A left-button press at window point (x, y) of the window.
void PushMouseDown(struct SDL_Window* window, int x, int y);
// The window's size in points, set as a desktop would (also for a fixed-size window).
void SetWindowSizeForTest(struct SDL_Window* window, int w, int h);

// A game controller that exists only in this process; SDL announces it like a plugged-in one.
class TVirtualPad {
public:
    TVirtualPad();
    ~TVirtualPad();
    bool Attached() const { return FJoystick != nullptr; }

    void SetButton(TPadButton button, bool down);
    void SetLeftStick(int x, int y);
    void Detach();

private:
    struct _SDL_Joystick* FJoystick = nullptr;
    int FDeviceIndex = -1;
};
