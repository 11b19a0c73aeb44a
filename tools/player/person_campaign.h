#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/game.h"

class TForm1;
class TPerson;

// One whole game played by the person-like player from level 1, as the game plays it: the
// cartridges, points, medals and bonuses carry over from level to level.
struct TCampaignRun {
    int Seed = 0;
    TDifficulty Difficulty = dfNormal;
    int Cleared = 0;   // levels cleared
    int EndLevel = 0;  // the level the run ended on (the last one when it finished)
    bool Finished = false;
    int Frames = 0;
};

// Plays the scenario from level 1; a level not cleared within maxLevelFrames ends the run there.
TCampaignRun PlayCampaign(TForm1& form, TPerson& person, const std::string& scenario, TDifficulty d,
                          int seed, int maxLevelFrames, bool trace);

// Per difficulty: the levels cleared (quartiles), the share that finish and where runs end.
struct TCampaignSummary {
    TDifficulty Difficulty = dfNormal;
    int Runs = 0, Finished = 0;
    double Lower = 0, Median = 0, Upper = 0;  // quartiles of the levels cleared
    std::vector<int> EndedAt;                 // runs that ended on level n at index n - 1
};

// A quartile (q in 0..1) of the values, interpolated between neighbours.
double Quantile(std::vector<int> values, double q);
std::vector<TCampaignSummary> SummariseCampaigns(const std::vector<TCampaignRun>& runs, int levels);
// The campaign table as Markdown: one row per difficulty, then where the runs ended.
std::string CampaignTable(const std::vector<TCampaignSummary>& summaries, int seeds, int levels);
