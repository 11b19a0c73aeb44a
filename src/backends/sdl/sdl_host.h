#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/dxdraw.h"
#include "platform/files.h"
#include "platform/gamepad.h"
#include "platform/host.h"
#include "platform/scaling.h"

class TForm1;

// The real window: a fixed-size client area showing the back buffer (or the whole screen, with
// the field scaled to fit), keyboard, mouse and game controllers turned into the game's events,
// message boxes and the about box as dialogs of their own, and the loop that drives the game.
class TSdlHost : public THost {
public:
    TSdlHost();
    ~TSdlHost() override;

    // Creates the window, hidden until Show; false (with a line on stderr) if SDL cannot.
    bool Create(const char* title, int width, int height);
    void Show();
    TWindowEvents Events;

    // Runs until Close: waits for events or the next tick, never spinning.
    void Run(TForm1& form);
    // Handles pending window events.
    void ProcessMessages();
    bool Closing() const { return FClosing; }

    // F11 and Alt+Enter: the whole screen of the window's display, or back to the window.
    void ToggleFullscreen();
    bool Fullscreen() const;

    // The player asks to close the window (its close button, the desktop's quit): the window
    // closes unless Events.CloseRequest says the game asks first.
    void RequestClose();
    void Close() override { FClosing = true; }
    bool MousePos(int& x, int& y) override;
    void Present(const TDirectDrawSurface& backBuffer) override;
    // A message box is modal: it returns once the player has closed it.
    void ShowMessage(const std::string& cp1251Text, std::function<void()> closed) override;
    // The about box opens once the key that chose it is let go, then is modal.
    void ShowAboutBox(const TDIB& logo, const TDIB& portrait,
                      std::function<void()> closed) override;
    void OpenUrl(const std::string& url) override;
    std::unique_ptr<TTextRenderer> CreateTextRenderer(int pixelHeight) override;
    std::unique_ptr<TAudioBackend> OpenAudio() override;
    TFiles& Files() override { return FFiles; }
    bool HasWorkerThreads() const override { return true; }
    void ReleaseThreadResources() override;

    // The window the about box is shown in, modal (tests put a stand-in here).
    std::function<void(const TDIB* logo, const TDIB* portrait)> AboutBoxWindow;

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
    void HandleMouseDown(uint8_t button, int x, int y);
    void HandlePointer(bool released, int x, int y);
    void EndDrag();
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
    // The button that went down on the field and is still down (0: none), and where the
    // pointer is on the field meanwhile: the press's moves and release go to the game.
    uint8_t FDragButton = 0;
    int FDragX = 0, FDragY = 0;
    // Return, Enter and Space keys held down in the game's window, and an about box that
    // waits for them to be let go.
    std::set<int32_t> FActivationKeysDown;
    struct TAboutRequest {
        const TDIB* Logo = nullptr;
        const TDIB* Portrait = nullptr;
        std::function<void()> Closed;
    };
    std::unique_ptr<TAboutRequest> FAboutPending;
    TFiles FFiles;  // the disk
};

// The SDL devices: texts in a TrueType font (the game folder's zop.ttf, else the system's DejaVu
// Sans; a stand-in that draws nothing when neither opens), in its bold style when asked, and
// sounds through SDL_mixer (nullptr when no audio device can be opened, after one line on
// standard error saying whether there is none or it is busy).
std::unique_ptr<TTextRenderer> CreateTtfTextRenderer(int pixelHeight, bool bold = false);
std::unique_ptr<TAudioBackend> OpenMixerBackend();
