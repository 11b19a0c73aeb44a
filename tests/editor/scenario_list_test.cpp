// The files page's model: which files of the folder are levels, which names a new file may
// take, and the scenario's list of level files.
#include "editor/scenario_list.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files.h"
#include "scenario/scenario_file.h"
#include "scenario/text_file.h"
#include "support/case_print.h"
#include "support/headless_game.h"

namespace {

// Bytes is what a file would hold, Level whether IsLevelText must take it for a level.
struct TLevelTextCase {
    const char* What;
    std::string Bytes;
    bool Level;
};

// GoogleTest finds this overload by the type of the parameter and prints the case's name instead
// of its raw bytes.
void PrintTo(const TLevelTextCase& c, std::ostream* out) { *out << c.What; }

class LevelFileFilter : public testing::TestWithParam<TLevelTextCase> {};

TEST_P(LevelFileFilter, TellsALevelFromOtherText) {
    EXPECT_EQ(IsLevelText(GetParam().Bytes), GetParam().Level);
}

// A single known key is enough, in either letter case. A comment with "=" in it, an unknown key
// and list lines do not count, nor does a key behind the byte 0x1A, which ends a text in DOS.
INSTANTIATE_TEST_SUITE_P(
    Texts, LevelFileFilter,
    testing::Values(
        TLevelTextCase{"a level", "// mine\r\nNAME=One\r\nT1_VISIBLE=1\r\n", true},
        TLevelTextCase{"keys in small letters", "t1_visible=1\r\n", true},
        TLevelTextCase{"one key after a comment", "// x=y is not a key\r\nISNIGHT=1", true},
        TLevelTextCase{"a list file", "level01.txt\r\nlevel02.txt\r\n", false},
        TLevelTextCase{"an empty file", "", false},
        TLevelTextCase{"notes with an unknown key", "TODO=buy milk\r\nsize = 3\r\n", false},
        TLevelTextCase{"a key after the end of the text", "notes\r\n\x1aT1_VISIBLE=1", false}));

TEST(LevelFileFilter, ListsLevelFilesSortedAndLeavesTheRestOut) {
    TTempDir dir;
    WriteFile(dir.File("b.txt"), "T1_X=10\r\n");
    WriteFile(dir.File("A.txt"), "ISWIND=1\r\n");
    WriteFile(dir.File("c.txt"), "b.txt\r\nA.txt\r\n");  // a list file
    WriteFile(dir.File("d.txt"), "");
    // A scenario is listed by ListScenarioFiles and must stay out of the levels, though it was
    // made from level text.
    WriteFile(dir.File("e.lev"), ScenarioBytes({"T1_X=1\r"}));
    // A folder may bear a name that ends in ".txt"; it must not be listed as a file.
    std::filesystem::create_directory(dir.File("f.txt"));
    // The text starts like a proper level, so its size of over 70 KB is the one reason to leave it
    // out.
    WriteFile(dir.File("big.txt"), "T1_X=10\r\n" + std::string(70 * 1024, ' '));  // past the limit
    TFiles files;
    EXPECT_EQ(ListLevelFiles(files), (std::vector<std::string>{"A.txt", "b.txt"}));
    EXPECT_EQ(ListScenarioFiles(files), (std::vector<std::string>{"e.lev"}));
}

// Name is the expected result where it differs from a plain Typed + Suffix; nullptr asks for that
// sum. It is not looked at unless Check is ncGood.
struct TNameCase {
    std::string Typed;
    const char* Suffix;
    TNameCheck Check;
    const char* Name;  // when good
};

void PrintTo(const TNameCase& c, std::ostream* out) { *out << Quoted(c.Typed) << " " << c.Suffix; }

class FileNameRules : public testing::TestWithParam<TNameCase> {};

TEST_P(FileNameRules, PlainNamesOfTheFolderGetTheirSuffix) {
    const TNameCase& c = GetParam();
    // The starting value shows that a refused name leaves the caller's string alone.
    std::string name = "untouched";
    EXPECT_EQ(MakeFileName(c.Typed, c.Suffix, name), c.Check);
    const std::string good = c.Name ? c.Name : c.Typed + c.Suffix;
    EXPECT_EQ(name, c.Check == ncGood ? good : "untouched");
}

// The longest name allowed is 120 characters with its suffix: 116 letters and ".txt" pass, 117
// give 121 and do not. A suffix already typed is not added twice, in any letter case, but "my.txt"
// for a ".lev" file becomes "my.txt.lev". A path such as "c:\\levels\\a" is reported as a folder
// and not for its colon, while "a:b" is a matter of bad characters.
INSTANTIATE_TEST_SUITE_P(
    Names, FileNameRules,
    testing::Values(
        TNameCase{"level01", ".txt", ncGood, "level01.txt"},
        TNameCase{"level01.txt", ".txt", ncGood, "level01.txt"},
        TNameCase{"Level01.TXT", ".txt", ncGood, "Level01.TXT"},
        TNameCase{"my", ".lev", ncGood, "my.lev"},
        TNameCase{"my.txt", ".lev", ncGood, "my.txt.lev"},
        TNameCase{"уровень 2", ".txt", ncGood, "уровень 2.txt"}, TNameCase{"", ".txt", ncEmpty, ""},
        TNameCase{"   ", ".txt", ncEmpty, ""}, TNameCase{".txt", ".txt", ncBadChars, ""},
        TNameCase{"a .txt", ".txt", ncBadChars, ""}, TNameCase{"sub/level", ".txt", ncFolder, ""},
        TNameCase{"/etc/passwd", ".txt", ncFolder, ""}, TNameCase{"..", ".txt", ncFolder, ""},
        TNameCase{"a..b", ".txt", ncFolder, ""}, TNameCase{"c:\\levels\\a", ".txt", ncFolder, ""},
        TNameCase{"a:b", ".txt", ncBadChars, ""}, TNameCase{"what?", ".txt", ncBadChars, ""},
        TNameCase{"a*", ".lev", ncBadChars, ""}, TNameCase{"tab\there", ".txt", ncBadChars, ""},
        TNameCase{".hidden", ".txt", ncBadChars, ""}, TNameCase{" lead", ".txt", ncBadChars, ""},
        TNameCase{"trail.", ".txt", ncBadChars, ""},
        TNameCase{std::string(116, 'a'), ".txt", ncGood, nullptr},
        TNameCase{std::string(117, 'a'), ".txt", ncTooLong, ""}));

TEST(FileNameRules, TheOfferedNameIsFreeInAnyLetterCase) {
    TTempDir dir;
    WriteFile(dir.File("level01.txt"), "T1_X=1\r\n");
    // An empty file in capitals and, below, a folder take their numbers as well as the level does,
    // so 01 to 03 are gone and 04 is the first one free.
    WriteFile(dir.File("LEVEL02.TXT"), "");
    std::filesystem::create_directory(dir.File("level03.txt"));
    TFiles files;
    EXPECT_EQ(FreeFileName(files, "level", ".txt"), "level04.txt");
    EXPECT_TRUE(NameTaken(files, "Level02.txt"));
    // Part of a taken name is not taken itself.
    EXPECT_FALSE(NameTaken(files, "level0.txt"));
}

// Written tells whether the list may take the place of what "my.txt" holds; if not, the old text
// must stay.
struct TListFileCase {
    const char* What;
    const char* Before;  // the file "my.txt" holds; nullptr: there is none
    bool Written;
};

void PrintTo(const TListFileCase& c, std::ostream* out) { *out << c.What; }

class ListFileBesideTheScenario : public testing::TestWithParam<TListFileCase> {};

TEST_P(ListFileBesideTheScenario, TakesOnlyThePlaceOfAListOrNothing) {
    TTempDir dir;
    // A null Before leaves the file out altogether, which is not the same case as an empty file.
    if (GetParam().Before) WriteFile(dir.File("my.txt"), GetParam().Before);
    TFiles files;
    std::string name;
    // The list names b.txt twice and out of order: a scenario may repeat a level, so nothing may
    // be sorted or merged.
    EXPECT_EQ(WriteListFile(files, "my.lev", {"b.txt", "a.txt", "b.txt"}, name),
              GetParam().Written);
    // The name is set even when the list is refused, so a caller can say which file stands in the
    // way.
    EXPECT_EQ(name, "my.txt");
    const std::string now = ReadFile(dir.File("my.txt"));
    if (GetParam().Written) {
        EXPECT_EQ(now, "b.txt\r\na.txt\r\nb.txt\r\n");
        std::vector<std::string> lines;
        ASSERT_TRUE(ReadTextLines(files, name, lines));
        EXPECT_EQ(lines, (std::vector<std::string>{"b.txt", "a.txt", "b.txt"}));
    } else {
        // Before is not null here: the one case without a file expects the list to be written.
        EXPECT_EQ(now, GetParam().Before);
    }
}

// The old list has a blank line and a name in capitals and still counts as a list. A level and
// plain notes are somebody's work and are kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListFileBesideTheScenario,
    testing::Values(TListFileCase{"no file", nullptr, true},
                    TListFileCase{"an empty file", "", true},
                    TListFileCase{"an old list", "a.txt\r\n\r\nC.TXT\r\n", true},
                    TListFileCase{"a level", "T1_X=10\r\n", false},
                    TListFileCase{"the author's notes", "buy milk\r\n", false}));

TEST(ListFileBesideTheScenario, ReadsBackAsWrittenAndOnlyAListOfLevelFiles) {
    TTempDir dir;
    TFiles files;
    std::string name;
    std::vector<std::string> levels;
    EXPECT_FALSE(ReadListFile(files, "my.lev", levels, name));  // none yet
    ASSERT_TRUE(WriteListFile(files, "my.lev", {"b.txt", "a.txt", "b.txt"}, name));
    EXPECT_TRUE(ReadListFile(files, "my.lev", levels, name));
    EXPECT_EQ(levels, (std::vector<std::string>{"b.txt", "a.txt", "b.txt"}));
    // Blank lines are skipped and do not become levels without a name.
    WriteFile(dir.File("my.txt"), "\r\na.txt\r\n\r\n");
    EXPECT_TRUE(ReadListFile(files, "my.lev", levels, name));
    EXPECT_EQ(levels, (std::vector<std::string>{"a.txt"}));
    std::string many;
    // The loop includes its end and so writes one line more than a scenario can hold. Reading
    // still succeeds and cuts the list to kMaxScenarioLevels.
    for (int n = 0; n <= kMaxScenarioLevels; ++n) many += "x.txt\r\n";
    WriteFile(dir.File("my.txt"), many);
    EXPECT_TRUE(ReadListFile(files, "my.lev", levels, name));
    EXPECT_EQ(levels.size(), size_t(kMaxScenarioLevels));
    // The last of these has one good line, but a single line that is no level file rejects the
    // whole text.
    for (const char* other : {"", "T1_X=1\r\n", "a.txt\r\nbuy milk\r\n"}) {
        WriteFile(dir.File("my.txt"), other);
        EXPECT_FALSE(ReadListFile(files, "my.lev", levels, name)) << Quoted(other);
        // The list still held entries from the read before, so this shows that a failed read
        // clears it.
        EXPECT_TRUE(levels.empty());
    }
}

TEST(ListFileBesideTheScenario, IsNotWrittenOverAFolderOrWithANameThatCutsALine) {
    TTempDir dir;
    TFiles files;
    std::string name;
    // The CR inside the name would make two lines of one entry, so the list is refused before a
    // file is made.
    EXPECT_FALSE(WriteListFile(files, "cut.lev", {"a\rb.txt"}, name));
    EXPECT_FALSE(files.Exists("cut.txt"));
    std::filesystem::create_directory(dir.File("my.txt"));
    // The scenario's name is in capitals and the folder's is not, yet the folder still blocks the
    // list. The list's name keeps the scenario's letters and gets ".txt" in place of ".LEV".
    EXPECT_FALSE(WriteListFile(files, "MY.LEV", {"a.txt"}, name));
    EXPECT_EQ(name, "MY.txt");
}

// Both ends are included: Names(1, 3) gives "1", "2", "3".
std::vector<std::string> Names(int from, int to) {
    std::vector<std::string> names;
    for (int n = from; n <= to; ++n) names.push_back(std::to_string(n));
    return names;
}

TEST(ScenarioList, AddsAfterTheChosenEntryTwiceIfAsked) {
    TScenarioList list;
    EXPECT_FALSE(list.Unsaved());
    EXPECT_EQ(list.Chosen(), -1);
    ASSERT_TRUE(list.Add("a.txt"));
    ASSERT_TRUE(list.Add("b.txt"));
    // Adding chooses the new entry, so the choice stood on b.txt. Going back to 0 makes the next
    // Add insert at 1, between the two, and the choice follows it there.
    list.Choose(0);
    ASSERT_TRUE(list.Add("a.txt"));
    EXPECT_EQ(list.Levels(), (std::vector<std::string>{"a.txt", "a.txt", "b.txt"}));
    EXPECT_EQ(list.Chosen(), 1);
    EXPECT_TRUE(list.Unsaved());
    list.MarkCompiled();
    EXPECT_FALSE(list.Unsaved());
}

TEST(ScenarioList, RemovesAndMovesWithinItsEnds) {
    TScenarioList list;
    for (const std::string& name : Names(1, 3)) list.Add(name);
    // From here on Unsaved tells whether the moves below changed the list, and not that it was
    // just filled.
    list.MarkCompiled();
    list.Choose(0);
    EXPECT_FALSE(list.Move(-1));  // the first stays first
    EXPECT_FALSE(list.Unsaved());
    EXPECT_TRUE(list.Move(1));
    EXPECT_EQ(list.Levels(), (std::vector<std::string>{"2", "1", "3"}));
    // The choice travels with its level: "1" was moved from 0 to 1 and now goes on to 2.
    EXPECT_TRUE(list.Move(1));
    EXPECT_FALSE(list.Move(1));  // the last stays last
    EXPECT_EQ(list.Levels(), (std::vector<std::string>{"2", "3", "1"}));
    EXPECT_EQ(list.Chosen(), 2);
    list.Remove();  // the last one: the one before it is chosen
    EXPECT_EQ(list.Levels(), (std::vector<std::string>{"2", "3"}));
    EXPECT_EQ(list.Chosen(), 1);
    // Two entries are left, so these two calls empty the list and the choice falls back to -1.
    list.Remove();
    list.Remove();
    EXPECT_TRUE(list.Levels().empty());
    EXPECT_EQ(list.Chosen(), -1);
    list.Remove();  // nothing to remove
    EXPECT_FALSE(list.Move(1));
    EXPECT_FALSE(list.Unsaved());  // an empty list holds nothing to lose
}

TEST(ScenarioList, SetAsCompiledHoldsNothingUnsaved) {
    TScenarioList list;
    list.Add("a.txt");
    // The new list replaces the one being edited, its unsaved entry included, and the first level
    // is chosen.
    list.SetCompiled({"b.txt", "c.txt"});
    EXPECT_EQ(list.Levels(), (std::vector<std::string>{"b.txt", "c.txt"}));
    EXPECT_EQ(list.Chosen(), 0);
    EXPECT_FALSE(list.Unsaved());
    // Five names too many are cut off and not refused, unlike with Add.
    list.SetCompiled(Names(1, kMaxScenarioLevels + 5));
    EXPECT_EQ(list.Levels().size(), size_t(kMaxScenarioLevels));
    list.SetCompiled({});
    EXPECT_EQ(list.Chosen(), -1);
}

TEST(ScenarioList, RefusesTheLevelPastTheScenariosTable) {
    TScenarioList list;
    for (const std::string& name : Names(1, kMaxScenarioLevels)) ASSERT_TRUE(list.Add(name));
    list.MarkCompiled();
    // The table holds 128 levels. A refused Add changes neither the list nor its saved state.
    EXPECT_FALSE(list.Add("129"));
    EXPECT_EQ(list.Levels().size(), size_t(kMaxScenarioLevels));
    EXPECT_EQ(list.Levels().back(), "128");
    EXPECT_FALSE(list.Unsaved());
}

}  // namespace
