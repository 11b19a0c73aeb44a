/*
 * Plays whole games with the simulated player and turns the results into a Markdown report.
 * PlayCampaign drives one game tick by tick: the form's timer advances it, then the player looks
 * at the frame and presses keys, until victory, game over or too long a stay on one level.
 * SummariseCampaigns groups the run records by difficulty, and CampaignTable prints those groups.
 * Game and player get seeds mixed from the run's seed and difficulty.
 */
#include "person_campaign.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "app/form1.h"
#include "common/random.h"
#include "person.h"

namespace {

const char* DifficultyLabel(TDifficulty d) {
    return d == dfChildren ? "children's" : d == dfSuper ? "super" : "normal";
}

// Order counts: Mix(a, b) and Mix(b, a) generally differ. The arithmetic is unsigned, so overflow
// just wraps.
uint32_t Mix(uint32_t a, uint32_t b) {
    uint32_t h = a * 0x85EBCA77u ^ (b + 0x165667B1u + (a << 6) + (a >> 2));
    h ^= h >> 13;
    h *= 0xC2B2AE3Du;
    return h ^ (h >> 16);
}

// A bar of count marks, for the histogram.
std::string Bar(int count) {
    std::string bar;
    for (int i = 0; i < count; ++i) bar += "▮";
    return bar;
}

}  // namespace

TCampaignRun PlayCampaign(TForm1& form, TPerson& person, const std::string& scenario, TDifficulty d,
                          int seed, int maxLevelFrames, bool trace) {
    TCampaignRun run;
    run.Seed = seed;
    run.Difficulty = d;
    TGame& g = *form.Game;
    // Seeding comes before NewGame, so that setting up the game already runs on this run's seed.
    const uint32_t chance = Mix(Mix(uint32_t(seed), 0xCA3Bu), uint32_t(d));
    RandomSeed(chance);
    g.Difficulty = d;
    // A game that does not start leaves Cleared and EndLevel at 0, yet the record still counts as
    // a run in the summary.
    if (!g.NewGame(scenario)) return run;
    person.Trace = trace;
    int level = g.LevelNumber, levelFrames = 0;
    person.NewLevel(d, Mix(chance, uint32_t(level)));
    while (levelFrames < maxLevelFrames) {
        form.DXTimerTimer();
        ++run.Frames;
        // Checked before person.Frame(), so the player has forgotten the old level when it sees
        // the first frame of the new one.
        if (g.State == gsPlaying && g.LevelNumber != level) {
            level = g.LevelNumber;
            levelFrames = 0;
            person.NewLevel(d, Mix(chance, uint32_t(level)));
        }
        if (g.State == gsPlaying) {
            // Only frames in play count towards the limit; run.Frames counts every tick.
            ++levelFrames;
            person.Frame();
        } else if (g.State == gsVictory || g.State == gsGameOver) {
            break;
        }
    }
    run.Finished = g.State == gsVictory;
    run.EndLevel = g.LevelNumber;
    // The level a run fails on is not cleared: ending on level 7 gives 6, winning on level 7 gives
    // 7.
    run.Cleared = run.Finished ? int(g.LevelNumber) : int(g.LevelNumber) - 1;
    if (trace)
        std::fprintf(stderr, "campaign seed %d on %s: cleared %d, ended on level %d\n", seed,
                     DifficultyLabel(d), run.Cleared, run.EndLevel);
    return run;
}

// Sorts its own copy. For 2, 4, 6, 8 and q = 0.25 the position is 0.75, giving 2 + 0.75 * 2 = 3.5.
// At q = 1 both neighbours are the last value.
double Quantile(std::vector<int> values, double q) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const double at = q * double(values.size() - 1);
    const size_t below = size_t(std::floor(at));
    const size_t above = std::min(values.size() - 1, below + 1);
    return values[below] + (at - double(below)) * (values[above] - values[below]);
}

std::vector<TCampaignSummary> SummariseCampaigns(const std::vector<TCampaignRun>& runs,
                                                 int levels) {
    std::vector<TCampaignSummary> all;
    // This order becomes the order of the table's rows and columns; a difficulty without runs is
    // dropped.
    for (TDifficulty d : {dfNormal, dfChildren, dfSuper}) {
        TCampaignSummary s;
        s.Difficulty = d;
        // At least one slot, so the clamp below has a valid range.
        s.EndedAt.assign(size_t(std::max(levels, 1)), 0);
        std::vector<int> cleared;
        for (const TCampaignRun& r : runs) {
            if (r.Difficulty != d) continue;
            ++s.Runs;
            s.Finished += r.Finished;
            cleared.push_back(r.Cleared);
            // EndLevel 0 is counted under level 1, and one beyond the table under its last level.
            const int at = std::clamp(r.EndLevel, 1, int(s.EndedAt.size()));
            if (!r.Finished) ++s.EndedAt[size_t(at - 1)];
        }
        if (s.Runs == 0) continue;
        s.Lower = Quantile(cleared, 0.25);
        s.Median = Quantile(cleared, 0.5);
        s.Upper = Quantile(cleared, 0.75);
        all.push_back(s);
    }
    return all;
}

// Levels must not exceed the count given to SummariseCampaigns, since EndedAt is indexed up to it.
std::string CampaignTable(const std::vector<TCampaignSummary>& summaries, int seeds, int levels) {
    std::string out;
    char line[512];
    out += "\n## Whole games\n\n";
    // The three minutes are fixed text, while the real limit is PlayCampaign's maxLevelFrames:
    // change them together.
    std::snprintf(line, sizeof line,
                  "Each of %d seeds plays a whole game from level 1, as the game plays it: the "
                  "cartridges, points, medals and bonuses carry over from level to level. A run "
                  "ends when the cartridges are gone, when the last level is cleared, or on a "
                  "level not cleared within three minutes. *Cleared* gives the quartiles of the "
                  "levels cleared (lower, median, upper).\n\n",
                  seeds);
    out += line;
    out += "| Difficulty | Runs | Cleared (lower / median / upper) | Finished |\n";
    out += "|---|---:|---:|---:|\n";
    for (const TCampaignSummary& s : summaries) {
        // Adding half the runs rounds the percentage to nearest: 2 of 3 gives 201 / 3 = 67.
        std::snprintf(line, sizeof line, "| %s | %d | %g / %g / %g | %d %% |\n",
                      DifficultyLabel(s.Difficulty), s.Runs, s.Lower, s.Median, s.Upper,
                      s.Runs > 0 ? (100 * s.Finished + s.Runs / 2) / s.Runs : 0);
        out += line;
    }
    out +=
        "\nWhere the runs that did not finish ended (runs per level; levels where none ended "
        "are left out):\n\n";
    out += "| Level |";
    for (const TCampaignSummary& s : summaries) {
        std::snprintf(line, sizeof line, " %s |", DifficultyLabel(s.Difficulty));
        out += line;
    }
    out += "\n|---:|";
    for (size_t i = 0; i < summaries.size(); ++i) out += "---:|";
    out += "\n";
    for (int n = 1; n <= levels; ++n) {
        bool any = false;
        for (const TCampaignSummary& s : summaries) any = any || s.EndedAt[size_t(n - 1)] > 0;
        if (!any) continue;
        std::snprintf(line, sizeof line, "| %d |", n);
        out += line;
        for (const TCampaignSummary& s : summaries) {
            const int count = s.EndedAt[size_t(n - 1)];
            out += count > 0 ? " " + std::to_string(count) + " " + Bar(count) + " |" : " |";
        }
        out += "\n";
    }
    return out;
}
