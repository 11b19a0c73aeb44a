#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/form1.h"
#include "predictor.h"

// One level as the player played it.
struct TLevelReport {
    int Level = 0;
    int Frames = 0;
    int Shots = 0;
    int Misses = 0;
    bool Cleared = false;
};

struct TGameReport {
    std::string Scenario;
    TDifficulty Difficulty = dfNormal;
    std::vector<TLevelReport> Levels;
    bool Won = false;
    int LevelsInScenario = 0;
};

// Plays like a person: it looks at the game between frames and presses keys through the main
// window's own key handlers, never touching the game's fields.
class TPlayer {
public:
    explicit TPlayer(TForm1& form) : Form(form) {}

    // Plays one whole game of the scenario on the difficulty, from the menu back to the menu.
    // Gives up after maxFrames.
    TGameReport PlayGame(const std::string& scenario, TDifficulty difficulty, int maxFrames);
    uint64_t FramesPlayed() const { return Frames; }
    bool Trace = false;  // prints every aim and shot to standard error

private:
    void Frame();
    bool ReachMenuItem(int slot);
    void SetUpInMenu(const std::string& scenario, TDifficulty difficulty);
    void ActPlaying();
    void LaunchSight();
    void HoldSpeeds();
    void Press(uint16_t key) { Form.FormKeyDown(key); }
    void Type(uint8_t ch) { Form.FormKeyPress(ch); }
    TGame& G() { return *Form.Game; }

    TForm1& Form;
    uint64_t Frames = 0;
    TAim Aim;
    int WaitLeft = 0;
    int Flown = 0;
    int Idle = 0;
    int SearchIn = 0;  // frames until the next search for an aim
};
