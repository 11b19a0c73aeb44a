#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <vector>

// What the desktop's own dialogs (the message box, the about box) share: a small window of
// their own, modal over the game's, with the pointer shown; the loop that runs them; the keys
// that close them; their font.

// The game folder's own font first, the system's DejaVu Sans otherwise; nullptr without both.
TTF_Font* OpenDialogFont(int pixelSize);

class TSdlDialog {
public:
    explicit TSdlDialog(SDL_Window* parent) : FParent(parent) {}
    virtual ~TSdlDialog();
    TSdlDialog(const TSdlDialog&) = delete;
    TSdlDialog& operator=(const TSdlDialog&) = delete;

    // Runs the dialog until it is done or the program is asked to end. It polls: a window
    // waited on in SDL becomes the target of wake-up messages sent over a second X connection,
    // which can reach the server after the window is gone, and X ends the program for a message
    // to a window that no longer exists.
    void Run();

protected:
    // Starts SDL_ttf unless it runs already (it is ended with the dialog); false if it cannot.
    bool StartFonts();
    // The dialog's window at (x, y), w x h, modal over the game's, with a software renderer, the
    // game's icon, the pointer shown and the keyboard's focus.
    bool OpenWindow(const std::string& titleUtf8, int x, int y, int w, int h);
    // Destroys the window; the destructor does it too.
    void CloseWindow();
    // Hands an event back to the game: it is queued again once the dialog is gone.
    void HandBack(const SDL_Event& e) { FHandedBack.push_back(e); }

    // Every event but the program's end request, the keyboard's and the dialog window's own
    // window events, which Run handles.
    virtual void Handle(const SDL_Event& e) = 0;
    virtual void Paint() = 0;

    SDL_Window* FParent;
    SDL_Window* FWindow = nullptr;
    SDL_Renderer* FRenderer = nullptr;
    Uint32 FWindowId = 0;
    bool FDone = false;
    bool FDirty = true;  // painted anew on the next pass

private:
    // The dialog is modal: every key is its own. Return, Esc and Space close it when they are
    // let go after a press in it, as a desktop dialog does: their auto-repeat does nothing, and
    // no key is still down when the game's window gets the keyboard back (SDL forgets keys held
    // across that change). False for an event that is not the keyboard's.
    bool TakeKey(const SDL_Event& e);
    // The dialog window's close button ends it and an exposure repaints it; false for any
    // event that is not a window event of the dialog's window.
    bool TakeOwnWindowEvent(const SDL_Event& e);

    bool FStartedTtf = false;
    bool FOpened = false;
    bool FCursorChanged = false;
    int FCursorWasShown = SDL_ENABLE;
    SDL_Keycode FClosingKey = 0;  // a closing key pressed in the dialog, closing it when let go
    std::vector<SDL_Event> FHandedBack;
};
