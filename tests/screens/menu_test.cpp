/*
 * Drives the menu of a headless game through its keys, its mouse and whole frames, and checks the
 * item records, the state the game moves to and the messages the host collects. MenuKey takes a
 * direction and an activate flag: with the flag false it moves the selection, with it true it runs
 * the selected item. The items live in MenuItems from slot 1 up, and MenuSlot finds an item's slot
 * by its action. Tests that write scenario files work in a temporary folder, since the names are
 * relative to the current one.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "common/media_table.h"
#include "common/text_table.h"
#include "platform/format.h"
#include "screens/menu_table.h"
#include "support/case_print.h"
#include "support/gameplay_pictures.h"
#include "support/headless_game.h"
#include "support/screen_fixtures.h"

namespace {

constexpr int kGlyphHeight = 12;

struct MenuGame : THeadlessGame {
    MenuGame() {
        // The font, the markers and the scenario name come before BuildMenu, which measures the
        // captions and writes the name into one of them.
        GiveBoxFont(**this, 8, kGlyphHeight);
        GiveMenuMarkers(**this);
        Game->ScenarioName = "main.lev";
        Game->BuildMenu();
        Game->State = gsMenu;
    }
    int Selected() {
        for (int i = 1; i <= kMenuSlots; ++i)
            if (Game->MenuItems[i].Selected) return i;
        return -1;
    }
    // Presses down until slot n is selected, without activating anything. n has to be a visible
    // item: nothing else ends the loop.
    void Select(int n) {
        while (Selected() != n) Game->MenuKey(true, false);
    }
};

TEST(MenuLayout, ItemsLineUpUnderTheTitleAndTheFirstIsSelected) {
    MenuGame g;
    // The 400 x 149 title is centred on the 750-pixel surface; items start 50 below it.
    const int items = int(MenuItemCount());
    for (int i = 1; i <= items; ++i) {
        const TMenuRec& item = g->MenuItems[i];
        EXPECT_TRUE(item.Visible) << i;
        EXPECT_EQ(item.X, 175);
        // Item 3 stands at 199 + 2 * 22 = 243.
        EXPECT_EQ(item.Y, 199 + (i - 1) * (kGlyphHeight + 10));
        EXPECT_EQ(item.Height, kGlyphHeight);
        // The selected item is measured with its shadow and the others plain, so a width belongs
        // to the current selection.
        const TTextStyle style = i == 1 ? tsShadowed : tsPlain;
        EXPECT_EQ(item.Width, g->FontTextWidth(MakeText(item.Caption, style)) + 37);
    }
    for (int i = items + 1; i <= kMenuSlots; ++i) EXPECT_FALSE(g->MenuItems[i].Visible);
    EXPECT_EQ(g.Selected(), 1);
    // Building the menu selects item 1, and that selection plays the sound once.
    EXPECT_EQ(g.Sounds.PlayCount(kMissSound), 1);
    EXPECT_EQ(MenuSlot(maHelp), 2);  // "Как играть" under "Новая игра"
    EXPECT_EQ(g->MenuItems[MenuSlot(maHelp)].Caption, Phrase(phMenuHelp));
    EXPECT_EQ(g->MenuItems[MenuSlot(maScenario)].Caption, Text(txScenarioItem) + "main.lev");
    EXPECT_EQ(g->MenuItems[MenuSlot(maDifficulty)].Caption,
              Text(txDifficultyItem) + Text(txNormal));
    EXPECT_EQ(g->MenuItems[MenuSlot(maBrightness)].Caption, Text(txBrightnessItem) + "100%");
}

TEST(MenuLayout, WithoutTitlePictureItemsStartAt100And50) {
    THeadlessGame g;
    // Renaming the picture makes the lookup by name fail, as if it were not there.
    g.Images.Items[g.Images.Find("ZOP")].Name = "gone";
    g->BuildMenu();
    EXPECT_EQ(g->MenuItems[1].X, 100);
    EXPECT_EQ(g->MenuItems[1].Y, 50);
}

// One key press: From and To are slots counted from 1, Down is the direction.
struct KeyCase {
    int From;
    bool Down;
    int To;
};

void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << "from " << c.From << (c.Down ? " down" : " up");
}

class MenuNavigation : public ::testing::TestWithParam<KeyCase> {};

TEST_P(MenuNavigation, ArrowKeysWrapRoundTheItems) {
    MenuGame g;
    g.Select(GetParam().From);
    g->MenuKey(GetParam().Down, false);
    EXPECT_EQ(g.Selected(), GetParam().To);
    EXPECT_EQ(g->State, gsMenu);
}

// Both ends and the middle: down from the last goes to 1, up from 1 goes to the last, and 3 steps
// to 4 or 2.
INSTANTIATE_TEST_SUITE_P(Keys, MenuNavigation,
                         ::testing::Values(KeyCase{int(MenuItemCount()), true, 1},
                                           KeyCase{1, false, int(MenuItemCount())},
                                           KeyCase{3, true, 4}, KeyCase{3, false, 2}));

TEST(MenuNavigation, SelectingAgainKeepsThePulseAndPlaysTheSound) {
    MenuGame g;
    for (int i = 0; i < 5; ++i) g->ScreenFrame(gsMenu);
    EXPECT_EQ(g->MenuItems[1].PulseFrame, 5);
    // Selecting the item that is already selected leaves its pulse running; the play count of 2 is
    // this call and the one from BuildMenu. Moving to another item starts that one at 0.
    g->SelectMenuItem(1);
    EXPECT_EQ(g->MenuItems[1].PulseFrame, 5);
    EXPECT_EQ(g.Sounds.PlayCount(kMissSound), 2);
    g->MenuKey(true, false);
    EXPECT_EQ(g->MenuItems[2].PulseFrame, 0);
}

TEST(MenuMouse, HitRectangleRunsFromTheMarkerToOnePastTheCaption) {
    MenuGame g;
    const TMenuRec item = g->MenuItems[MenuSlot(maRecords)];
    struct {
        int X, Y;
        bool Hit;
    } points[] = {
        {item.X, item.Y, true},
        {item.X - 1, item.Y, false},
        {item.X + 30, item.Y + 3, true},  // between the marker and the caption
        {item.X + item.Width - 1, item.Y + item.Height - 1, true},
        {item.X + item.Width, item.Y, false},
        {item.X, item.Y + item.Height, false},  // the gap below the line
    };
    for (const auto& p : points) {
        g->SetMousePos(p.X, p.Y);
        // Starts at a value that is neither a slot nor a miss, so a -1 afterwards shows that
        // MenuItemAt wrote it.
        int n = 0;
        EXPECT_EQ(g->MenuItemAt(n), p.Hit) << p.X << "," << p.Y;
        EXPECT_EQ(n, p.Hit ? MenuSlot(maRecords) : -1);
    }
}

TEST(MenuMouse, PointerIsYellowOverAnItemAndBlueElsewhere) {
    MenuGame g;
    const TColor blue = g.Images.Items[2].Picture.Pixel(0, 0);
    const TColor yellow = g.Images.Items[3].Picture.Pixel(0, 0);
    // With equal colours the checks below could not tell the two pointers apart.
    ASSERT_NE(blue, yellow);
    const TMenuRec& item = g->MenuItems[3];
    g->SetMousePos(item.X + 5, item.Y + 5);
    g->ScreenFrame(gsMenu);
    // The pointer picture is placed 16 pixels up and left of the mouse position, so its pixel (0,
    // 0) is found there.
    EXPECT_EQ(g.Draw.Surface.GetPixel(item.X + 5 - 16, item.Y + 5 - 16), yellow);
    g->SetMousePos(item.X - 20, item.Y + 5);
    g->ScreenFrame(gsMenu);
    EXPECT_EQ(g.Draw.Surface.GetPixel(item.X - 20 - 16, item.Y + 5 - 16), blue);
}

TEST(MenuMouse, PressActivatesTheItemUnderThePointerOnly) {
    MenuGame g;
    const TMenuRec& records = g->MenuItems[MenuSlot(maRecords)];
    // One column left of the item: the press neither selects nor activates.
    g->SetMousePos(records.X - 1, records.Y);
    g->MenuClick();
    EXPECT_EQ(g.Selected(), 1);
    EXPECT_EQ(g->State, gsMenu);
    g->SetMousePos(records.X + 2, records.Y + 2);
    g->MenuClick();
    EXPECT_EQ(g.Selected(), MenuSlot(maRecords));
    EXPECT_EQ(g->State, gsRecords);
}

TEST(MenuItems, DifficultyStepsNormalSuperChildren) {
    MenuGame g;
    g.Select(MenuSlot(maDifficulty));
    const TDifficulty expected[] = {dfSuper, dfChildren, dfNormal};
    const int names[] = {txSuper, txChildren, txNormal};
    for (int k = 0; k < 3; ++k) {
        g->MenuKey(true, true);
        EXPECT_EQ(g->Difficulty, expected[k]);
        EXPECT_EQ(g->MenuItems[MenuSlot(maDifficulty)].Caption,
                  Text(txDifficultyItem) + Text(names[k]));
    }
    EXPECT_EQ(g.Selected(), MenuSlot(maDifficulty));
}

// First is the brightness before the press, second the one after it.
class MenuBrightness : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(MenuBrightness, StepsAndShowsThePercentage) {
    MenuGame g;
    g->Brightness = uint8_t(GetParam().first);
    g.Select(MenuSlot(maBrightness));
    g->MenuKey(true, true);
    EXPECT_EQ(g->Brightness, GetParam().second);
    EXPECT_EQ(g->MenuItems[MenuSlot(maBrightness)].Caption,
              Text(txBrightnessItem) + std::to_string(GetParam().second) + "%");
}

// A step adds 20 and stops at 100, so 90 gives 100 and not 110; from 100 it goes round to 20.
INSTANTIATE_TEST_SUITE_P(Steps, MenuBrightness,
                         ::testing::Values(std::pair{100, 20}, std::pair{20, 40},
                                           std::pair{80, 100}, std::pair{90, 100}));

TEST(MenuItems, RecordsAboutAndQuit) {
    MenuGame g;
    g.Select(MenuSlot(maAbout));
    g->MenuKey(true, true);
    EXPECT_EQ(g.Host.AboutBoxes, 1);
    EXPECT_EQ(g->State, gsMenu);
    g.Select(MenuSlot(maQuit));
    g->MenuKey(true, true);
    EXPECT_EQ(g->State, gsQuit);
    g->MenuKey(true, true);  // nothing happens outside the menu
    EXPECT_EQ(g.Host.AboutBoxes, 1);
}

TEST(MenuItems, FailedNewGameShowsTheTwoLineErrorAndStays) {
    TTempDir dir;
    MenuGame g;
    g->ScenarioName = "missing.lev";
    // The first item, selected since the menu was built, starts a new game.
    g->MenuKey(true, true);
    EXPECT_EQ(g->State, gsMenu);
    ASSERT_FALSE(g.Host.Messages.empty());
    EXPECT_EQ(g.Host.Messages.back(),
              FormatText(Text(txScenarioError), {std::string("missing.lev")}));
}

// A text file put in the folder under a scenario's name: its first bytes read as a count of
// 1,936,287,860 levels.
const std::string kJunkScenario = "this is a list of things\r\n" + std::string(800, 'x');

TEST(MenuItems, NewGameRefusesAFileThatCannotBeAScenarioAndTheMenuGoesOn) {
    TTempDir dir;
    WriteFile("junk.lev", kJunkScenario);
    MenuGame g;
    g->ScenarioName = "junk.lev";
    g->MenuKey(true, true);
    EXPECT_EQ(g->State, gsMenu);
    EXPECT_TRUE(g->Levels.empty());
    ASSERT_EQ(g.Host.Messages.size(), 1u);
    EXPECT_EQ(g.Host.Messages.back(), FormatText(Text(txScenarioError), {std::string("junk.lev")}));
    g->MenuKey(false, false);  // the keys still move through the menu
    EXPECT_NE(g.Selected(), 1);
}

// The names the folder lists, in its own order.
std::vector<std::string> FolderOrder() {
    // directory_iterator promises no order, so the tests ask the folder itself instead of
    // expecting a sorted list.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator("."))
        names.push_back(entry.path().filename().string());
    return names;
}

TEST(NextScenario, ASingleFileStaysCurrent) {
    TTempDir dir;
    WriteFile("main.lev", "");
    // Not a scenario name, so the cycle has one member and comes back to it.
    WriteFile("notes.txt", "");
    MenuGame g;
    g->ScenarioName = "main.lev";
    g.Select(MenuSlot(maScenario));
    g->MenuKey(true, true);
    EXPECT_EQ(g->ScenarioName, "main.lev");
    EXPECT_EQ(g->MenuItems[MenuSlot(maScenario)].Caption, Text(txScenarioItem) + "main.lev");
}

TEST(NextScenario, CyclesInFolderOrderFoldersIncludedAndStartsAtTheFirst) {
    TTempDir dir;
    // An empty file, a name in capitals and a folder all count; d.level does not, since its ending
    // is not .lev.
    WriteFile("a.lev", "");
    WriteFile("B.LEV", "");
    std::filesystem::create_directory("c.lev");
    WriteFile("d.level", "");
    std::vector<std::string> order;
    for (const std::string& name : FolderOrder())
        if (name != "d.level") order.push_back(name);
    ASSERT_EQ(order.size(), 3u);

    MenuGame g;
    g->ScenarioName = "elsewhere/main.lev";  // not in this folder
    g->NextScenario();
    EXPECT_EQ(g->ScenarioName, order[0]);
    // The step wraps: with three names, k = 3 expects order[0].
    for (size_t k = 1; k <= order.size(); ++k) {
        g->NextScenario();
        EXPECT_EQ(g->ScenarioName, order[k % order.size()]);
    }
    // The current name is found whatever its letter case.
    g->ScenarioName = "b.lev";
    g->NextScenario();
    // The folder lists the file as B.LEV, so its place is looked up under that spelling and the
    // name after it is expected.
    size_t at = std::find(order.begin(), order.end(), "B.LEV") - order.begin();
    EXPECT_EQ(g->ScenarioName, order[(at + 1) % order.size()]);
}

TEST(NextScenario, AFileThatCannotBeAScenarioIsRefusedOnceAndPassedOver) {
    TTempDir dir;
    WriteFile("a.lev", ScenarioBytes({"NAME=A\r"}));
    WriteFile("junk.lev", kJunkScenario);
    std::vector<std::string> order = FolderOrder();
    ASSERT_EQ(order.size(), 2u);
    const std::string good = "a.lev";
    MenuGame g;
    g->ScenarioName = good;
    g->NextScenario();  // the junk file is next, whichever order the folder lists them in
    EXPECT_EQ(g->ScenarioName, good);
    // Passing over the junk file wraps round to a.lev, and the whole list is compared so that a
    // second message would fail.
    EXPECT_EQ(g.Host.Messages, std::vector<std::string>{
                                   FormatText(Text(txScenarioError), {std::string("junk.lev")})});
}

TEST(NextScenario, NoScenarioFilesChangesNothing) {
    TTempDir dir;
    MenuGame g;
    g->ScenarioName = "main.lev";
    g->NextScenario();
    EXPECT_EQ(g->ScenarioName, "main.lev");
}

}  // namespace
