// The headless player: plays every level of the shipped scenarios through the game's own key
// handlers, one frame at a time, and reports what it needed. Run it in a game folder.
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "app/form1.h"
#include "person_main.h"
#include "platform/files.h"
#include "platform/headless/headless_host.h"
#include "platform/random.h"
#include "player.h"
#include "resources/embedded_media.h"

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
    std::vector<TDifficulty> Required{dfNormal, dfChildren, dfSuper};
    std::vector<TDifficulty> Tried;
};

TOptions ParseOptions(int argc, char** argv) {
    TOptions o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--seed" && i + 1 < argc) o.Seed = uint32_t(std::strtoul(argv[++i], nullptr, 10));
        if (a == "--soak" && i + 1 < argc) o.SoakFrames = std::strtol(argv[++i], nullptr, 10);
        if (a == "--trace") o.Trace = true;
    }
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    if (IsPersonMode(argc, argv)) return RunPersonMode(argc, argv);
    TOptions options = ParseOptions(argc, argv);
    THeadlessHost host;  // message boxes are answered at once; they still go to standard error
    host.MouseX = host.MouseY = -100;
    host.KeepFrames = false;  // a long run keeps neither frames nor sounds
    host.KeepSounds = false;
    TForm1 form(host, {});
    host.Attach(&form);
    LoadEmbeddedMedia(form.DXMainGraphics, form.DXWaveList);
    form.FormCreate();
    RandomSeed(options.Seed);
    form.DXDrawInitialize();
    for (int step = 0; step < 1000 && form.Loading(); ++step) host.Step();
    if (!form.Game || form.Game->State != gsMenu) {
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
#if defined(__SANITIZE_ADDRESS__)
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
