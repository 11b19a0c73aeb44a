#pragma once
#include <cstdint>

#include "platform/gamepad.h"

// Input made up inside the program, for checking the SDL backend without a person at the
// keyboard: events are put into SDL's queue as the devices would deliver them.

// A key press; keyName as SDL names keys ("F11", "Return", "Space", "Left").
void PushKeyDown(const char* keyName, bool alt = false, bool repeat = false);
// A key pressed with Ctrl held.
void PushCtrlKeyDown(const char* keyName);
// The key let go again.
void PushKeyUp(const char* keyName);
// A left-button press at window point (x, y) of the window.
void PushMouseDown(struct SDL_Window* window, int x, int y);
// The pointer moved to window point (x, y), with the left button held or not.
void PushMouseMove(struct SDL_Window* window, int x, int y, bool leftHeld);
// The left button let go at window point (x, y).
void PushMouseUp(struct SDL_Window* window, int x, int y);
// The window's close button, and the desktop's request to quit the program.
void PushWindowClose(struct SDL_Window* window);
void PushQuit();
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
