#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/game.h"
#include "platform/dxdraw.h"
#include "platform/image_list.h"
#include "platform/wave_list.h"
#include "platform/window_host.h"

// A window stand-in: records what the game asks of the window system.
class TFakeHost : public TWindowHost {
public:
    void Close() override { ++Closes; }
    bool MousePos(int& x, int& y) override {
        x = MouseX;
        y = MouseY;
        return true;
    }
    void ProcessMessages() override { ++MessagePumps; }
    void ShowAboutBox() override { ++AboutBoxes; }
    void OpenUrl(const std::string& url) override { Urls.push_back(url); }

    int Closes = 0, MessagePumps = 0, AboutBoxes = 0;
    int MouseX = 0, MouseY = 0;
    std::vector<std::string> Urls;
};

// Records every message box instead of showing it; restores the previous handler on exit.
class TMessageRecorder {
public:
    TMessageRecorder();
    ~TMessageRecorder();
    std::vector<std::string> Messages;  // cp1251, as shown
};

// A game on a headless drawing surface with a picture list of the right sizes, a sound list
// that counts what it plays, and a seeded random generator.
struct THeadlessGame {
    explicit THeadlessGame(uint32_t seed = 12345);
    ~THeadlessGame();

    TDXDraw Draw;
    TDXImageList Images;
    TDXWaveList Sounds;
    TFakeHost Host;
    std::unique_ptr<TGame> Game;

    TGame& operator*() { return *Game; }
    TGame* operator->() { return Game.get(); }
};

// Writes the back buffer as a PNG into $ZOP_FRAME_DIR when that is set (for looking at frames).
void SaveFrame(const TDXDraw& draw, const std::string& name);

// A temporary folder that becomes the current directory for the test's lifetime.
class TTempDir {
public:
    TTempDir();
    ~TTempDir();
    const std::string& Path() const { return FPath; }
    std::string File(const std::string& name) const { return FPath + "/" + name; }

private:
    std::string FPath;
    std::string FPrevious;
};

// Writes bytes to a file (test fixtures).
void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);
// cp1251 form of a UTF-8 literal, for comparing against game texts.
std::string Cp(const char* utf8);
