// Every level of the shipped scenarios, opened on the level page and saved with no change,
// leaves its scenario byte for byte as it was.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "common/text_table.h"
#include "platform/keys.h"
#include "scenario/scenario_file.h"
#include "screens/editor_session.h"
#include "support/headless_game.h"

namespace {

std::string GameDir() {
    const char* dir = std::getenv("ZOP_GAME_DIR");
    return dir ? dir : "";
}

TEST(LevelPageShippedLevels, SavedUnchangedTheyStayByteForByte) {
    const std::string dir = GameDir();
    if (dir.empty() || !std::filesystem::exists(dir + "/main.lev"))
        GTEST_SKIP() << "no game folder";
    for (const char* scenario : {"main.lev", "training.lev"}) {
        SCOPED_TRACE(scenario);
        const std::string original = ReadFile(dir + "/" + scenario);
        THeadlessGame g;
        TTempDir temp;
        WriteFile(scenario, original);
        std::vector<std::string> levels;
        ASSERT_TRUE(ReadScenarioLevels(*g->Files(), scenario, levels, true));
        ASSERT_FALSE(levels.empty());
        for (int n = 1; n <= int(levels.size()); ++n) {
            SCOPED_TRACE(n);
            ASSERT_TRUE(g->OpenEditor(scenario, n));
            EXPECT_FALSE(g->EditorUnsaved());
            g->EditorKey(VK_F2, false);
            EXPECT_EQ(g->Editor->Level.Notice, Phrase(phEdSaved));  // it was written
            EXPECT_TRUE(g.Host.Messages.empty());
            EXPECT_EQ(ReadFile(scenario), original);
        }
    }
}

}  // namespace
