// The headless player: plays every level of the shipped scenarios through the game's own key
// handlers, one frame at a time, and reports what it needed. Run it in a game folder.
#include <malloc.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "app/form1.h"
#include "backends/headless/headless_host.h"
#include "common/address_sanitizer.h"
#include "person_main.h"
#include "platform/files.h"
#include "player.h"
#include "program_start.h"
#include "replay_main.h"

namespace {

std::vector<std::string> ScenarioFiles(TFiles& files) {
    std::vector<std::string> names = files.List(".lev");
    std::sort(names.begin(), names.end());
    return names;
}

const char* DifficultyName(TDifficulty d) {
    return d == dfChildren ? "children" : d == dfSuper ? "super" : "normal";
}

// Resident memory after the allocator has handed its free pages back, so that the figure
// follows what the game holds rather than how the heap happens to be laid out.
long ResidentKilobytes() {
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * 4;
}

void PrintReport(const TGameReport& r) {
    std::printf("%s on %s: %s (%zu of %d levels)\n", r.Scenario.c_str(),
                DifficultyName(r.Difficulty), r.Won ? "won" : "lost", r.Levels.size(),
                r.LevelsInScenario);
    for (const TLevelReport& l : r.Levels)
        std::printf("  level %3d  frames %5d  shots %3d  misses %3d  %s\n", l.Level, l.Frames,
                    l.Shots, l.Misses, l.Cleared ? "cleared" : "not cleared");
}

struct TOptions {
    uint32_t Seed = 1;
    long SoakFrames = 0;
    bool Trace = false;
    bool Help = false;
    std::vector<TDifficulty> Required{dfNormal, dfChildren, dfSuper};
    std::vector<TDifficulty> Tried;
};

const char* const kUsage =
    "usage: zop-player [--seed N] [--trace]\n"
    "       zop-player [--seed N] --soak FRAMES\n"
    "       zop-player --person [OPTIONS]   (play as a person would; its options: see README)\n"
    "       zop-player --replay FILE [--check | --update]   (recorded games: see README)\n"
    "Run in a game folder. Plays every level of every scenario (*.lev) there on every\n"
    "difficulty and reports frames and shots per level; it fails when a scenario is not won\n"
    "on some difficulty. Records tables and certificates are written there.\n"
    "  --seed N       seed of the random generator (default 1)\n"
    "  --trace        print every aim and shot\n"
    "  --soak FRAMES  play games until FRAMES frames have passed and report resident memory\n"
    "  --help         print this and end\n";

// A whole decimal number from min to max, nothing else.
bool ParseNumber(const char* text, unsigned long long min, unsigned long long max,
                 unsigned long long& value) {
    if (*text < '0' || *text > '9') return false;
    errno = 0;
    char* end = nullptr;
    value = std::strtoull(text, &end, 10);
    return errno == 0 && *end == '\0' && value >= min && value <= max;
}

// Reads the command line into o; false, with the reason in error, for anything it does not
// know, so that a mistyped option never starts a run that writes files.
bool ParseOptions(int argc, char** argv, TOptions& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        unsigned long long n = 0;
        if (a == "--help" || a == "-h") {
            o.Help = true;
        } else if (a == "--trace") {
            o.Trace = true;
        } else if (a == "--seed" || a == "--soak") {
            const unsigned long long min = a == "--soak" ? 1 : 0;
            const unsigned long long max = a == "--soak" ? LONG_MAX : UINT32_MAX;
            if (i + 1 >= argc || !ParseNumber(argv[i + 1], min, max, n)) {
                error = a + " needs a whole number" + (a == "--soak" ? " above 0" : "");
                return false;
            }
            ++i;
            if (a == "--seed") o.Seed = uint32_t(n);
            if (a == "--soak") o.SoakFrames = long(n);
        } else {
            error = "unknown option " + a;
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (IsPersonMode(argc, argv)) return RunPersonMode(argc, argv);
    if (IsReplayMode(argc, argv)) return RunReplayMode(argc, argv);
    TOptions options;
    std::string error;
    if (!ParseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "zop-player: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    if (options.Help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    THeadlessHost host;
    TForm1 form(host, {});
    if (!StartProgram(host, form, options.Seed)) {
        std::fprintf(stderr, "zop-player: the game did not reach its menu\n");
        return 1;
    }
    TPlayer player(form);
    player.Trace = options.Trace;
    const std::vector<std::string> scenarios = ScenarioFiles(host.Files());
    if (scenarios.empty()) {
        std::fprintf(stderr, "zop-player: no scenario (*.lev) in this folder\n");
        return 1;
    }

    if (options.SoakFrames > 0) {
        long firstGameKb = 0;
        int games = 0;
        for (size_t k = 0; long(player.FramesPlayed()) < options.SoakFrames; ++k) {
            const TDifficulty d = TDifficulty(k % 3);
            TGameReport r = player.PlayGame(scenarios[(k / 3) % scenarios.size()], d, 200000);
            ++games;
            if (games == 1) firstGameKb = ResidentKilobytes();
            std::printf("game %d: %s on %s, %s, %llu frames so far, %ld KiB resident\n", games,
                        r.Scenario.c_str(), DifficultyName(r.Difficulty), r.Won ? "won" : "lost",
                        (unsigned long long)player.FramesPlayed(), ResidentKilobytes());
            std::fflush(stdout);
            if (r.Levels.empty()) {
                std::fprintf(stderr, "zop-player: a game did not start\n");
                return 1;
            }
        }
        const long endKb = ResidentKilobytes();
        std::printf(
            "soak: %d games, %llu frames, resident memory %ld KiB after the first game, "
            "%ld KiB at the end\n",
            games, (unsigned long long)player.FramesPlayed(), firstGameKb, endKb);
#if ZOP_ADDRESS_SANITIZER
        // AddressSanitizer keeps freed blocks in quarantine, so resident memory grows to its
        // size: here the soak proves the absence of errors, the plain build proves flat memory.
        return 0;
#else
        return endKb - firstGameKb > 4096 ? 1 : 0;
#endif
    }

    bool allWon = true;
    for (const std::string& scenario : scenarios) {
        for (TDifficulty d : options.Required) {
            TGameReport r = player.PlayGame(scenario, d, 400000);
            PrintReport(r);
            allWon = allWon && r.Won;
        }
        for (TDifficulty d : options.Tried) PrintReport(player.PlayGame(scenario, d, 400000));
    }
    std::printf(allWon ? "every scenario won on every difficulty\n"
                       : "some scenario was not won\n");
    return allWon ? 0 : 1;
}
