#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/dxdraw.h"
#include "platform/gamepad.h"
#include "platform/scaling.h"
#include "platform/timer.h"
#include "platform/window_host.h"

// Where the SDL window sends the game's input events.
struct TWindowEvents {
    // repeat is set for the keyboard's auto-repeat of a held key.
    std::function<void(uint16_t virtualKey, bool repeat)> KeyDown;
    std::function<void(uint8_t cp1251Char, bool repeat)> KeyPress;
    std::function<void(int x, int y)> MouseDown;
};

// The real window: a fixed-size client area showing the back buffer (or the whole screen, with
// the field scaled to fit), keyboard, mouse and game controllers turned into the game's events,
// message boxes as dialogs, and the loop that drives the frame timer.
class TSdlHost : public TWindowHost, public TPresenter {
public:
    TSdlHost();
    ~TSdlHost() override;

    // Creates the window, hidden until Show; false (with a line on stderr) if SDL cannot.
    bool Create(const char* title, int width, int height);
    void Show();
    TWindowEvents Events;

    // Runs until Close: waits for events or the next tick, never spinning.
    void Run(TDXTimer& timer);
    bool Closing() const { return FClosing; }

    // F11 and Alt+Enter: the whole screen of the window's display, or back to the window.
    void ToggleFullscreen();
    bool Fullscreen() const;

    void Close() override { FClosing = true; }
    bool MousePos(int& x, int& y) override;
    void ProcessMessages() override;
    void ShowAboutBox() override;
    void OpenUrl(const std::string& url) override;
    void Present(const TDirectDrawSurface& backBuffer) override;

    // Shows an about box through this callback (set by the screens that draw it).
    std::function<void(TSdlHost&)> AboutBox;
    struct SDL_Window* Window() const {
        return FWindow;
    }

private:
    struct TPad {
        struct _SDL_GameController* Controller = nullptr;
        TLeftStick Stick;
    };

    bool CreateRenderer(int width, int height);
    void HandleEvent(const union SDL_Event& e);
    void HandleKeyDown(const struct SDL_KeyboardEvent& key);
    void HandleKeyUp(const struct SDL_KeyboardEvent& key);
    void OpenAboutBox();
    void HandleMouseDown(int x, int y);
    void OpenPad(int deviceIndex);
    void ClosePad(int32_t instanceId);
    void PadButton(int32_t instanceId, uint8_t button);
    void PadAxis(int32_t instanceId, uint8_t axis, int value);
    void SendKey(const TPadKey& key);
    TFieldMapping FieldMapping() const;
    bool Active() const;

    struct SDL_Window* FWindow = nullptr;
    struct SDL_Renderer* FRenderer = nullptr;
    struct SDL_Texture* FTexture = nullptr;
    int FFieldW = 0, FFieldH = 0;
    std::map<int32_t, TPad> FPads;  // open controllers by joystick instance id
    bool FClosing = false;
    bool FFocused = false;
    // Return, Enter and Space keys held down in the game's window, and an about box that
    // waits for them to be let go.
    std::set<int32_t> FActivationKeysDown;
    bool FAboutPending = false;
};

// Installs the message handler that shows messages as SDL dialogs over the given window.
void InstallSdlMessageBoxes(struct SDL_Window* parent);
