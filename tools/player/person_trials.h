#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/game.h"

class TForm1;
class TPerson;

// One level played on its own by the person-like player, from a fresh game started at it.
struct TTrial {
    int Seed = 0;
    TDifficulty Difficulty = dfNormal;
    int Level = 0;
    bool Won = false;
    int Frames = 0;  // until the level was cleared, lost or given up
    int Misses = 0;
    int Shots = 0;
};

// Plays level `level` of the scenario; the game and the person draw their chances from seed.
TTrial PlayTrial(TForm1& form, TPerson& person, const std::string& scenario, TDifficulty d,
                 int level, int seed, int maxFrames, bool trace);

// Per level and difficulty: how the trials went.
struct TLevelSummary {
    int Level = 0;
    std::string Name;     // UTF-8
    bool StepUp = false;  // marked in its level file as a deliberate step up
    int Trials[3] = {}, Wins[3] = {};
    double Misses[3] = {};   // mean per trial
    double Seconds[3] = {};  // median time of the won trials
};

std::vector<TLevelSummary> Summarise(const std::vector<TTrial>& trials,
                                     const std::vector<std::string>& names,
                                     const std::vector<bool>& stepUps);
// The table as Markdown, with what it says about the campaign's rise.
std::string PersonTable(const std::vector<TLevelSummary>& levels, int seeds,
                        const std::vector<TDifficulty>& difficulties, const std::string& command);
// Which levels of a source folder (its list.txt, in play order) are marked as a step up.
std::vector<bool> StepUpMarks(const std::string& sourceFolder);
