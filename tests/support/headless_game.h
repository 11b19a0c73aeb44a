#pragma once
#include <memory>
#include <string>
#include <vector>

#include "backends/headless/headless_host.h"
#include "game/game.h"
#include "platform/dialogs.h"
#include "platform/dxdraw.h"
#include "platform/image_list.h"
#include "platform/wave_list.h"

// A game on the headless backend without a main window: a drawing surface with the default
// font, a picture list of the right sizes, a sound list that counts what it plays, dialogs the
// host records (and answers at once), and a seeded random generator.
struct THeadlessGame {
    explicit THeadlessGame(uint32_t seed = 12345);
    ~THeadlessGame();

    THeadlessHost Host;
    TDialogs Dialogs{&Host};
    TDXDraw Draw;
    TDXImageList Images;
    TDXWaveList Sounds;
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
