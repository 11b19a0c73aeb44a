// Whole frames of the screens, written as pictures into $ZOP_FRAME_DIR for looking at.
#include <gtest/gtest.h>

#include "support/headless_game.h"
#include "support/screen_fixtures.h"

namespace {

// Fills in what the frames show: the font and the markers, target pictures for the victory
// columns, and numbers for the result lines.
struct ScreenGame : THeadlessGame {
    ScreenGame() {
        GiveReadableFont(**this);
        GiveMenuMarkers(**this);
        GiveTargetPictures(**this, {40, 26, 60, 33});
        Game->ScenarioName = "main.lev";
        Game->Points = 15350;
        Game->TargetsHit = 12;
        Game->Medals = 9;
        Game->Misses = 0;
        Game->LevelNumber = 3;
    }
    // One pixel that is not black is enough; the look of the frame is left to whoever opens the
    // picture.
    bool Drawn() const {
        for (TColor c : Draw.Surface.Pixels())
            if (c != clBlack) return true;
        return false;
    }
};

TEST(ScreenFrames, Menu) {
    ScreenGame g;
    // The menu has to be built before the keys: two presses of down move from item 1 to item 3,
    // where the pointer is then placed.
    g->BuildMenu();
    g->State = gsMenu;
    g->MenuKey(true, false);
    g->MenuKey(true, false);
    g->SetMousePos(g->MenuItems[3].X + 60, g->MenuItems[3].Y + 4);
    for (int k = 0; k < 12; ++k) g->ScreenFrame(gsMenu);
    EXPECT_TRUE(g.Drawn());
    SaveFrame(g.Draw, "menu");
}

TEST(ScreenFrames, EndScreens) {
    ScreenGame g;
    for (int k = 0; k < 20; ++k) g->ScreenFrame(gsVictory);
    EXPECT_TRUE(g.Drawn());
    SaveFrame(g.Draw, "victory");
    // The victory frames moved the phase on by 7 each; from 0 the game-over picture shows the same
    // moment whatever ran before, 12 * 7 = 84.
    g->AnimPhase = 0;
    for (int k = 0; k < 12; ++k) g->ScreenFrame(gsGameOver);
    SaveFrame(g.Draw, "gameover");
}

TEST(ScreenFrames, NameEntryAndRecords) {
    ScreenGame g;
    g->LastResult.Name = Cp("Вася      ");
    for (int k = 0; k < 10; ++k) g->ScreenFrame(gsNameEntry);
    EXPECT_TRUE(g.Drawn());
    SaveFrame(g.Draw, "name_entry");

    const char* names[] = {"Вася", "Anna", "Пётр", "Zed", "Ёлка"};
    // Records count from 1, hence names[i - 1]. Points fall from 34000 to 10000, so the rows are
    // already in order.
    for (int i = 1; i <= 5; ++i) {
        TScoreRec& r = g->Records[i];
        r.Used = 1;
        r.Name = Cp(names[i - 1]);
        r.Points = 40000 - 6000 * i;
        r.Won = i <= 2;
        r.LevelNumber = 9 - i;
        r.Medals = 10 - i;
        r.TargetsHit = 50 - 3 * i;
        r.Difficulty = uint8_t(i % 3);
        r.Misses = i;
    }
    g->AnimPhase = 0;
    for (int k = 0; k < 15; ++k) g->ScreenFrame(gsRecords);
    SaveFrame(g.Draw, "records");
}

}  // namespace
