// The level editor's level page: its panel is built from the key table, taps on the field take
// the right item or path point, a drag is one undo step, the level lives on the page's own
// copy, saving reaches the level file or the scenario, and unsaved changes are asked about.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "common/text_table.h"
#include "editor/level_editor.h"
#include "platform/keys.h"
#include "resources/bytes.h"
#include "scenario/level_keys.h"
#include "scenario/level_parse.h"
#include "scenario/scenario_file.h"
#include "screens/editor_level_layout.h"
#include "screens/editor_level_rows.h"
#include "screens/editor_session.h"
#include "support/headless_game.h"

namespace {

// Checks the level editor at two depths, with no window. The first tests build a TLevelEditor from
// level text and call PanelRows, StepRow, RowValue and HitField directly; the rest go through
// TPageGame, which sends keys, characters and pointer events to a headless game and then reads the
// page's own state. A key press and the character it types are separate events, so several tests
// send both in that order. Changes made straight on the model reach the page's preview with the
// next input event.
bool HasRow(const std::vector<TPanelRow>& rows, const std::string& key) {
    for (const TPanelRow& r : rows)
        if (r.Key == key) return true;
    return false;
}

// With the default selection no item is chosen, and PanelRows then gives the rows of the level's
// own keys.
TLevelEditor EditorOf(const std::string& text, TEditSelection selection = {}) {
    TLevelEditor editor(ParseLevel(text));
    editor.Select(selection);
    return editor;
}

// The expected rows come from the key tables themselves, so a key added to a table without a row
// in the panel fails here under its own name.
TEST(LevelPanelRows, EveryKeyOfTheSelectionsGroupHasARow) {
    const TLevelEditor header = EditorOf("");
    for (const auto& key : LevelHeaderKeys())
        EXPECT_TRUE(HasRow(PanelRows(header), key.Spec.Name)) << key.Spec.Name;
    // Target 2 and magnet 3 are used, not number 1, so the row keys have to carry the selected
    // item's number: T2_ and M3_.
    const TLevelEditor target = EditorOf("T2_VISIBLE=1\r\n", {kgTarget, 2});
    for (const auto& key : LevelTargetKeys())
        EXPECT_TRUE(HasRow(PanelRows(target), std::string("T2_") + key.Spec.Name)) << key.Spec.Name;
    const TLevelEditor magnet = EditorOf("M3_VISIBLE=1\r\n", {kgMagnet, 3});
    for (const auto& key : LevelMagnetKeys())
        EXPECT_TRUE(HasRow(PanelRows(magnet), std::string("M3_") + key.Spec.Name)) << key.Spec.Name;
    // Another group's keys stay out.
    EXPECT_FALSE(HasRow(PanelRows(target), "ISWIND"));
    EXPECT_FALSE(HasRow(PanelRows(header), "T1_X"));
}

TEST(LevelPanelRows, APathHasARowForEachOfItsPoints) {
    const TLevelEditor editor =
        EditorOf("T1_VISIBLE=1\r\nT1_COORDARRAY=10,20,30:40,50,60:70,80,90\r\n", {kgTarget, 1});
    int points = 0;
    for (const TPanelRow& r : PanelRows(editor))
        if (r.Kind == rkPathPoint) {
            // The counter is also the expected index: the point rows must come in path order,
            // numbered 0, 1, 2, and leave it at 3.
            EXPECT_EQ(r.Point, points);
            ++points;
        }
    EXPECT_EQ(points, 3);
}

// One press on a panel row: a line of level text, the full key of the row to step, the direction
// as -1 or 1, and the value the key must hold afterwards.
struct TStepCase {
    const char* Text;
    const char* Key;
    int Direction;
    int32_t Expected;
};

TEST(LevelPanelRows, StepsKeepWithinTheKeysRange) {
    const TStepCase cases[] = {
        {"T1_SIZE=2", "T1_SIZE", 1, 2},       // the smallest size is the last
        {"T1_GOTYPE=0", "T1_GOTYPE", -1, 0},  // no motion below standing
        {"T1_GOTYPE=1", "T1_GOTYPE", 1, 2},   // gliding to jumping
        {"ISWIND=0", "ISWIND", -1, 1},        // a switch turns over either way
        {"ISWIND=1", "ISWIND", 1, 0},
        {"TIMELIMIT=1000", "TIMELIMIT", 1, 1100},         // the time goes by a hundred ticks
        {"", "T1_PICTUREINDEX", -1, kRandomIndex},        // random is the lowest
        {"T1_PICTUREINDEX=-1", "T1_PICTUREINDEX", 1, 0},  // then the first picture
        {"BACKGROUNDTYPE=4", "BACKGROUNDTYPE", 1, 4},
        {"T1_X=2147483647", "T1_X", 1, 2147483647},  // no overflow past the largest
    };
    for (const TStepCase& c : cases) {
        SCOPED_TRACE(std::string(c.Text) + " " + c.Key);
        // T1_VISIBLE follows the case's own line, so target 1 is there to select even where the
        // case is about a level key or gives no text at all.
        TLevelEditor editor = EditorOf(std::string(c.Text) + "\r\nT1_VISIBLE=1\r\n", {kgTarget, 1});
        std::vector<TPanelRow> rows = PanelRows(editor);
        // The panel shows one group at a time, so the rows are gathered twice, with target 1
        // selected and with nothing selected. That way a case may name a key of either group.
        editor.Select({});
        for (const TPanelRow& r : PanelRows(editor)) rows.push_back(r);
        // The pointer is taken after the last push_back, since a growing vector moves its elements
        // and would leave it dangling.
        const TPanelRow* row = nullptr;
        for (const TPanelRow& r : rows)
            if (r.Key == c.Key) row = &r;
        ASSERT_NE(row, nullptr);
        // Gathering the rows cleared the selection; the step is made with target 1 selected again.
        editor.Select({kgTarget, 1});
        StepRow(editor, *row, c.Direction);
        EXPECT_EQ(*editor.Number(c.Key), c.Expected);
    }
}

TEST(LevelPanelRows, ValuesShowWhatTheyMean) {
    SetupTextTable("en");
    const TLevelEditor editor =
        EditorOf("T1_VISIBLE=1\r\nT1_GOTYPE=1\r\nT1_TYPE=3\r\nT1_BONUSNUMBER=8\r\n", {kgTarget, 1});
    // Keyed by the name without its T1_ prefix. A lookup of a name that has no row gives an empty
    // string, so a missing row fails its check too.
    std::map<std::string, std::string> shown;
    for (const TPanelRow& r : PanelRows(editor)) shown[r.Name] = RowValue(editor, r);
    EXPECT_EQ(shown["VISIBLE"], "yes");
    EXPECT_EQ(shown["NEEDHIT"], "no");
    EXPECT_EQ(shown["GOTYPE"], "glides");
    EXPECT_EQ(shown["PICTUREINDEX"], "random");
    EXPECT_EQ(shown["COORDARRAY"], "0");
    EXPECT_EQ(shown["TYPE"], "ring");
    EXPECT_EQ(shown["BONUSNUMBER"], "none");
    EXPECT_EQ(shown["PHAZE1"], "0");  // a number without names
    for (const TPanelRow& r : PanelRows(editor))
        if (r.Name == "NEEDHIT" || r.Name == "SIZE") {
            EXPECT_EQ(RowCaption(r), r.Name == "SIZE" ? "Size" : "Must be hit");
        }
    const TLevelEditor magnet = EditorOf("M1_VISIBLE=1\r\n", {kgMagnet, 1});
    for (const TPanelRow& r : PanelRows(magnet))
        if (r.Name == "SIZE") {
            EXPECT_EQ(RowCaption(r), "Reach");  // a magnet's size is its reach
        }
    // The text table is shared by the whole process, so the language is put back for the tests
    // that run later. The checks above are EXPECTs, which do not return early, so a failed one
    // still lets this line run.
    SetupTextTable("ru");
}

// A tap on the field and what it must take. An empty Expected means the tap takes nothing.
struct THitCase {
    const char* What;
    int32_t X, Y;
    TFieldHit Expected;
};

TEST(LevelFieldHits, ATapTakesThePathPointThenTheTopmostItem) {
    const TLevel level = ParseLevel(
        "T1_VISIBLE=1\r\nT1_X=100\r\nT1_Y=100\r\nT1_COORDARRAY=400,400,10:200,200,10\r\n"
        "T2_VISIBLE=1\r\nT2_X=110\r\nT2_Y=100\r\nT3_VISIBLE=0\r\nT3_X=600\r\nT3_Y=100\r\n"
        "T4_VISIBLE=1\r\nT4_X=200\r\nT4_Y=200\r\nT4_SIZE=2\r\n"
        "M1_VISIBLE=1\r\nM1_X=300\r\nM1_Y=300\r\n");
    // The distances decide the cases. A tap at x 105 is 5 from both target 1 (100) and target 2
    // (110), so drawing order settles it; at 84 it is 16 from the first and 26 from the second.
    // The tap at 201,201 is 1 off both target 4 and the second path point of target 1, and the
    // point wins.
    const THitCase cases[] = {
        {"the later drawn of two targets", 105, 100, {fhItem, kgTarget, 2}},
        {"the first target, clear of the second", 84, 100, {fhItem, kgTarget, 1}},
        {"a path point of the selected target", 402, 398, {fhPathPoint, kgTarget, 1, 0}},
        {"a path point over the targets", 201, 201, {fhPathPoint, kgTarget, 1, 1}},
        {"a magnet", 310, 290, {fhItem, kgMagnet, 1}},
        {"a small target still takes a finger", 214, 200, {fhItem, kgTarget, 4}},
        {"a hidden target takes nothing", 600, 100, {}},
        {"nothing", 500, 50, {}},
    };
    for (const THitCase& c : cases) {
        SCOPED_TRACE(c.What);
        const TFieldHit hit = HitField(level, {kgTarget, 1}, nullptr, c.X, c.Y);
        EXPECT_EQ(hit.Kind, c.Expected.Kind);
        EXPECT_EQ(hit.Group, c.Expected.Group);
        EXPECT_EQ(hit.Number, c.Expected.Number);
        EXPECT_EQ(hit.Point, c.Expected.Point);
    }
    // Without the selection the path points take nothing.
    EXPECT_EQ(HitField(level, {}, nullptr, 402, 398).Kind, fhNone);
}

// A game with the level page open on a level file in a temporary folder.
struct TPageGame : THeadlessGame {
    // A member is built before the constructor's body runs, so the temporary folder is there by
    // the time the body writes or opens a file.
    TTempDir Dir;
    // With no text given no file is written, and the page opens an empty level under that name.
    // Level 0 goes with a plain level file; a scenario's levels count from 1.
    explicit TPageGame(const std::string& file = "level.txt", int level = 0,
                       const std::string& scenario = "") {
        if (!scenario.empty()) WriteFile(file, scenario);
        Game->Draw->Initialize();
        // An ASSERT cannot be used in a constructor, because it returns from the function, so a
        // failed opening is recorded and the test goes on.
        EXPECT_TRUE(Game->OpenEditor(file, level));
    }
    TEditorLevelPage& Page() { return Game->Editor->Level; }
    TLevelEditor& Model() { return Page().Model; }
    // Moves in four equal parts, the last landing exactly on the end point: from 50,60 to 70,90
    // the pointer passes 55,67, 60,75 and 65,82. Several moves are needed to show that they join
    // into one undo step.
    void Drag(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        Game->EditorPointer(paDown, x1, y1);
        for (int k = 1; k <= 4; ++k)
            Game->EditorPointer(paMove, x1 + (x2 - x1) * k / 4, y1 + (y2 - y1) * k / 4);
        Game->EditorPointer(paUp, x2, y2);
    }
    TEditorRect Tool(TLevelTool tool) { return LevelPageLayout(Page().PanelLeft).Tools[tool]; }
    // Presses and releases at the rectangle's centre with no move between, so it cannot be taken
    // for a drag.
    void Tap(const TEditorRect& r) {
        Game->EditorPointer(paDown, r.X + r.W / 2, r.Y + r.H / 2);
        Game->EditorPointer(paUp, r.X + r.W / 2, r.Y + r.H / 2);
    }
};

TEST(LevelPage, ADragIsOneStepOfTheHistory) {
    TPageGame g;
    g->EditorKey('N', false);
    // A copy, not a reference, because the drag and the undos change the target in the model.
    const TTargetRec placed = g.Model().Level().Targets[1];
    ASSERT_EQ(placed.Visible, 1);
    EXPECT_EQ(placed.NeedHit, 1);  // a new target is one to hit
    // The press is 3 to the right of the target's centre and that offset is kept through the drag:
    // the pointer ends at 100, the target at 100 - 3 = 97.
    g.Drag(placed.X + 3, placed.Y, 100, 120);
    EXPECT_EQ(g.Model().Level().Targets[1].X, 97);
    EXPECT_EQ(g.Model().Level().Targets[1].Y, 120);
    g->EditorChar(kCtrlZ, false);
    EXPECT_EQ(g.Model().Level().Targets[1].X, placed.X);
    EXPECT_EQ(g.Model().Level().Targets[1].Visible, 1);
    g->EditorChar(kCtrlZ, false);  // the placing, with its need to be hit, was one step too
    EXPECT_EQ(g.Model().Level().Targets[1].Visible, 0);
    // Two redos, one for the placing and one for the drag, bring back the dragged place.
    g->EditorChar(kCtrlY, false);
    g->EditorChar(kCtrlY, false);
    EXPECT_EQ(g.Model().Level().Targets[1].X, 97);
}

TEST(LevelPage, PathPointsAreAddedByATapAndDraggedAndRemoved) {
    TPageGame g;
    g->EditorKey('N', false);
    // Worked out once for a panel that is not on the left, so the test counts on the panel keeping
    // that side throughout.
    const TLevelPageLayout l = LevelPageLayout(false);
    // The target's rows: Page Down brings the path's row.
    const std::vector<TPanelRow> rows = PanelRows(g.Model());
    int pathRow = -1;
    for (int k = 0; k < int(rows.size()); ++k)
        if (rows[size_t(k)].Kind == rkPath) pathRow = k;
    ASSERT_GE(pathRow, 0);
    while (g.Page().Scroll + l.RowsPerPage <= pathRow) g->EditorKey(VK_NEXT, false);
    pathRow -= g.Page().Scroll;
    // Each round taps the button again before the field, and the points join the path in the order
    // they are tapped.
    for (auto [x, y] : {std::pair{50, 60}, std::pair{300, 400}}) {
        g.Tap(l.Minus(pathRow));  // "+ point"
        EXPECT_TRUE(g.Page().AddingPoint);
        g->DrawFrame();
        SaveFrame(g.Draw, "editor-adding-point");
        g->EditorPointer(paDown, x, y);
        g->EditorPointer(paUp, x, y);
    }
    // A reference into the model, so the checks after the drag and the removal read the path as it
    // is by then.
    const TTargetRec& t = g.Model().Level().Targets[1];
    ASSERT_EQ(TLevelEditor::PathLength(t), 2);
    EXPECT_EQ(t.Path[1], (TPathPoint{300, 400, kNewPointFrames}));
    // The press is right on the first point, so the point ends where the pointer does, and its
    // frame count is untouched.
    g.Drag(50, 60, 70, 90);
    EXPECT_EQ(t.Path[0], (TPathPoint{70, 90, kNewPointFrames}));
    EXPECT_EQ(t.Visible, 1);  // the target stays where it was
    g.Tap(l.Plus(pathRow));   // "- point": the chosen one, the one dragged
    ASSERT_EQ(TLevelEditor::PathLength(t), 1);
    EXPECT_EQ(t.Path[0], (TPathPoint{300, 400, kNewPointFrames}));
}

TEST(LevelPage, TabSelectsTheNextItemAndDeleteRemovesIt) {
    TPageGame g;
    g->EditorKey('N', false);
    g->EditorKey('M', false);
    g->EditorKey('N', false);
    // Placing an item selects it, so the selection is cleared to make Tab start from the
    // beginning.
    g.Model().Select({});
    std::vector<TEditSelection> seen;
    for (int k = 0; k < 4; ++k) {
        g->EditorKey(VK_TAB, false);
        seen.push_back(g.Model().Selection());
    }
    // Tab goes by group and number, not by the order of placing: the magnet was placed second but
    // comes after both targets, and the fourth Tab wraps round to target 1.
    const std::vector<TEditSelection> expected = {
        {kgTarget, 1}, {kgTarget, 2}, {kgMagnet, 1}, {kgTarget, 1}};
    EXPECT_EQ(seen, expected);
    g->EditorKey(VK_DELETE, false);
    EXPECT_EQ(g.Model().Level().Targets[1].Visible, 0);
    EXPECT_EQ(g.Model().Selection(), TEditSelection{});
}

TEST(LevelPage, ArrowsNudgeTheSelectionAsOneStepUntilOtherInput) {
    TPageGame g;
    g->EditorKey('N', false);
    const TTargetRec& t = g.Model().Level().Targets[1];
    // The starting place is copied, while t goes on following the model.
    const int32_t x = t.X, y = t.Y;
    g->EditorKey(VK_RIGHT, false);
    g->EditorKey(VK_RIGHT, true);
    g->EditorKey(VK_UP, false);
    // Each arrow press moves by 1, whichever flag comes with it: two to the right and one up.
    EXPECT_EQ(t.X, x + 2);
    EXPECT_EQ(t.Y, y - 1);
    // There is one item in the level, so Tab comes back to the same target and the next arrow
    // still moves it.
    g->EditorKey(VK_TAB, false);  // other input ends the step
    g->EditorKey(VK_DOWN, false);
    EXPECT_EQ(t.Y, y);
    g->EditorChar(kCtrlZ, false);
    EXPECT_EQ(t.Y, y - 1);
    // The second undo takes back all three earlier arrows together, and the placing is left as a
    // step of its own.
    g->EditorChar(kCtrlZ, false);
    EXPECT_EQ(t.X, x);
    EXPECT_EQ(t.Y, y);
    EXPECT_EQ(t.Visible, 1);
    // A chosen path point moves instead of its target.
    g.Model().AddPathPoint(1, {20, 30, 5});
    // A tap on the point chooses it. Without this the arrow below would move the target.
    g->EditorPointer(paDown, 20, 30);
    g->EditorPointer(paUp, 20, 30);
    g->EditorKey(VK_LEFT, false);
    EXPECT_EQ(t.Path[0], (TPathPoint{19, 30, 5}));
    EXPECT_EQ(t.X, x);
}

TEST(LevelPage, TheNameIsTypedAndEscCancelsIt) {
    TPageGame g;
    const TLevelPageLayout l = LevelPageLayout(false);
    // With nothing selected, the first row of the panel is the level's name.
    g.Tap(l.Value(0));
    EXPECT_TRUE(g->EditorTakesText());
    for (char c : std::string("Ab")) g->EditorChar(uint8_t(c), false);
    g->DrawFrame();
    SaveFrame(g.Draw, "editor-typing");
    g->EditorKey(VK_RETURN, false);  // the key itself does nothing: its character ends
    g->EditorChar(13, false);
    EXPECT_FALSE(g->EditorTakesText());
    EXPECT_EQ(g.Model().Level().Name, "Ab");
    g.Tap(l.Value(0));
    // Backspace and the letter change the text being typed, not the model, so cancelling leaves
    // the name as it was entered before.
    g->EditorChar(8, false);
    g->EditorChar('x', false);
    g->EditorKey(VK_ESCAPE, false);
    g->EditorChar(27, false);
    EXPECT_EQ(g.Model().Level().Name, "Ab");
    EXPECT_EQ(g->Editor->Page, epLevel);  // Esc ended the typing, not the page
}

TEST(LevelPage, UnsavedChangesAreAskedAboutOnEscAndOnClose) {
    {
        // Each part has its own game and folder, so a level.txt saved in one cannot be found by
        // the next.
        TPageGame g;
        EXPECT_TRUE(g->MayClose());  // nothing to lose
        g->EditorKey('N', false);
        // MayClose does more than answer: with unsaved changes it puts up the question and returns
        // false, and a second call while the question is up returns true. The order of these
        // checks matters.
        EXPECT_FALSE(g->MayClose());
        EXPECT_TRUE(g.Page().Asking);
        EXPECT_TRUE(g->MayClose());  // asked again while the question is up
        g.Tap(QuestionButton(2));    // Stay
        EXPECT_FALSE(g.Page().Asking);
        g->EditorKey(VK_ESCAPE, false);
        // The character of the same Esc press arrives after the question is up and must not answer
        // it, or one press would both ask and leave.
        g->EditorChar(27, false);
        EXPECT_TRUE(g.Page().Asking);
        EXPECT_EQ(g->Editor->Page, epLevel);
        g->EditorKey(VK_ESCAPE, false);  // Esc again leaves without saving
        EXPECT_EQ(g->Editor->Page, epFiles);
        EXPECT_FALSE(g->EditorUnsaved());
        EXPECT_FALSE(std::filesystem::exists("level.txt"));
    }
    {
        TPageGame g;
        g->EditorKey('N', false);
        g->EditorKey(VK_ESCAPE, false);
        g->EditorKey(VK_F2, false);  // F2 saves, then leaves
        EXPECT_EQ(g->Editor->Page, epFiles);
        // The file is read back and parsed, which shows that the save was done before the page was
        // left.
        EXPECT_EQ(ParseLevel(ReadFile("level.txt")).Targets[1].Visible, 1);
    }
    {
        TPageGame g;
        g->EditorKey('N', false);
        g->EditorKey(VK_ESCAPE, false);
        g.Tap(QuestionButton(1));  // Leave
        EXPECT_EQ(g->Editor->Page, epFiles);
        EXPECT_FALSE(std::filesystem::exists("level.txt"));
    }
}

TEST(LevelPage, SaveWritesTheLevelFileAndSaysSo) {
    TPageGame g;
    g->EditorKey('N', false);
    g->EditorChar(kCtrlS, false);
    EXPECT_FALSE(g->EditorUnsaved());
    EXPECT_EQ(g.Page().Notice, Phrase(phEdSaved));
    EXPECT_EQ(ParseLevel(ReadFile("level.txt")).Targets[1].NeedHit, 1);
    // A folder where the file should be: the write fails, the game says so, nothing is lost.
    TPageGame folder("sub");
    std::filesystem::create_directory("sub2");
    // The name is changed after the page has opened on an ordinary one, so it is the write that
    // meets the folder, not the opening.
    folder.Page().FileName = "sub2";
    folder->EditorKey('N', false);
    folder->EditorKey(VK_F2, false);
    EXPECT_TRUE(folder->EditorUnsaved());
    // An ASSERT, because the next line indexes the first message.
    ASSERT_EQ(folder.Host.Messages.size(), 1u);
    EXPECT_NE(folder.Host.Messages[0].find("sub2"), std::string::npos);
}

TEST(LevelPage, ASaveThatWouldLoseTheChangeIsRefusedWithItsReason) {
    // The empty flag stops the game's reading before the targets' keys.
    TPageGame g("stop.txt", 0, "ISNIGHT=\r\n");
    // The new target's keys would come after the point where reading stops, so the written text
    // would read back without the target. The save must be refused and the file left byte for byte
    // as it was.
    g->EditorKey('N', false);
    g->EditorKey(VK_F2, false);
    EXPECT_TRUE(g->EditorUnsaved());
    EXPECT_EQ(g.Page().Notice, Phrase(phEdWouldNotRead));
    EXPECT_EQ(ReadFile("stop.txt"), "ISNIGHT=\r\n");
    g->DrawFrame();
    SaveFrame(g.Draw, "editor-refused-save");
    g->EditorKey('M', false);  // the next change: the notice was about the level before
    EXPECT_EQ(g.Page().Notice, "");
}

TEST(LevelPage, AScenariosLevelIsSavedIntoTheScenario) {
    // Levels are numbered from 1 in OpenEditor but from 0 in the list read back, so level 2 here
    // is levels[1] below.
    TPageGame g("s.lev", 2, ScenarioBytes({"NAME=One\r", "NAME=Two\rISWIND=0\r"}));
    EXPECT_EQ(g.Model().Level().Name, "Two");
    g.Model().SetNumber("ISWIND", 1);
    g->EditorKey(VK_F2, false);
    EXPECT_FALSE(g->EditorUnsaved());
    std::vector<std::string> levels;
    ASSERT_TRUE(ReadScenarioLevels(*g->Files(), "s.lev", levels));
    ASSERT_EQ(levels.size(), 2u);
    // The level that was not open keeps its exact text, not just equal values.
    EXPECT_EQ(levels[0], "NAME=One\r");
    EXPECT_EQ(ParseLevel(levels[1]).IsWind, 1);
    EXPECT_EQ(ParseLevel(levels[1]).Name, "Two");
}

TEST(LevelPage, AFileThatCannotBeReadLeavesThePageAsItWas) {
    TPageGame g;
    WriteFile("s.lev", ScenarioBytes({"NAME=One\r"}));
    g->EditorKey('N', false);
    // A copy, so that it can be compared with the model after the failed openings.
    const TLevel before = g.Model().Level();
    // Three openings fail for different reasons: a level number past the scenario's end, a file
    // that is not there, and a text one byte over the limit. Each adds one message to the host and
    // leaves the level, the file name and the undo history alone.
    EXPECT_FALSE(g->OpenEditor("s.lev", 3));  // no level 3
    EXPECT_FALSE(g->OpenEditor("not-a-scenario.lev", 1));
    WriteFile("huge.txt", std::string(kTextFileLimit + 1, ' '));  // more than a level holds
    EXPECT_FALSE(g->OpenEditor("huge.txt"));
    EXPECT_EQ(g.Host.Messages.size(), 3u);
    EXPECT_EQ(g.Model().Level(), before);
    EXPECT_EQ(g.Page().FileName, "level.txt");
    EXPECT_TRUE(g.Model().CanUndo());
}

TEST(LevelPage, TheLevelLivesOnThePagesOwnCopy) {
    TPageGame g;
    // The level is built on the model directly, so the page has had no input yet and its preview
    // is still the old one.
    g.Model().PlaceTarget(100, 100);
    g.Model().SetNumber("T1_GOTYPE", gtGlide);
    g.Model().AddPathPoint(1, {100, 100, 10});
    g.Model().AddPathPoint(1, {300, 100, 10});
    g->EditorKey(VK_PRIOR, false);  // any input shows the change
    g->Level.Targets[1].X = 555;    // play's level is not the page's
    // The frames move the preview's copy of the target. Play's level must keep its 555 and the
    // edited level its 100.
    for (int k = 0; k < 6; ++k) g->Frame();
    EXPECT_EQ(g->Level.Targets[1].X, 555);
    EXPECT_GT(g.Page().Preview.Targets[1].X, 100);  // gliding along its path
    EXPECT_EQ(g.Model().Level().Targets[1].X, 100);
    // A change starts the preview again from the level's start.
    g.Model().SetNumber("T1_Y", 120);
    g->EditorKey(VK_PRIOR, false);
    // No frame has run since the preview restarted, so the target must be exactly at its starting
    // place, not part of the way along.
    EXPECT_EQ(g.Page().Preview.Targets[1].X, 100);
    EXPECT_EQ(g.Page().Preview.Targets[1].Y, 120);
}

TEST(LevelPage, PageDownShowsTheNextRowsOfTheItemJustTapped) {
    TPageGame g;
    g->EditorKey('N', false);
    // The new target is still selected, so this tap on empty field clears the selection and brings
    // up the level's own rows.
    g->EditorPointer(paDown, 5, 5);  // nothing there: nothing selected
    g->EditorPointer(paUp, 5, 5);
    g->EditorKey(VK_NEXT, false);
    ASSERT_GT(g.Page().Scroll, 0);  // the level's second page
    const TTargetRec& t = g.Model().Level().Targets[1];
    g->EditorPointer(paDown, t.X, t.Y);
    g->EditorPointer(paUp, t.X, t.Y);
    EXPECT_EQ(g.Page().Scroll, 0);  // the target's rows from their first
    g->EditorKey(VK_NEXT, false);
    // One Page Down goes on by exactly the number of rows that fit, so no row is skipped between
    // pages.
    EXPECT_EQ(g.Page().Scroll, LevelPageLayout(false).RowsPerPage);
}

TEST(LevelPage, ItemsAndPathsFarOffTheFieldAreDrawnAndTappedSafely) {
    TPageGame g("far.txt", 0,
                "T1_VISIBLE=1\r\nT1_X=2147483647\r\nT1_Y=-2147483648\r\n"
                "T1_COORDARRAY=-2147483648,2147483647,1:2147483647,-2147483648,1:5,5,1\r\n"
                "M1_VISIBLE=1\r\nM1_X=-2147483648\r\nM1_Y=2147483647\r\n");
    // Tab selects the target, as no tap on the field could reach it. With places at both ends of
    // the 32-bit range, a plain difference such as 2147483647 - (-2147483648) = 4294967295 does
    // not fit in 32 bits.
    g->EditorKey(VK_TAB, false);
    ASSERT_EQ(g.Model().Selection(), (TEditSelection{kgTarget, 1}));
    g->Frame();
    g->EditorPointer(paDown, 5, 5);  // the path's one point on the field
    g->EditorPointer(paMove, 40, 40);
    g->EditorPointer(paUp, 40, 40);
    // The point at 5,5 is the third of the path, so its index is 2.
    EXPECT_EQ(g.Model().Level().Targets[1].Path[2], (TPathPoint{40, 40, 1}));
    g->EditorKey(VK_TAB, false);
    g->Frame();
    EXPECT_EQ(g.Model().Selection(), (TEditSelection{kgMagnet, 1}));
}

TEST(LevelPage, TheCheckersMessagesFollowEveryChange) {
    TPageGame g;
    // Counts the findings about the level as a whole, those whose item is the empty selection;
    // each comparison adds 0 or 1. The findings are read anew at every call.
    auto onLevel = [&] {
        int n = 0;
        for (const TLevelFinding& f : g.Page().Findings) n += f.Item == TEditSelection{};
        return n;
    };
    const int empty = onLevel();
    EXPECT_GT(empty, 0);  // an empty level has no target to hit
    g->EditorKey('N', false);
    // The new target is one to hit, so a finding about the whole level goes away. Only a drop is
    // asked for, which leaves the checker free to have other messages.
    EXPECT_LT(onLevel(), empty);
    g->EditorChar(kCtrlZ, false);
    EXPECT_EQ(onLevel(), empty);
}

TEST(LevelPage, AGlidingTargetIsTakenWhereItIsShownAndDraggedFromItsPlace) {
    TPageGame g("glide.txt", 0,
                "T1_VISIBLE=1\r\nT1_X=50\r\nT1_Y=100\r\nT1_GOTYPE=1\r\n"
                "T1_COORDARRAY=50,100,100:350,100,100\r\n");
    // The frames carry the preview's target along its path from 50 towards 350, while the level
    // keeps it at 50.
    for (int k = 0; k < 60; ++k) g->Frame();
    const TTargetRec& shown = g.Page().Preview.Targets[1];
    ASSERT_GT(shown.X, 150);  // well on its way
    // The coordinates are passed by value, so the drag keeps its numbers even when the change
    // restarts the preview that shown refers to.
    g.Drag(shown.X, shown.Y, shown.X + 10, shown.Y + 20);
    EXPECT_EQ(g.Model().Selection(), (TEditSelection{kgTarget, 1}));
    // The pointer went 10 right and 20 down, so the place goes from 50,100 to 60,120. Had the
    // shown place been written instead, X would be over 160.
    EXPECT_EQ(g.Model().Level().Targets[1].X, 60);  // its place moved as far as the pointer
    EXPECT_EQ(g.Model().Level().Targets[1].Y, 120);
}

TEST(LevelPage, ComingBackFromPlayKeepsSelectionHistoryAndScroll) {
    TPageGame g;
    g->EditorKey('N', false);
    g->EditorKey(VK_NEXT, false);
    const int scroll = g.Page().Scroll;
    ASSERT_GT(scroll, 0);
    // Play is set up by hand, with just the state and the flag that the return puts back.
    g->State = gsPlaying;
    g->PlayingFromEditor = true;
    ReturnToLevelPage(*g);
    EXPECT_EQ(g->State, gsEditor);
    EXPECT_FALSE(g->PlayingFromEditor);
    EXPECT_EQ(g.Model().Selection(), (TEditSelection{kgTarget, 1}));
    EXPECT_TRUE(g.Model().CanUndo());
    EXPECT_EQ(g.Page().Scroll, scroll);
}

}  // namespace
