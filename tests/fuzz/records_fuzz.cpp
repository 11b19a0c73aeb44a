// Feeds arbitrary bytes to the records-table reader, then ranks a result against what it read.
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
    static const std::string path = "/tmp/zop-records-fuzz-" + std::to_string(getpid()) + ".tbl";
    WriteFuzzInput(path, data, size);
    game->LoadRecords(path);
    TScoreRec result;
    result.Used = 1;
    result.Points = int32_t(size * 37);
    game->FindRecordPlace(result);
    std::remove(path.c_str());
    return 0;
}
