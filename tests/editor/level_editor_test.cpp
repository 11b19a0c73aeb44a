// The level editor's model: levels come back as their authors wrote them, edits reach the
// level text as meant, every key of the table is editable within its range, and every change
// can be undone and redone.
#include "editor/level_editor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <vector>

#include "common/encoding.h"
#include "platform/files.h"
#include "scenario/level_check_keys.h"
#include "scenario/level_parse.h"
#include "support/headless_game.h"

namespace fs = std::filesystem;

namespace {

// Files kept in memory; a save can be made to fail, and a file to exist but not be readable.
class TMemoryFiles : public TFiles {
public:
    // The buffer is emptied before the checks, so a failed read leaves no bytes of an earlier one.
    // A file of exactly limit bytes is still read.
    bool Read(const std::string& name, std::string& bytes, size_t limit) override {
        bytes.clear();
        const auto it = Stored.find(name);
        if (it == Stored.end() || Unreadable || it->second.size() > limit) return false;
        bytes = it->second;
        return true;
    }
    // Unreadable plays no part here. That is how a test gets a file that exists and cannot be
    // read, which Open answers with orUnreadable and not with orNew.
    bool Exists(const std::string& name) override { return Stored.count(name) > 0; }
    // A failing write returns before Stored is touched, so a test can compare the file with what
    // it held before.
    bool Replace(const std::string& name, const std::string& bytes) override {
        if (FailWrites) return false;
        Stored[name] = bytes;
        return true;
    }

    std::map<std::string, std::string> Stored;
    bool FailWrites = false;
    bool Unreadable = false;
};

// Every level file of the shipped scenarios as the game reads it: Windows-1251, CR LF.
std::vector<std::pair<std::string, std::string>> ShippedLevelFiles() {
    const fs::path root = fs::path(ZOP_SOURCE_DIR) / "assets/levels";
    std::vector<std::pair<std::string, std::string>> levels;
    for (const fs::directory_entry& folder : fs::directory_iterator(root))
        for (const fs::directory_entry& file : fs::directory_iterator(folder.path())) {
            if (file.path().extension() != ".txt" || file.path().filename() == "list.txt") continue;
            std::string text;
            // Each line feed becomes CR LF after the conversion to Windows-1251, so "A\nB" turns
            // into "A\r\nB".
            for (char c : Utf8ToCp1251(ReadFile(file.path().string())))
                text += c == '\n' ? std::string("\r\n") : std::string(1, c);
            levels.push_back({file.path().string(), text});
        }
    // Directory iteration has no set order; sorting keeps the order of the levels the same from
    // run to run.
    std::sort(levels.begin(), levels.end());
    return levels;
}

TEST(LevelEditor, ShippedLevelsSaveUnchangedByteForByte) {
    const auto levels = ShippedLevelFiles();
    // Without a lower bound the loop below would pass even if it found no levels to check.
    ASSERT_GE(levels.size(), 30u);
    for (const auto& [name, text] : levels) {
        SCOPED_TRACE(name);
        TMemoryFiles files;
        files.Stored["level.txt"] = text;
        TLevelEditor editor;
        ASSERT_EQ(editor.Open(files, "level.txt"), orOpened);
        // Setting a key to the value it holds is no change.
        EXPECT_FALSE(editor.SetNumber("ISWIND", *editor.Number("ISWIND")));
        EXPECT_FALSE(editor.Dirty());
        EXPECT_FALSE(editor.CanUndo());
        // The copy goes to another name, so the comparison sees what Save wrote. Under the old
        // name, a Save that wrote nothing would pass as well.
        ASSERT_EQ(editor.Save(files, "copy.txt"), srSaved);
        EXPECT_EQ(files.Stored["copy.txt"], text);
    }
}

TEST(LevelEditor, ScriptedLevelReadsBackAsMeant) {
    TMemoryFiles files;
    TLevelEditor editor;
    editor.PlaceTarget(1, 1);  // what was open before goes
    ASSERT_EQ(editor.Open(files, "new.txt"), orNew);
    EXPECT_FALSE(editor.CanUndo());
    // PlaceTarget returns the number of the target it filled. Numbers start at 1 and are also the
    // index into Targets, as the checks on Targets[1] and Targets[2] below show.
    EXPECT_EQ(editor.PlaceTarget(100, 120), 1);
    EXPECT_EQ(editor.PlaceTarget(300, 200), 2);
    EXPECT_EQ(editor.Selection(), (TEditSelection{kgTarget, 2}));
    EXPECT_TRUE(editor.SetNumber("T1_GOTYPE", gtGlide));
    EXPECT_TRUE(editor.AddPathPoint(1, {100, 120, 40}));
    EXPECT_TRUE(editor.AddPathPoint(1, {400, 120, 40}));
    EXPECT_TRUE(editor.SetNumber("T1_NEEDHIT", 1));
    EXPECT_TRUE(editor.SetNumber("T2_NEEDHIT", 1));
    EXPECT_TRUE(editor.SetNumber("ISWIND", 1));
    EXPECT_TRUE(editor.SetNumber("WINDX", 3));
    // Written as it stands, this text would end the NAME line and start a line of its own that
    // sets ISNIGHT. CR and LF each become a space, hence the two spaces expected in the name
    // below.
    EXPECT_TRUE(editor.SetText("NAME", "Wind\r\nISNIGHT=1"));
    EXPECT_TRUE(editor.Dirty());
    ASSERT_EQ(editor.Save(files, "new.txt"), srSaved);
    EXPECT_FALSE(editor.Dirty());

    // The saved text goes through the parser and not through the editor, so a mistake that the
    // editor makes both in writing and in holding the level still shows.
    const TLevel read = ParseLevel(files.Stored["new.txt"]);
    EXPECT_EQ(read.Name, "Wind  ISNIGHT=1");  // a name cannot break its line
    EXPECT_EQ(read.IsNight, 0);
    EXPECT_EQ(read.IsWind, 1);
    EXPECT_EQ(read.WindX, 3.0f);
    const TTargetRec& glider = read.Targets[1];
    EXPECT_EQ(glider.Visible, 1);
    EXPECT_EQ(glider.NeedHit, 1);
    EXPECT_EQ(glider.GoType, gtGlide);
    EXPECT_EQ(TLevelEditor::PathLength(glider), 2);
    EXPECT_EQ(glider.Path[0], (TPathPoint{100, 120, 40}));
    EXPECT_EQ(glider.Path[1], (TPathPoint{400, 120, 40}));
    const TTargetRec& stander = read.Targets[2];
    EXPECT_EQ(stander.Visible, 1);
    EXPECT_EQ(stander.X, 300);
    EXPECT_EQ(stander.Y, 200);
    EXPECT_EQ(stander.GoType, gtStand);
    EXPECT_EQ(read.Targets[3].Visible, 0);
    // An empty level holds no picture or background indices, so the game picks them at random.
    EXPECT_EQ(files.Stored["new.txt"].find("INDEX"), std::string::npos) << files.Stored["new.txt"];
    // The level the editor held is the level the text gives.
    EXPECT_EQ(static_cast<const TLevelValues&>(read),
              static_cast<const TLevelValues&>(editor.Level()));
}

TEST(LevelEditor, AuthorsLinesStayAndChangedKeysAreRewrittenInPlace) {
    TMemoryFiles files;
    files.Stored["a.txt"] =
        "; my level\r\nt1_visible=1\r\nT1_X=10\r\nT1_Y=20\r\nMYNOTE=keep me\r\nT1_X=99\r\n";
    TLevelEditor editor;
    ASSERT_EQ(editor.Open(files, "a.txt"), orOpened);
    // T1_X stands twice in the text. The first line is the one rewritten, from 10 to 50, while the
    // later T1_X=99 stays as its author left it, like the comment, the unknown key and the key in
    // small letters.
    EXPECT_TRUE(editor.MoveItem({kgTarget, 1}, 50, 60));
    ASSERT_EQ(editor.Save(files, "a.txt"), srSaved);
    EXPECT_EQ(files.Stored["a.txt"],
              "; my level\r\nt1_visible=1\r\nT1_X=50\r\nT1_Y=60\r\nMYNOTE=keep me\r\nT1_X=99\r\n");
}

TEST(LevelEditor, EveryKeyOfTheTableIsEditableWithinItsRange) {
    for (const TKnownKey& key : KnownLevelKeys()) {
        SCOPED_TRACE(key.Key);
        // Text and path keys hold no single number, so SetNumber and Number have nothing to work
        // on.
        if (key.Spec->Kind == kkText || key.Spec->Kind == kkPath) continue;
        const TKeyRange range = *TLevelEditor::RangeOf(key.Key);
        TLevelEditor editor;
        // The value has to fit the key: a flag with Last = 1 is tried with 1, a key with a wide
        // range with 7.
        const int32_t wanted = std::min(range.Last, 7);
        // SetNumber returns false when the key already holds the value, so a default equal to
        // wanted has to pass as well.
        ASSERT_TRUE(editor.SetNumber(key.Key, wanted) || *editor.Number(key.Key) == wanted);
        EXPECT_EQ(editor.Number(key.Key), wanted);
        // Beyond the range the value stops at its end.
        if (range.Last < 1000) {
            // For a flag this asks for 1001 and must leave 1. The return value is not checked,
            // because the key may already stand at its end and then nothing changes.
            editor.SetNumber(key.Key, range.Last + 1000);
            EXPECT_EQ(editor.Number(key.Key), range.Last);
        }
        // The value is taken after the clamping, so what goes through the file and back is the end
        // of the range for narrow keys and wanted for the others.
        const int32_t kept = *editor.Number(key.Key);
        TMemoryFiles files;
        ASSERT_EQ(editor.Save(files, "k.txt"), srSaved);
        TLevelEditor reread;
        ASSERT_EQ(reread.Open(files, "k.txt"), orOpened);
        EXPECT_EQ(reread.Number(key.Key), kept);
    }
    EXPECT_EQ(TLevelEditor::RangeOf("T1_GOTYPE")->Last, gtJump);
    EXPECT_EQ(TLevelEditor::RangeOf("ISNIGHT")->Last, 1);
    EXPECT_FALSE(TLevelEditor::RangeOf("T11_X"));
    TLevelEditor editor;
    // Each call from here on names a key that does not exist or is of the wrong kind. They must be
    // refused without leaving an undo step, which the last check confirms.
    EXPECT_FALSE(editor.SetNumber("NOSUCHKEY", 1));
    EXPECT_FALSE(editor.SetNumber("NAME", 1));
    EXPECT_FALSE(editor.SetText("T1_X", "1"));
    EXPECT_FALSE(editor.Number("T1_COORDARRAY"));
    EXPECT_FALSE(editor.CanUndo());
}

TEST(LevelEditor, UndoAndRedoRetraceEveryStep) {
    TLevelEditor editor;
    std::vector<TLevel> states{editor.Level()};
    std::vector<TEditSelection> selections{editor.Selection()};
    // The edit is made while the argument is worked out, so the body already sees its result.
    // After n steps states[n] holds the level after step n, and states[0] the level before the
    // first.
    auto step = [&](bool changed) {
        ASSERT_TRUE(changed);
        states.push_back(editor.Level());
        selections.push_back(editor.Selection());
    };
    step(editor.PlaceTarget(10, 10) == 1);
    step(editor.PlaceMagnet(200, 200) == 1);
    step(editor.MoveItem({kgTarget, 1}, 30, 40));
    step(editor.AddPathPoint(1, {1, 2, 3}));
    step(editor.AddPathPoint(1, {4, 5, 6}));
    // Path points count from 0 while targets count from 1: this moves the first point of target 1
    // and the next line sets the frames of its second.
    step(editor.MovePathPoint(1, 0, 7, 8));
    step(editor.SetPathFrames(1, 1, 9));
    step(editor.RemovePathPoint(1, 0));
    step(editor.SetNumber("ISNIGHT", 1));
    step(editor.SetText("NAME", "N"));
    step(editor.RemoveItem({kgMagnet, 1}));
    // Eleven steps give twelve states, so i runs from 11 down to 1 and i - 1 never goes below 0.
    // The selection must return with the level, not just the level.
    for (size_t i = states.size() - 1; i > 0; --i) {
        ASSERT_TRUE(editor.Undo());
        EXPECT_EQ(editor.Level(), states[i - 1]) << "undo to step " << i - 1;
        EXPECT_EQ(editor.Selection(), selections[i - 1]) << "undo to step " << i - 1;
    }
    EXPECT_FALSE(editor.Undo());
    for (size_t i = 1; i < states.size(); ++i) {
        ASSERT_TRUE(editor.Redo());
        EXPECT_EQ(editor.Level(), states[i]) << "redo to step " << i;
    }
    EXPECT_FALSE(editor.Redo());
    // A new change after an undo drops what could be redone.
    editor.Undo();
    EXPECT_TRUE(editor.CanRedo());
    // This has to be a real change: setting a key to the value it holds makes no step and would
    // not show that the redo steps are dropped.
    editor.SetNumber("ISTIME", 1);
    EXPECT_FALSE(editor.CanRedo());
}

TEST(LevelEditor, AGestureIsOneStepAndNoneWhenItEndsWhereItBegan) {
    TLevelEditor editor;
    editor.PlaceTarget(10, 10);
    const TLevel placed = editor.Level();
    editor.BeginGesture();
    // Forty moves, each of which changes the level, yet a single Undo below must take back all of
    // them.
    for (int x = 11; x <= 50; ++x) EXPECT_TRUE(editor.MoveItem({kgTarget, 1}, x, 10));
    editor.EndGesture();
    EXPECT_EQ(editor.Level().Targets[1].X, 50);
    ASSERT_TRUE(editor.Undo());
    EXPECT_EQ(editor.Level(), placed);
    ASSERT_TRUE(editor.Redo());
    EXPECT_EQ(editor.Level().Targets[1].X, 50);

    editor.BeginGesture();
    // Both moves change the level, from 50 to 70 and back, but the end equals the start, so
    // EndGesture must add no step.
    editor.MoveItem({kgTarget, 1}, 70, 10);
    editor.MoveItem({kgTarget, 1}, 50, 10);
    editor.EndGesture();
    ASSERT_TRUE(editor.Undo());  // the drag back made no step: this undoes the first drag
    EXPECT_EQ(editor.Level(), placed);
}

TEST(LevelEditor, DirtyFollowsTheSavedLevelThroughUndo) {
    TMemoryFiles files;
    TLevelEditor editor;
    EXPECT_FALSE(editor.Dirty());
    editor.PlaceTarget(5, 5);
    EXPECT_TRUE(editor.Dirty());
    ASSERT_EQ(editor.Save(files, "d.txt"), srSaved);
    EXPECT_FALSE(editor.Dirty());
    // A new level holds no picture or background indices: the game picks them at random.
    EXPECT_EQ(files.Stored["d.txt"].find("INDEX"), std::string::npos) << files.Stored["d.txt"];
    // The saved level has the target, so undoing its placement makes the editor differ from the
    // file and redoing it makes them equal again. Dirty thus compares with what was saved; it is
    // no flag that each edit raises.
    editor.Undo();
    EXPECT_TRUE(editor.Dirty());
    editor.Redo();
    EXPECT_FALSE(editor.Dirty());
}

TEST(LevelEditor, FailedSaveKeepsTheChangeUnsavedAndTheFileAsItWas) {
    TMemoryFiles files;
    files.Stored["f.txt"] = "ISWIND=0\r\n";
    TLevelEditor editor;
    ASSERT_EQ(editor.Open(files, "f.txt"), orOpened);
    editor.SetNumber("ISWIND", 1);
    // Set after Open and the edit, so the save is the one call that meets the failure.
    files.FailWrites = true;
    EXPECT_EQ(editor.Save(files, "f.txt"), srNotWritten);
    EXPECT_TRUE(editor.Dirty());
    EXPECT_EQ(files.Stored["f.txt"], "ISWIND=0\r\n");
}

TEST(LevelEditor, ASaveThatWouldLoseAnEditIsRefused) {
    // The empty flag stops the game's reading, which goes in the key table's order: every key
    // after ISWIND there (the targets' among them) would not be read back.
    const std::string text = "ISWIND=\r\nT1_VISIBLE=1\r\n";
    TMemoryFiles files;
    files.Stored["s.txt"] = text;
    TLevelEditor editor;
    ASSERT_EQ(editor.Open(files, "s.txt"), orOpened);
    ASSERT_EQ(editor.Save(files, "s.txt"), srSaved);  // unchanged, it saves as it was
    EXPECT_EQ(files.Stored["s.txt"], text);
    // The text already has T1_VISIBLE=1, but reading stopped before it, so for the editor target 1
    // is still free and gets placed.
    EXPECT_EQ(editor.PlaceTarget(40, 50), 1);
    // The refusal comes before any write: the stored text is still the old one and the edit stays
    // unsaved.
    EXPECT_EQ(editor.Save(files, "s.txt"), srWouldNotRead);
    EXPECT_TRUE(editor.Dirty());
    EXPECT_EQ(files.Stored["s.txt"], text);
    // A key read before the stop saves as usual.
    editor.Undo();
    // The target had to be undone first, or this save would be refused for it again.
    editor.SetNumber("ISNIGHT", 1);
    ASSERT_EQ(editor.Save(files, "s.txt"), srSaved);
    EXPECT_EQ(ParseLevel(files.Stored["s.txt"]).IsNight, 1);
}

TEST(LevelEditor, UnreadableFileLeavesTheEditorAsItWas) {
    TMemoryFiles files;
    files.Stored["u.txt"] = "ISNIGHT=1\r\n";
    files.Unreadable = true;
    TLevelEditor editor;
    // This gives the editor a level and an undo step that a successful Open would have dropped;
    // after the failed one both must still be there.
    editor.PlaceTarget(1, 1);
    const TLevel before = editor.Level();
    EXPECT_EQ(editor.Open(files, "u.txt"), orUnreadable);
    EXPECT_EQ(editor.Level(), before);
    EXPECT_TRUE(editor.CanUndo());
}

TEST(LevelEditor, PathsAndItemsRefuseWhatTheyCannotHold) {
    TLevelEditor editor;
    for (int n = 1; n <= kTargetCount; ++n) EXPECT_EQ(editor.PlaceTarget(n, n), n);
    // With all targets placed there is no free number, and 0 says so.
    EXPECT_EQ(editor.PlaceTarget(0, 0), 0);
    // Point i is {i + 1, i, 5}, so each point can be told from its neighbours and a shift of the
    // path shows.
    for (int i = 0; i < kPathPoints; ++i) EXPECT_TRUE(editor.AddPathPoint(3, {i + 1, i, 5}));
    EXPECT_FALSE(editor.AddPathPoint(3, {1, 1, 1}));
    EXPECT_TRUE(editor.RemovePathPoint(3, 5));
    EXPECT_EQ(TLevelEditor::PathLength(editor.Level().Targets[3]), kPathPoints - 1);
    // Point 5 was {6, 5, 5}. Removing it moves the later points down by one, so point 6, {7, 6,
    // 5}, now stands at 5.
    EXPECT_EQ(editor.Level().Targets[3].Path[5], (TPathPoint{7, 6, 5}));
    // The path is one point shorter after the removal, so this index lies just past its end
    // although the array still has room there.
    EXPECT_FALSE(editor.MovePathPoint(3, kPathPoints - 1, 1, 1));
    // Neither target 0 nor target 11 exists, so numbers on both sides of the range are refused.
    EXPECT_FALSE(editor.MovePathPoint(0, 0, 1, 1));
    EXPECT_FALSE(editor.RemovePathPoint(11, 0));
    EXPECT_FALSE(editor.SetPathFrames(3, -1, 1));
    EXPECT_FALSE(editor.MoveItem({kgMagnet, 1}, 1, 1));  // not placed
    EXPECT_FALSE(editor.MoveItem({kgTarget, 11}, 1, 1));
    EXPECT_FALSE(editor.RemoveItem({kgHeader, 0}));
}

}  // namespace

TEST(LevelEditor, SavingThroughAWriterOrMarkingSavedEndsTheUnsavedState) {
    TLevelEditor editor;
    editor.SetNumber("ISWIND", 1);
    std::string written;
    // The writer's return value decides: false counts as not written and leaves the level unsaved.
    EXPECT_EQ(editor.SaveThrough([](const std::string&) { return false; }), srNotWritten);
    EXPECT_TRUE(editor.Dirty());
    EXPECT_EQ(editor.SaveThrough([&](const std::string& text) {
        written = text;
        return true;
    }),
              srSaved);
    EXPECT_FALSE(editor.Dirty());
    EXPECT_EQ(ParseLevel(written).IsWind, 1);
    editor.SetNumber("ISNIGHT", 1);
    // MarkSaved takes the present level as the saved one without giving its text to any writer.
    editor.MarkSaved();
    EXPECT_FALSE(editor.Dirty());
    editor.Undo();  // back to a level that differs from the one marked saved
    EXPECT_TRUE(editor.Dirty());
}
