// Feeds arbitrary bytes to the level-description parser as a level text, on every difficulty.
#include <cstddef>
#include <cstdint>
#include <string>

#include "backends/headless/headless_host.h"
#include "common/text_table.h"
#include "game/game.h"
#include "platform/dialogs.h"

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
    game->Levels.assign(1, std::string(reinterpret_cast<const char*>(data), size));
    game->LevelNumber = 1;
    game->Difficulty = TDifficulty(size % 3);
    game->ParseLevelDescription();
    // Whatever the text said, the indices the drawing code uses stay inside their sets.
    for (int n = 1; n <= kTargetCount; ++n) {
        const TTargetRec& t = game->Level.Targets[n];
        if (t.Type > 7 || t.Size > 2 || t.GoType > 2 || t.IsBonus > 3 || t.BonusNumber > 8)
            __builtin_trap();
    }
    if (game->Level.BackgroundType > 4) __builtin_trap();
    return 0;
}
