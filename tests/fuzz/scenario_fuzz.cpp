// Feeds arbitrary bytes to the scenario check and the scenario reader, and every level text it
// cuts out to the level parser.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "backends/headless/headless_host.h"
#include "common/text_table.h"
#include "fuzz_input.h"
#include "game/game.h"
#include "platform/dialogs.h"
#include "scenario/scenario_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static THeadlessHost host;  // message boxes are recorded, not shown
    static TDialogs dialogs(&host);
    static TGame* game = [] {
        SetupTextTable();
        TGame* g = new TGame();
        g->Host = &host;
        g->Dialogs = &dialogs;
        return g;
    }();
    host.Messages.clear();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // The game plays exactly what the check accepts (the file is small and regular here).
    const bool playable = IsScenarioFile(bytes);
    static const std::string path = "/tmp/zop-scenario-fuzz-" + std::to_string(getpid()) + ".lev";
    WriteFuzzInput(path, data, size);
    if (game->LoadPlayableScenario(path) != playable) __builtin_trap();
    if (game->LoadScenarioLevels(path)) {
        for (size_t n = 1; n <= game->Levels.size() && n <= 4; ++n) {
            game->LevelNumber = uint8_t(n);
            game->ParseLevelDescription();
        }
    }
    std::remove(path.c_str());
    return 0;
}
