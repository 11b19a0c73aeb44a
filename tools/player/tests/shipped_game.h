#pragma once
#include <filesystem>

#include "app/form1.h"
#include "support/headless_game.h"

// The real program in the built game folder ($ZOP_GAME_DIR) on a headless drawing surface,
// with its own pictures and sounds and its graphics built: frames as a player would see them.
class TShippedGame {
public:
    TShippedGame();
    ~TShippedGame();
    TGame& G() { return *Form.Game; }
    // Starts level n of main.lev on a difficulty, from a new game.
    bool StartLevel(int n, TDifficulty difficulty = dfNormal);
    void Frames(int n);

    TMessageRecorder Messages;
    TFakeHost Host;
    TForm1 Form;

private:
    std::filesystem::path Previous;
};
