#include "shipped_program.h"

#include <cstdlib>

#include "platform/random.h"
#include "resources/embedded_media.h"

TShippedProgram::TShippedProgram() : Form(Host, {}), Previous(std::filesystem::current_path()) {
    const char* dir = std::getenv("ZOP_GAME_DIR");
    if (dir) std::filesystem::current_path(dir);
    Host.KeepFrames = false;
    Host.MouseX = Host.MouseY = -100;
    Host.Attach(&Form);
    LoadEmbeddedMedia(Form.DXMainGraphics, Form.DXWaveList);
    Form.FormCreate();
    RandomSeed(1);
    Form.DXDrawInitialize();
    for (int step = 0; step < 1000 && Form.Loading(); ++step) Host.Step();
}

TShippedProgram::~TShippedProgram() { std::filesystem::current_path(Previous); }

bool TShippedProgram::StartLevel(int n, TDifficulty difficulty) {
    G().Difficulty = difficulty;
    if (G().State == gsNone) return false;  // no graphics: no game folder here
    if (!G().NewGame("main.lev") || n < 1 || n > int(G().Levels.size())) return false;
    if (n > 1) G().StartLevel(uint8_t(n));
    return true;
}

void TShippedProgram::Frames(int n) {
    for (int i = 0; i < n; ++i) Form.DXTimerTimer();
}
