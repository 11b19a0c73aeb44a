#pragma once
#include <string>

// What the game and the main window need of the window system. The SDL backend implements it;
// tests use a stand-in.
class TWindowHost {
public:
    virtual ~TWindowHost() = default;
    virtual void Close() = 0;                   // ends the message loop
    virtual bool MousePos(int& x, int& y) = 0;  // pointer in drawing-surface pixels
    virtual void ProcessMessages() = 0;         // handles pending window events
    virtual void ShowAboutBox() = 0;            // modal; may wait for the key that chose it
    virtual void OpenUrl(
        const std::string& url) = 0;  // hands a web or mailto address to the desktop
};
