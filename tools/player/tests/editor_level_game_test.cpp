// A level made in the level editor through the whole program, with the pointer and the keys as
// an author uses them: two targets placed and dragged, one of them given a gliding path, the
// wind switched on, saved. The file reads back as meant, and compiled into a scenario it is won
// by the headless player.
#include <gtest/gtest.h>

#include "platform/keys.h"
#include "player.h"
#include "scenario/level_parse.h"
#include "scenario/scenario_file.h"
#include "screens/editor_level_layout.h"
#include "shipped_program.h"
#include "support/headless_game.h"

namespace {

struct TAuthor {
    TShippedProgram& P;
    const TLevelPageLayout Layout = LevelPageLayout(false);

    void Down(int x, int y) {
        P.Form.DXDrawMouseDown(x, y);
        P.Frames(1);
    }
    void Move(int x, int y) {
        P.Form.DXDrawMouseMove(x, y);
        P.Frames(1);
    }
    void Up(int x, int y) {
        P.Form.DXDrawMouseUp(x, y);
        P.Frames(1);
    }
    void Tap(int x, int y) {
        Down(x, y);
        Up(x, y);
    }
    void Tap(const TEditorRect& r) { Tap(r.X + r.W / 2, r.Y + r.H / 2); }
    void Drag(int x1, int y1, int x2, int y2) {
        Down(x1, y1);
        for (int k = 1; k <= 5; ++k) Move(x1 + (x2 - x1) * k / 5, y1 + (y2 - y1) * k / 5);
        Up(x2, y2);
    }
    void Key(uint16_t key) {
        P.Form.FormKeyDown(key);
        P.Frames(1);
    }
    // The panel's rows come six to a page: the page of row k, then row k's place on it.
    int ShowRow(int k) {
        Key(VK_PRIOR);
        Key(VK_PRIOR);
        for (int page = 0; page < k / Layout.RowsPerPage; ++page) Key(VK_NEXT);
        return k % Layout.RowsPerPage;
    }
};

TEST(EditorLevelGame, ALevelMadeWithThePointerIsSavedAsMeantAndCanBeWon) {
    TShippedProgram program;
    ASSERT_EQ(program.G().State, gsMenu) << "no built game folder";
    TTempDir dir;  // the level and its scenario are written here
    ASSERT_TRUE(program.G().OpenEditor("made.txt"));
    TAuthor a{program};
    const TEditorRect free = a.Layout.Field();
    const int cx = free.X + free.W / 2, cy = free.Y + free.H / 2;  // where a new item stands

    a.Key('N');
    a.Drag(cx + 2, cy + 2, 122, 152);  // target 1 to (120, 150)
    a.Key('N');
    a.Drag(cx, cy, 200, 400);  // target 2 to (200, 400), selected
    // Target 2 glides: motion is its twelfth row, the path its thirteenth.
    a.Tap(a.Layout.Plus(a.ShowRow(11)));
    const int path = a.ShowRow(12);
    for (auto [x, y] : {std::pair{200, 400}, std::pair{300, 400}}) {
        a.Tap(a.Layout.Minus(path));  // "+ point", then the point on the field
        a.Tap(x, y);
    }
    a.Drag(300, 400, 330, 380);  // the second point dragged a little
    // Nothing selected: the level's own rows. The wind, then its strength (WINDX, row 7).
    a.Tap(free.X + 20, free.Y + free.H - 20);
    a.Tap(a.Layout.Value(a.ShowRow(2)));
    a.Tap(a.Layout.Plus(a.ShowRow(6)));
    a.Key(VK_F2);
    EXPECT_FALSE(program.G().EditorUnsaved());
    ASSERT_TRUE(program.Host.Messages.empty()) << program.Host.Messages[0];

    const TLevel level = ParseLevel(ReadFile("made.txt"));
    ASSERT_TRUE(level.Complete);
    const TTargetRec& t1 = level.Targets[1];
    const TTargetRec& t2 = level.Targets[2];
    EXPECT_EQ((std::vector<int>{t1.Visible, t1.NeedHit, t1.X, t1.Y, t1.GoType}),
              (std::vector<int>{1, 1, 120, 150, gtStand}));
    EXPECT_EQ((std::vector<int>{t2.Visible, t2.NeedHit, t2.X, t2.Y, t2.GoType}),
              (std::vector<int>{1, 1, 200, 400, gtGlide}));
    EXPECT_EQ(t2.Path[0], (TPathPoint{200, 400, 40}));
    EXPECT_EQ(t2.Path[1], (TPathPoint{330, 380, 40}));
    EXPECT_EQ(t2.Path[2], TPathPoint{});
    EXPECT_EQ(level.Targets[3].Visible, 0);
    EXPECT_EQ(level.IsWind, 1);
    EXPECT_EQ(level.WindX, 1.0f);

    ASSERT_TRUE(CompileLevelFiles(*program.G().Files(), {"made.txt"}, "made.lev"));
    program.G().CloseEditor();
    TPlayer player(program.Form);
    const TGameReport report = player.PlayGame("made.lev", dfNormal, 20000);
    EXPECT_EQ(report.LevelsInScenario, 1);
    EXPECT_TRUE(report.Won);
    ASSERT_EQ(report.Levels.size(), 1u);
    EXPECT_GE(report.Levels[0].Shots, 2) << "both targets were hit to win";
}

}  // namespace
