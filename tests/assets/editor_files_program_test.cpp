// The level editor's files page through the whole program on the headless host: from the
// menu's item to a compiled scenario that the menu then offers and plays.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/form1.h"
#include "backends/headless/headless_host.h"
#include "platform/keys.h"
#include "program_start.h"
#include "screens/editor_files_layout.h"
#include "screens/menu_table.h"
#include "support/headless_game.h"

namespace fs = std::filesystem;

namespace {

// A folder of its own holding the shipped game's files (as links) and three level files.
void LayOutGameFolder(const TTempDir& dir) {
    const char* shipped = std::getenv("ZOP_GAME_DIR");
    ASSERT_TRUE(shipped && *shipped);
    for (const fs::directory_entry& entry : fs::directory_iterator(shipped))
        if (entry.is_regular_file() && entry.path().filename() != "zop")
            fs::create_symlink(entry.path(), dir.File(entry.path().filename().string()));
    WriteFile(dir.File("one.txt"), "NAME=One\r\nT1_VISIBLE=1\r\nT1_NEEDHIT=1\r\n");
    WriteFile(dir.File("two.txt"), "NAME=Two\r\nT1_VISIBLE=1\r\nT1_NEEDHIT=1\r\n");
    WriteFile(dir.File("three.txt"), "NAME=Three\r\nT1_VISIBLE=1\r\nT1_NEEDHIT=1\r\n");
}

void ClickMenuItem(THeadlessHost& host, TGame& game, TMenuAction action) {
    const TMenuRec& item = game.MenuItems[MenuSlot(action)];
    host.Click(item.X + 20, item.Y + item.Height / 2);
    host.RunTicks(2);
}

void ClickButton(THeadlessHost& host, TFilesButton button) {
    const TEditorRect r = FilesButtonRect(button);
    host.Click(r.X + r.W / 2, r.Y + r.H / 2);
}

void ClickRow(THeadlessHost& host, int shown) {
    const TEditorRect r = FilesRowRect(fcFiles, shown, false);
    host.Click(r.X + 20, r.Y + r.H / 2);
}

TEST(EditorFilesProgram, AScenarioMadeInTheEditorIsOfferedAndPlayedByTheMenu) {
    TTempDir dir;
    LayOutGameFolder(dir);
    THeadlessHost host;
    TForm1 form(host, {});
    ASSERT_TRUE(StartProgram(host, form, 7));
    TGame& game = *form.Game;

    ClickMenuItem(host, game, maEditor);
    ASSERT_EQ(game.State, gsEditor);
    // The rows are sorted by name: one, three, two. Played in the order two, one, three.
    ClickRow(host, 2);
    ClickButton(host, fbAdd);
    host.PressKey(VK_UP);
    host.PressKey(VK_UP);
    host.PressKey(VK_INSERT);
    host.PressKey(VK_DOWN);
    host.TypeChar('+');
    host.PressKey(VK_F9);
    host.RunTicks(2);
    host.PressKey(VK_ESCAPE);
    host.RunTicks(2);
    ASSERT_EQ(game.State, gsMenu);
    EXPECT_TRUE(host.Messages.empty());

    for (int tries = 0; tries < 3 && game.ScenarioName != "my.lev"; ++tries)
        ClickMenuItem(host, game, maScenario);
    ASSERT_EQ(game.ScenarioName, "my.lev");
    ClickMenuItem(host, game, maNewGame);
    ASSERT_EQ(game.Levels.size(), 3u);
    EXPECT_EQ(game.Levels[0].substr(0, 9), "NAME=Two\r");
    EXPECT_EQ(game.Levels[1].substr(0, 9), "NAME=One\r");
    EXPECT_EQ(game.Levels[2].substr(0, 11), "NAME=Three\r");
}

}  // namespace
