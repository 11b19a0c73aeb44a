/*
 * Plays single levels with a simulated person and reports the results as Markdown. PlayTrial runs
 * the game frame by frame and returns one result; Summarise gathers such results by level and
 * difficulty, and PersonTable prints the summaries with a verdict on how the win rate falls.
 * StepUpMarks reads from the level files the flags that Summarise takes as stepUps. Levels count
 * from 1 throughout, while the lists of names and marks start at 0, hence the many n - 1.
 */
#include "person_trials.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "app/form1.h"
#include "common/random.h"
#include "person.h"

namespace {

// Turns frame counts into seconds: 400 frames are 10 s.
constexpr double kFramesPerSecond = 40;
constexpr int kFirstTaught = 5;  // the first levels are won nearly always
constexpr int kTaughtWinPercent = 90;
constexpr int kLargestFall = 25;  // points of win rate from one level to the next

const char* DifficultyLabel(TDifficulty d) {
    return d == dfChildren ? "children's" : d == dfSuper ? "super" : "normal";
}

// Stirs two numbers into one seed. The arguments are treated differently, so their order matters,
// and the unsigned arithmetic wraps by design.
uint32_t Mix(uint32_t a, uint32_t b) {
    uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u + (a << 6) + (a >> 2));
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    return h ^ (h >> 12);
}

// Rounds to the nearest whole: 2 wins of 3 give (200 + 1) / 3 = 67. No trials give 0 instead of a
// division by zero.
int Percent(int wins, int trials) { return trials > 0 ? (100 * wins + trials / 2) / trials : 0; }

}  // namespace

TTrial PlayTrial(TForm1& form, TPerson& person, const std::string& scenario, TDifficulty d,
                 int level, int seed, int maxFrames, bool trace) {
    TTrial t;
    t.Seed = seed;
    t.Difficulty = d;
    t.Level = level;
    TGame& g = *form.Game;
    // Seed, level and difficulty all go in, so the same three repeat the same seed. It is set
    // before NewGame so that chances drawn during the setup depend on it too.
    const uint32_t chance = Mix(Mix(uint32_t(seed), uint32_t(level)), uint32_t(d));
    RandomSeed(chance);
    g.Difficulty = d;
    // The level can be checked only after NewGame, against the levels the game then holds. A
    // failure here returns a trial with no frames and Won false, which Summarise counts as lost if
    // its level is 1 or more.
    if (!g.NewGame(scenario) || level < 1 || level > int(g.Levels.size())) return t;
    if (level > 1) g.StartLevel(uint8_t(level));
    person.Trace = trace;
    // A further mix gives the person a seed derived from the game's but not simply the same
    // number.
    person.NewLevel(d, Mix(chance, 1));
    // The game steps first, then the person acts on the result. The step that ends the level is
    // counted, but the person gets no turn after it. Running out of maxFrames leaves Won false.
    for (t.Frames = 0; t.Frames < maxFrames;) {
        form.DXTimerTimer();
        ++t.Frames;
        if (g.State == gsPlaying) {
            person.Frame();
        } else {
            // Clearing a level may end in gsVictory instead of gsLevelCleared, so both count as
            // won.
            t.Won = g.State == gsLevelCleared || g.State == gsVictory;
            break;
        }
    }
    t.Misses = g.Misses;
    t.Shots = g.Misses + g.TargetsHit;
    if (trace)
        std::fprintf(stderr, "level %d seed %d on %s: %s after %d frames, %d misses\n", level, seed,
                     DifficultyLabel(d), t.Won ? "won" : "lost", t.Frames, t.Misses);
    return t;
}

std::vector<TLevelSummary> Summarise(const std::vector<TTrial>& trials,
                                     const std::vector<std::string>& names,
                                     const std::vector<bool>& stepUps) {
    int levels = 0;
    for (const TTrial& t : trials) levels = std::max(levels, t.Level);
    std::vector<TLevelSummary> all = std::vector<TLevelSummary>(size_t(levels));
    // One flat list with three slots per level: level 2 on difficulty 1 is at 1 * 3 + 1 = 4.
    std::vector<std::vector<int>> wonFrames(size_t(levels) * 3);
    for (int n = 1; n <= levels; ++n) {
        all[size_t(n - 1)].Level = n;
        // Names and marks may be shorter than the list of levels; the rest keep their defaults.
        if (size_t(n) <= names.size()) all[size_t(n - 1)].Name = names[size_t(n - 1)];
        if (size_t(n) <= stepUps.size()) all[size_t(n - 1)].StepUp = stepUps[size_t(n - 1)];
    }
    for (const TTrial& t : trials) {
        if (t.Level < 1) continue;
        TLevelSummary& s = all[size_t(t.Level - 1)];
        // Difficulty values above 2 share the last slot, which keeps the index within the three.
        const int d = std::min<int>(t.Difficulty, 2);
        ++s.Trials[d];
        s.Wins[d] += t.Won;
        // A sum for now; it becomes the mean once all trials are in.
        s.Misses[d] += t.Misses;
        if (t.Won) wonFrames[size_t(t.Level - 1) * 3 + size_t(d)].push_back(t.Frames);
    }
    all.erase(std::remove_if(all.begin(), all.end(),
                             [](const TLevelSummary& s) {
                                 return s.Trials[0] + s.Trials[1] + s.Trials[2] == 0;
                             }),
              all.end());
    for (TLevelSummary& s : all)
        for (int d = 0; d < 3; ++d) {
            if (s.Trials[d] > 0) s.Misses[d] /= s.Trials[d];
            // Found by level number, not by position: the erase above may have closed gaps in all,
            // while wonFrames keeps its full layout.
            std::vector<int>& f = wonFrames[size_t(s.Level - 1) * 3 + size_t(d)];
            if (f.empty()) continue;
            std::sort(f.begin(), f.end());
            // An even count takes the mean of the middle two: 400 and 480 frames give 440, or 11
            // s. Without a win Seconds stays 0, and the table shows 0.0 s.
            const double median =
                f.size() % 2 ? f[f.size() / 2] : (f[f.size() / 2 - 1] + f[f.size() / 2]) / 2.0;
            s.Seconds[d] = median / kFramesPerSecond;
        }
    return all;
}

std::string PersonTable(const std::vector<TLevelSummary>& levels, int seeds,
                        const std::vector<TDifficulty>& difficulties, const std::string& command) {
    std::string out;
    char line[512];
    auto add = [&](const char* text) { out += text; };
    add("# The campaign as a person-like player plays it\n\n");
    // The three minutes are fixed text; the real limit is the maxFrames given to PlayTrial. At 40
    // frames a second they are 7200 frames.
    std::snprintf(line, sizeof line,
                  "Made by `%s`. Each level of `main.lev` is played on its own, from a new game "
                  "started at that level, once for each of %d seeds; a level not cleared within "
                  "three minutes counts as lost.\n\n",
                  command.c_str(), seeds);
    add(line);
    add("The player sees only the drawn frames, judges speeds from the last frames it saw, acts "
        "200 to 300 ms after it sees, presses at most five keys a second and aims with some "
        "error (`zop-player --person`). *Won* counts the seeds in which it cleared the level, "
        "*misses* is the mean number of shots that hit nothing, *time* the median time of the "
        "won plays. Levels marked ▲ are a deliberate step up.\n\n");
    // The heading, the rule below it and each row must agree on two columns plus three per
    // difficulty, or the Markdown table breaks.
    add("| Level | Name |");
    for (TDifficulty d : difficulties) {
        std::snprintf(line, sizeof line, " Won (%s) | Misses | Time |", DifficultyLabel(d));
        add(line);
    }
    add("\n|---:|---|");
    for (size_t i = 0; i < difficulties.size(); ++i) add("---:|---:|---:|");
    add("\n");
    for (const TLevelSummary& s : levels) {
        std::snprintf(line, sizeof line, "| %d%s | %s |", s.Level, s.StepUp ? " ▲" : "",
                      s.Name.c_str());
        add(line);
        for (TDifficulty d : difficulties) {
            std::snprintf(line, sizeof line, " %d %% | %.1f | %.1f s |",
                          Percent(s.Wins[d], s.Trials[d]), s.Misses[d], s.Seconds[d]);
            add(line);
        }
        add("\n");
    }
    // What the table says about the rise, on the first difficulty shown.
    if (difficulties.empty() || levels.empty()) return out;
    const TDifficulty d = difficulties.front();
    // The starting values are what gets reported if nothing counts: 100 when no listed level is
    // among the first five, and 0 when the rate never falls.
    int lowestTaught = 100, steps = 0, largest = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        const int rate = Percent(levels[i].Wins[d], levels[i].Trials[d]);
        if (levels[i].Level <= kFirstTaught) lowestTaught = std::min(lowestTaught, rate);
        steps += levels[i].StepUp;
        // A marked level's own fall is skipped, but it is still the base for the next. Rates of
        // 95, 60 (marked) and 50 give a largest fall of 10, not 35. The level before is the
        // previous one listed, which may not be the previous number.
        if (i > 0 && !levels[i].StepUp)
            largest =
                std::max(largest, Percent(levels[i - 1].Wins[d], levels[i - 1].Trials[d]) - rate);
    }
    std::snprintf(line, sizeof line, "\nOn %s difficulty:\n\n", DifficultyLabel(d));
    add(line);
    std::snprintf(line, sizeof line,
                  "- the first %d levels are each won in at least %d %% of the seeds: %s (the "
                  "lowest is %d %%);\n",
                  kFirstTaught, kTaughtWinPercent, lowestTaught >= kTaughtWinPercent ? "yes" : "no",
                  lowestTaught);
    add(line);
    std::snprintf(line, sizeof line,
                  "- the largest fall of the win rate from one level to the next, not counting "
                  "the levels marked ▲, is %d points (at most %d allowed);\n",
                  largest, kLargestFall);
    add(line);
    std::snprintf(line, sizeof line, "- %d of %zu levels are marked ▲ (at most one in ten).\n",
                  steps, levels.size());
    add(line);
    return out;
}

std::vector<bool> StepUpMarks(const std::string& folder) {
    std::vector<bool> marks;
    std::ifstream list(folder + "/list.txt");
    for (std::string name; std::getline(list, name);) {
        // Lists with Windows line endings leave a '\r' on each name, which would spoil the path; a
        // line holding nothing else then counts as blank.
        if (!name.empty() && name.back() == '\r') name.pop_back();
        if (name.empty()) continue;
        std::ifstream level(folder + "/" + name);
        // Lines with an '=' are passed over, so the phrase in a setting's value does not mark the
        // level. It must stand on one line in exactly this spelling.
        bool marked = false;
        for (std::string text; std::getline(level, text);)
            marked = marked || (text.find('=') == std::string::npos &&
                                text.find("deliberate step up") != std::string::npos);
        // Each listed name adds one entry, even if its file cannot be opened, so that the marks
        // stay in step with the level numbers.
        marks.push_back(marked);
    }
    return marks;
}
