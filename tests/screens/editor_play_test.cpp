// Playing the edited level from the editor: the real rules on the level as it stands, and back
// to the editor as it was, however the play ends, with nothing written.
#include "screens/editor_play.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/random.h"
#include "platform/keys.h"
#include "scenario/level_parse.h"
#include "scenario/scenario_file.h"
#include "screens/editor_session.h"
#include "support/headless_game.h"
#include "support/screen_fixtures.h"

namespace {

// One standing target that needs a hit, in the middle of the field.
constexpr const char* kEditedLevel =
    "NAME=Edited\r\nT1_VISIBLE=1\r\nT1_NEEDHIT=1\r\nT1_X=300\r\nT1_Y=200\r\n"
    "T1_PICTUREINDEX=1\r\n";

// The game in a folder of its own: the menu's scenario chosen (two levels, a records table of
// one result) and left as a finished game leaves it; the editor open on a level file, with an
// unsaved change on its history and a target selected.
struct TEditorPlayFixture {
    TEditorPlayFixture() {
        GiveTargetPictures(*G, {30, 30, 30});
        MenuLevels = {"NAME=a\r\nT1_VISIBLE=1\r\nT1_NEEDHIT=1\r\n", "NAME=b\r\n"};
        WriteFile("menu.lev", ScenarioBytes(MenuLevels));
        TScoreRec result;
        result.Name = "Ann";
        result.Points = 1234;
        result.Used = 1;
        EXPECT_TRUE(G->SaveRecords("menu.tbl", result));
        G->SetScenario("menu.lev");
        G->Levels = MenuLevels;
        G->Points = 777;
        G->LevelNumber = 2;
        G->BonusTimers[bnLight] = 9;
        WriteFile("edited.txt", kEditedLevel);
        EXPECT_TRUE(G->OpenEditor("edited.txt"));
        EXPECT_TRUE(Model().SetNumber("T1_X", 320));
        Model().Select({kgTarget, 1});
        G.Host.FilesChanged.clear();
        G.Host.FilesRead.clear();
    }
    TLevelEditor& Model() { return G->Editor->Level.Model; }
    bool Play() { return PlayEditedLevel(*G, Model().Level()); }
    // Frames and ticks, as the frame timer runs them, until the game is back in the editor.
    void RunUntilEditor(int limit = 200) {
        for (int i = 0; i < limit && G->State != gsEditor; ++i) {
            G->Frame();
            G->Tick();
        }
    }

    TTempDir Dir;
    THeadlessGame G;
    std::vector<std::string> MenuLevels;
};

struct TEndCase {
    const char* What;
    std::function<void(TEditorPlayFixture&)> End;
    TEditorPlayEnd Expected;
};

const TEndCase kEnds[] = {
    {"the target hit: the level is cleared after its cleared frames",
     [](TEditorPlayFixture& f) {
         f.G->Frame();
         f.G->ScoreHit(1, false);
         f.RunUntilEditor();
     },
     peCleared},
    {"a level with nothing to hit is cleared on the first tick",
     [](TEditorPlayFixture& f) {
         f.G->Level.Targets[1].NeedHit = 0;
         f.RunUntilEditor();
     },
     peCleared},
    {"the cartridges run out by misses",
     [](TEditorPlayFixture& f) {
         for (int shot = 0; shot < 20 && f.G->State == gsPlaying; ++shot) {
             f.G->SightX = f.G->SightY = 5;  // far from the target
             f.G->Fire();
             f.G->Tick();
         }
     },
     peLost},
    {"the time runs out with two cartridges left",
     [](TEditorPlayFixture& f) {
         f.G->Cartridges = 2;
         f.G->Level.IsTime = 1;
         f.G->Level.TimeLimit = 1;
         f.G->Tick();
     },
     peLost},
    {"the pause's End the game",
     [](TEditorPlayFixture& f) {
         f.G->PauseGame();
         f.G->PauseKey(VK_DOWN);
         f.G->PauseKey(VK_SPACE);
     },
     peLost},
    {"Esc on the pause",
     [](TEditorPlayFixture& f) {
         f.G->PauseGame();
         f.G->PauseKey(VK_ESCAPE);
     },
     peLeft},
};

TEST(EditorPlay, EveryEndComesBackToTheEditorAsItWasWithNothingWritten) {
    for (const TEndCase& c : kEnds) {
        TEditorPlayFixture f;
        f.Model().SetNumber("T1_Y", 210);  // a second step on the history
        const TLevel edited = f.Model().Level();
        const TEditSelection selected = f.Model().Selection();
        TScoreRec records[kRecordCount + 1];
        std::copy(std::begin(f.G->Records), std::end(f.G->Records), std::begin(records));
        const TScoreRec lastResult = f.G->LastResult;
        const TLevel heldLevel = f.G->Level;

        ASSERT_TRUE(f.Play()) << c.What;
        EXPECT_EQ(f.G->State, gsPlaying) << c.What;
        EXPECT_TRUE(f.G->PlayingFromEditor) << c.What;
        c.End(f);

        EXPECT_EQ(f.G->State, gsEditor) << c.What;
        EXPECT_FALSE(f.G->PlayingFromEditor) << c.What;
        EXPECT_FALSE(f.G->Paused) << c.What;
        EXPECT_EQ(f.G->Editor->Play.LastEnd, c.Expected) << c.What;
        EXPECT_EQ(f.G->Editor->Page, epLevel) << c.What;
        EXPECT_EQ(f.Model().Level(), edited) << c.What;
        EXPECT_EQ(f.Model().Selection(), selected) << c.What;
        EXPECT_TRUE(f.Model().Dirty()) << c.What;
        // The menu's scenario, its table and the last game's result, as the menu left them.
        EXPECT_EQ(f.G->ScenarioName, "menu.lev") << c.What;
        EXPECT_EQ(f.G->Levels, f.MenuLevels) << c.What;
        EXPECT_EQ(f.G->Points, 777) << c.What;
        EXPECT_EQ(f.G->LevelNumber, 2) << c.What;
        EXPECT_EQ(f.G->PendingPoints, 0) << c.What;  // nothing goes on counting in the editor
        EXPECT_EQ(f.G->BonusTimers[bnLight], 9) << c.What;
        EXPECT_EQ(f.G->Level, heldLevel) << c.What << ": the level the game held";
        for (int i = 1; i <= kRecordCount; ++i) {
            EXPECT_EQ(f.G->Records[i].Name, records[i].Name) << c.What << i;
            EXPECT_EQ(f.G->Records[i].Points, records[i].Points) << c.What << i;
        }
        EXPECT_EQ(f.G->LastResult.Points, lastResult.Points) << c.What;
        EXPECT_EQ(f.G->LastResult.Used, lastResult.Used) << c.What;

        // The editor goes on: frames, ticks and keys of the end screens write nothing either.
        for (int i = 0; i < 30; ++i) {
            f.G->Frame();
            f.G->Tick();
        }
        f.G->ResultKey(' ', true);
        EXPECT_TRUE(f.G.Host.FilesChanged.empty()) << c.What << ": " << f.G.Host.FilesChanged[0];
        EXPECT_TRUE(f.G.Host.FilesRead.empty()) << c.What << ": " << f.G.Host.FilesRead[0];

        // The history is the one before the play: two undos give the level as opened.
        EXPECT_TRUE(f.Model().Undo()) << c.What;
        EXPECT_TRUE(f.Model().Undo()) << c.What;
        EXPECT_FALSE(f.Model().Dirty()) << c.What;
    }
}

// The play is the game a scenario of that one level gives: the same reading of the level on
// the game's difficulty and pictures, the same cartridges and the same start of the level.
TEST(EditorPlay, StartsAsANewGameOfAScenarioOfThatOneLevel) {
    for (TDifficulty difficulty : {dfNormal, dfChildren, dfSuper}) {
        TEditorPlayFixture f;
        f.G->Difficulty = difficulty;
        WriteFile("now.txt", WriteLevel(f.Model().Level()));
        ASSERT_TRUE(CompileLevelFiles(f.G.Host.Files(), {"now.txt"}, "one.lev"));
        f.G.Host.FilesRead.clear();
        THeadlessGame plain(777);
        GiveTargetPictures(*plain, {30, 30, 30});
        plain->Difficulty = difficulty;
        RandomSeed(5);
        ASSERT_TRUE(plain->NewGame("one.lev"));

        RandomSeed(5);
        ASSERT_TRUE(f.Play());
        EXPECT_EQ(f.G->Level, plain->Level) << int(difficulty);
        EXPECT_EQ(f.G->Level.Targets[1].X, 320) << "the unsaved change is played";
        EXPECT_EQ(f.G->Cartridges, plain->Cartridges) << int(difficulty);
        EXPECT_EQ(f.G->LevelNumber, 1);
        EXPECT_EQ(f.G->Points, 0);
        EXPECT_EQ(f.G->SightX, plain->SightX);
        EXPECT_EQ(f.G->SightY, plain->SightY);
        EXPECT_EQ(f.G->SightFlying, 0);
        EXPECT_TRUE(f.G.Host.FilesRead.empty()) << f.G.Host.FilesRead[0];
    }
}

TEST(EditorPlay, AfterThePlayTheMenusNewGameIsAsBefore) {
    TEditorPlayFixture f;
    ASSERT_TRUE(f.Play());
    f.G->PauseGame();
    f.G->PauseKey(VK_ESCAPE);
    ASSERT_EQ(f.G->State, gsEditor);
    f.G->CloseEditor();

    ASSERT_TRUE(f.G->NewGame(f.G->ScenarioName));
    EXPECT_EQ(f.G->Levels, f.MenuLevels);
    EXPECT_EQ(f.G->Level.Name, "a");
    EXPECT_EQ(f.G->Cartridges, 7);
    EXPECT_FALSE(f.G->PlayingFromEditor);
    // A game from the menu ends on its end screens, as ever.
    f.G->GameOver();
    EXPECT_EQ(f.G->State, gsGameOver);
    EXPECT_EQ(f.G->LastResult.LevelNumber, 1);
}

// Non-black pixels of the back buffer after DrawEditorPlayEnd alone on a black surface.
int EndLinePixels(TGame& game) {
    game.Draw->Surface.Fill(clBlack);
    DrawEditorPlayEnd(game);
    int lit = 0;
    for (TColor c : game.Draw->Surface.Pixels()) lit += c != clBlack;
    return lit;
}

TEST(EditorPlay, TheLevelPageSaysHowThePlayEndedForThreeSeconds) {
    TEditorPlayFixture f;
    EXPECT_EQ(EndLinePixels(*f.G), 0) << "before any play";
    ASSERT_TRUE(f.Play());
    f.G->PauseGame();
    f.G->PauseKey(VK_ESCAPE);
    f.G->DrawFrame();
    SaveFrame(f.G.Draw, "editor_play_end");
    EXPECT_GT(EndLinePixels(*f.G), 0);
    for (int frame = 1; frame < 120; ++frame) f.G->Frame();
    EXPECT_GT(EndLinePixels(*f.G), 0) << "the 119th frame after the play";
    f.G->Editor->Page = epFiles;
    EXPECT_EQ(EndLinePixels(*f.G), 0) << "on the files page";
    f.G->Editor->Page = epLevel;
    f.G->Frame();
    EXPECT_EQ(EndLinePixels(*f.G), 0) << "three seconds after the play";
}

TEST(EditorPlay, NeedsAnOpenEditorAndStartsOnceAtATime) {
    THeadlessGame g;
    EXPECT_FALSE(PlayEditedLevel(*g, TLevel{}));
    EXPECT_FALSE(g->PlayingFromEditor);
    EXPECT_EQ(g->State, gsNone);

    TEditorPlayFixture f;
    ASSERT_TRUE(f.Play());
    const std::vector<std::string> played = f.G->Levels;
    EXPECT_FALSE(f.Play());  // a second start would put the played level aside as the menu's
    EXPECT_EQ(f.G->Levels, played);
    f.G->PauseGame();
    f.G->PauseKey(VK_ESCAPE);
    EXPECT_EQ(f.G->Levels, f.MenuLevels);
}

}  // namespace
