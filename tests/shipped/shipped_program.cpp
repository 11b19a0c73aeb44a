/*
 * Starts the whole program on a headless host from inside the folder that ZOP_GAME_DIR names, then
 * lets a test begin a level and step the form's timer by hand.
 */
#include "shipped_program.h"

#include <cstdlib>

#include "program_start.h"

// Previous is taken before the body changes the working directory, so the destructor can return to
// it.
TShippedProgram::TShippedProgram() : Form(Host, {}), Previous(std::filesystem::current_path()) {
    const char* dir = std::getenv("ZOP_GAME_DIR");
    if (dir) std::filesystem::current_path(dir);
    StartProgram(Host, Form, 1);  // the tests look at the state it reached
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
