#pragma once
#include <filesystem>

#include "app/form1.h"
#include "backends/headless/headless_host.h"

// The real program in the built game folder ($ZOP_GAME_DIR) on the headless backend, with its
// own pictures and sounds and its graphics built: frames as a player would see them.
class TShippedProgram {
public:
    TShippedProgram();
    ~TShippedProgram();
    TGame& G() { return *Form.Game; }
    // Starts level n of main.lev on a difficulty, from a new game.
    bool StartLevel(int n, TDifficulty difficulty = dfNormal);
    void Frames(int n);

    THeadlessHost Host;
    TForm1 Form;

private:
    std::filesystem::path Previous;
};
