// The level editor's files page: what it lists, the scenario it makes and compiles, its
// refusals, and the question before an uncompiled scenario is left.
#include "screens/editor_files_page.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "common/text_table.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/keys.h"
#include "scenario/scenario_file.h"
#include "scenario/text_file.h"
#include "screens/editor_files_layout.h"
#include "screens/editor_session.h"
#include "support/case_print.h"
#include "support/headless_game.h"
#include "support/small_disk.h"

namespace {

// The three levels differ in content, so a compiled scenario shows which file went where; the
// first also has a comment line to carry through.
const std::string kLevelA = "// first\r\nNAME=A\r\nT1_VISIBLE=1\r\n";
const std::string kLevelB = "NAME=B\r\nISNIGHT=1\r\n";
const std::string kLevelC = "NAME=C\r\nT2_X=100\r\n";

// A folder with three level files, a list file and nothing else, and the editor's files page
// open on it.
struct FilesPageGame : THeadlessGame {
    TTempDir Dir;

    // The files must be written before OpenEditorFiles, which lists the folder. Files that a test
    // adds later show up after the page is opened again or a scenario is compiled.
    FilesPageGame() {
        WriteFile(Dir.File("a.txt"), kLevelA);
        WriteFile(Dir.File("b.txt"), kLevelB);
        WriteFile(Dir.File("c.txt"), kLevelC);
        WriteFile(Dir.File("list.txt"), "a.txt\r\nb.txt\r\n");
        Game->ScenarioName = "main.lev";
        Game->OpenEditorFiles();
    }
    // Looks the page up through the editor at each call. Leaving to the menu destroys the editor,
    // so a test must not call this afterwards.
    TEditorFilesPage& Page() { return Game->Editor->Files; }
    // A key as a keyboard gives it: its key-down, and the character Enter, Esc and Backspace
    // type.
    void Press(uint16_t key) {
        // Key-down and character both reach the editor, in the order a keyboard sends them, so a
        // key that the page acted on twice would show up in these tests. A negative result means
        // that the key types nothing.
        Game->EditorKey(key, false);
        const int ch = TypedControlCharacter(key);
        if (ch >= 0) Game->EditorChar(uint8_t(ch), false);
    }
    void Type(const std::string& cp1251) {
        // The cast keeps cp1251 letters, which lie above 0x7F, from turning into negative codes
        // where char is signed.
        for (char c : cp1251) Game->EditorChar(uint8_t(c), false);
    }
    void Tap(TFilesButton button) {
        const TEditorRect r = FilesButtonRect(button);
        // Press and release fall on the same point, the middle of the button, so the pair makes
        // one complete tap.
        Game->EditorPointer(paDown, r.X + r.W / 2, r.Y + r.H / 2);
        Game->EditorPointer(paUp, r.X + r.W / 2, r.Y + r.H / 2);
    }
    // The row is counted from the top of the visible part, not from the start of Rows; the two
    // agree only while the list is not scrolled. Pressing down is enough to choose a row, so no
    // release follows.
    void TapRow(TFilesColumn column, int shown) {
        const TEditorRect r = FilesRowRect(column, shown, false);
        Game->EditorPointer(paDown, r.X + 20, r.Y + r.H / 2);
    }
    // Adds the level files at rows n of the left list, in order, with the keys.
    void AddRows(std::initializer_list<int> rows) {
        for (int n : rows) {
            // Sets the choice directly instead of walking to it with the arrows, so the rows may
            // be given in any order; the scenario gets them in the order listed here.
            Page().Chosen = n;
            Press(VK_INSERT);
        }
    }
    // Gives one name for each row, in page order. Once a scenario is opened, the rows of its
    // levels are included too.
    std::vector<std::string> RowFiles() {
        std::vector<std::string> files;
        for (const TFileRow& row : Page().Rows) files.push_back(row.File);
        return files;
    }
};

std::vector<std::string> ScenarioTexts(const std::string& name) {
    TFiles files;
    std::vector<std::string> levels;
    // EXPECT is used because ASSERT returns without a value and cannot stand in a function that
    // returns one. After a failed read the caller goes on with whatever was filled in.
    EXPECT_TRUE(ReadScenarioLevels(files, name, levels, true));
    return levels;
}

// Takes the content of a level file, not its name, and gives the text that a scenario holds for
// it. Passing through the line splitting and joining saves the tests from spelling out how a
// scenario stores line ends.
std::string Stored(const std::string& levelFile) {
    return LevelTextFromLines(SplitTextFile(levelFile));
}

TEST(EditorFilesPage, ListsTheLevelFilesByNameWithoutTheListFile) {
    FilesPageGame g;
    // list.txt has the same extension as the level files, so the extension alone cannot decide
    // what is listed.
    EXPECT_EQ(g.RowFiles(), (std::vector<std::string>{"a.txt", "b.txt", "c.txt"}));
    EXPECT_EQ(g.Page().ScenarioFile, "my.lev");
    EXPECT_FALSE(g->EditorUnsaved());
}

TEST(EditorFilesPage, CompilesTheLevelsInTheOrderMadeAndTheMenuOffersTheScenario) {
    FilesPageGame g;
    g.AddRows({0, 1, 2});
    // The level added last stays chosen in the scenario's list, which is why Page Up moves c.txt
    // without choosing it first: a b c, then a c b, then c a b.
    g.Press(VK_PRIOR);  // c up twice: c, a, b
    g.Press(VK_PRIOR);
    g.Press(VK_PRIOR);  // at the top already
    ASSERT_EQ(g.Page().Scenario.Levels(), (std::vector<std::string>{"c.txt", "a.txt", "b.txt"}));
    EXPECT_TRUE(g->EditorUnsaved());
    g.Press(VK_F9);
    EXPECT_EQ(ScenarioTexts("my.lev"),
              (std::vector<std::string>{Stored(kLevelC), Stored(kLevelA), Stored(kLevelB)}));
    EXPECT_EQ(g.Page().Note,
              FormatText(Phrase(phFilesCompiledWithList), {"my.lev", int64_t(3), "my.txt"}));
    // The compile mode's list beside it, which is no level file of the page.
    EXPECT_EQ(ReadFile(g.Dir.File("my.txt")), "c.txt\r\na.txt\r\nb.txt\r\n");
    EXPECT_FALSE(g.Page().NoteIsError);
    EXPECT_FALSE(g->EditorUnsaved());
    // The new scenario is listed with its levels, and Esc leaves at once.
    EXPECT_EQ(g.RowFiles(), (std::vector<std::string>{"a.txt", "b.txt", "c.txt", "my.lev"}));
    g.Press(VK_ESCAPE);
    EXPECT_EQ(g->State, gsMenu);
    // The menu steps from main.lev to the new file, so it finds scenarios compiled while the game
    // is running.
    g->NextScenario();
    EXPECT_EQ(g->ScenarioName, "my.lev");
    EXPECT_TRUE(g.Host.Messages.empty());
}

TEST(EditorFilesPage, ANameTakenByTheAuthorsNotesGetsNoListFile) {
    FilesPageGame g;
    // The notes are neither a level nor a list of level files. The scenario is still compiled, but
    // the note names no list and the author's text must remain untouched.
    WriteFile(g.Dir.File("my.txt"), "ideas for levels\r\n");
    g.AddRows({2});
    g.Press(VK_F9);
    EXPECT_EQ(ScenarioTexts("my.lev"), (std::vector<std::string>{Stored(kLevelC)}));
    EXPECT_EQ(g.Page().Note, FormatText(Phrase(phFilesCompiled), {"my.lev", int64_t(1)}));
    EXPECT_EQ(ReadFile(g.Dir.File("my.txt")), "ideas for levels\r\n");
}

TEST(EditorFilesPage, AFailedWriteShowsTheCompileMessageAndKeepsTheOldScenario) {
    FilesPageGame g;
    // The old file has to be a real scenario: any other content under that name is refused before
    // writing, and the failed write would never be reached.
    const std::string old = ScenarioBytes({"NAME=Old\r"});
    WriteFile(g.Dir.File("my.lev"), old);
    g.AddRows({0, 1});
    {
        // The disk is full only inside this block, so the checks below read the folder under
        // normal conditions.
        TSmallDisk full;
        g.Press(VK_F9);
    }
    EXPECT_EQ(ReadFile(g.Dir.File("my.lev")), old);
    ASSERT_EQ(g.Host.Messages.size(), 1u);
    const std::string message = FormatText(Text(txListError), {"my.lev"});
    EXPECT_EQ(g.Host.Messages[0], message);
    EXPECT_EQ(g.Page().Note, message);
    EXPECT_TRUE(g.Page().NoteIsError);
    // The list still counts as uncompiled after the failure, so leaving the page would ask first
    // and the work is not lost.
    EXPECT_TRUE(g->EditorUnsaved());
}

// What compiling refuses before it writes anything: the file stays as it was.
struct TRefusalCase {
    const char* What;
    // Runs on a freshly opened page, before F9 is pressed. Whether it adds levels also decides if
    // the test puts a file under the scenario's name.
    std::function<void(FilesPageGame&)> Set;
    TPhrase Note;
    const char* Name;  // for the note's %s
};

// GoogleTest finds this function by the type's namespace and uses it to label a failing case;
// without it the parameter would be printed as raw bytes.
void PrintTo(const TRefusalCase& c, std::ostream* out) { *out << c.What; }

class EditorFilesCompileRefusal : public testing::TestWithParam<TRefusalCase> {};

TEST_P(EditorFilesCompileRefusal, SaysWhyAndWritesNothing) {
    FilesPageGame g;
    const std::string before = "not a scenario, but the author's";
    GetParam().Set(g);
    // The occupied name stands in the way of the missing-file case as well, yet that case expects
    // the note about the missing level, so that refusal must win over this one.
    if (!g.Page().Scenario.Levels().empty()) WriteFile(g.Dir.File("my.lev"), before);
    g.Press(VK_F9);
    const std::string note = FormatText(Phrase(GetParam().Note), {GetParam().Name});
    EXPECT_EQ(g.Page().Note, note);
    EXPECT_TRUE(g.Page().NoteIsError);
    if (!g.Page().Scenario.Levels().empty()) {
        EXPECT_EQ(ReadFile(g.Dir.File("my.lev")), before);
    }
}

// In the second case b.txt is deleted after it was added. The page holds only names, so the loss
// is noticed when compiling, and the note names the file that is gone.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditorFilesCompileRefusal,
    testing::Values(TRefusalCase{"an empty list", [](FilesPageGame&) {}, phFilesEmptyScenario, ""},
                    TRefusalCase{"a level file gone since it was added",
                                 [](FilesPageGame& g) {
                                     g.AddRows({0, 1});
                                     std::remove(g.Dir.File("b.txt").c_str());
                                 },
                                 phFilesMissing, "b.txt"},
                    TRefusalCase{"the name taken by a file that is no scenario",
                                 [](FilesPageGame& g) { g.AddRows({0}); }, phFilesNotScenario,
                                 "my.lev"}));

TEST(EditorFilesPage, TheLevelPastTheTableIsRefusedWithAMessage) {
    FilesPageGame g;
    // The choice never moves, so the same level file fills the whole table: a scenario may hold
    // one file many times.
    for (int n = 0; n < kMaxScenarioLevels; ++n) g.Press(VK_INSERT);
    EXPECT_TRUE(g.Page().Note.empty());
    // With the table full, a key's automatic repeats neither add a level nor raise the note; only
    // the fresh '+' below, which works as Insert does, gets the refusal.
    g->EditorKey(VK_INSERT, true);  // held keys add nothing more
    g->EditorChar('+', true);
    EXPECT_TRUE(g.Page().Note.empty());
    g.Type("+");
    EXPECT_EQ(g.Page().Scenario.Levels().size(), size_t(kMaxScenarioLevels));
    EXPECT_EQ(g.Page().Note, Phrase(phFilesTooMany));
}

TEST(EditorFilesPage, EscWithAnUncompiledScenarioAsksFirst) {
    FilesPageGame g;
    g.AddRows({0});
    // One press sends both the Esc key and its character. The question must still be open
    // afterwards, so the character may not count as the answer to it.
    g.Press(VK_ESCAPE);
    EXPECT_EQ(g->State, gsEditor);
    EXPECT_TRUE(g.Page().AskingToLeave);
    g->DrawEditor();
    SaveFrame(g.Draw, "editor-files-asking");
    g.Press(VK_DOWN);  // any other key stays
    EXPECT_FALSE(g.Page().AskingToLeave);
    EXPECT_EQ(g->State, gsEditor);
    g.Press(VK_ESCAPE);
    // The first of these two opens the question again and the second confirms it, leaving the
    // scenario uncompiled.
    g.Press(VK_ESCAPE);
    EXPECT_EQ(g->State, gsMenu);
    EXPECT_FALSE(g->Editor);
}

TEST(EditorFilesPage, ClosingTheWindowAsksOnceAboutAnUncompiledScenario) {
    FilesPageGame g;
    EXPECT_TRUE(FilesPageMayClose(*g));  // nothing to lose
    g.AddRows({0});
    // The first call refuses and opens the question; a call made while the question is open counts
    // as consent, so the window cannot be held open for good.
    EXPECT_FALSE(FilesPageMayClose(*g));
    EXPECT_TRUE(g.Page().AskingToLeave);
    EXPECT_TRUE(FilesPageMayClose(*g));
}

TEST(EditorFilesPage, TheWindowsCloseRequestAsksAboutAnUncompiledScenario) {
    FilesPageGame g;
    g.AddRows({0});
    // Takes the same path through the game's own MayClose, which has to pass the request on to the
    // files page while the editor is open.
    EXPECT_FALSE(g->MayClose());
    EXPECT_TRUE(g.Page().AskingToLeave);
    EXPECT_TRUE(g->MayClose());
}

TEST(EditorFilesPage, TheQuestionTakesTheFingerToo) {
    FilesPageGame g;
    g.TapRow(fcFiles, 1);
    g.Tap(fbAdd);
    g.Tap(fbBack);
    ASSERT_TRUE(g.Page().AskingToLeave);
    g.Tap(fbAdd);  // the page's buttons wait while it asks
    // Still a single b.txt: had the button worked under the question, the file would be here
    // twice.
    EXPECT_EQ(g.Page().Scenario.Levels(), (std::vector<std::string>{"b.txt"}));
    g.Tap(fbStay);
    EXPECT_FALSE(g.Page().AskingToLeave);
    g.Tap(fbBack);
    g.Tap(fbLeave);
    EXPECT_EQ(g->State, gsMenu);
}

TEST(EditorFilesPage, AFingerAloneMakesAndCompilesAScenario) {
    FilesPageGame g;
    // Adding c, a and a gives c a a. Moving the first row down one place gives a c a, the order
    // expected in the file.
    g.TapRow(fcFiles, 2);
    g.Tap(fbAdd);
    g.TapRow(fcFiles, 0);
    g.Tap(fbAdd);
    g.Tap(fbAdd);
    g.TapRow(fcScenario, 0);
    g.Tap(fbDown);
    g.Tap(fbCompile);
    EXPECT_EQ(ScenarioTexts("my.lev"),
              (std::vector<std::string>{Stored(kLevelA), Stored(kLevelC), Stored(kLevelA)}));
}

struct TTypedNameCase {
    const char* Typed;  // after the offered name is erased
    TPhrase Note;       // kPhraseCount: the level page opens on the file
    // The file that the level page must open or, where the name is refused, the name that goes
    // into the note.
    const char* File;
};

void PrintTo(const TTypedNameCase& c, std::ostream* out) { *out << Quoted(c.Typed); }

class EditorFilesNewLevel : public testing::TestWithParam<TTypedNameCase> {};

TEST_P(EditorFilesNewLevel, OpensAPlainNameOfTheFolderOnly) {
    FilesPageGame g;
    g.Press(VK_F2);
    ASSERT_TRUE(g->EditorTakesText());
    EXPECT_EQ(g.Page().Typed, "level01.txt");
    // The offered level01.txt has 11 characters, and the typed text goes after whatever is left,
    // so all of them must be erased first.
    for (int k = 0; k < 11; ++k) g.Press(VK_BACK);
    g.Type(GetParam().Typed);
    g.Press(VK_RETURN);
    if (GetParam().Note == kPhraseCount) {
        EXPECT_EQ(g->Editor->Page, epLevel);
        EXPECT_EQ(g->Editor->Level.FileName, GetParam().File);
        return;
    }
    EXPECT_EQ(g->Editor->Page, epFiles);
    EXPECT_TRUE(g->EditorTakesText());  // the author may correct the name
    g->DrawEditor();
    SaveFrame(g.Draw, "editor-files-typing");
    EXPECT_EQ(g.Page().Note, FormatText(Phrase(GetParam().Note), {GetParam().File}));
}

// A name without an extension gets .txt, while b.txt keeps its own and opens the file already
// there. The five cp1251 bytes become a UTF-8 file name of ten bytes before the extension. "list"
// leads to list.txt, which exists but is no level, and "../new" would lead out of the folder.
INSTANTIATE_TEST_SUITE_P(
    Names, EditorFilesNewLevel,
    testing::Values(TTypedNameCase{"new", kPhraseCount, "new.txt"},
                    TTypedNameCase{"b.txt", kPhraseCount, "b.txt"},
                    TTypedNameCase{"\xed\xee\xe2\xfb\xe9", kPhraseCount,
                                   "\xd0\xbd\xd0\xbe\xd0\xb2\xd1\x8b\xd0\xb9.txt"},  // "новый"
                    TTypedNameCase{"list", phFilesNotLevel, "list.txt"},
                    TTypedNameCase{"../new", phFilesNameFolder, ""},
                    TTypedNameCase{"new?", phFilesNameChars, ""},
                    TTypedNameCase{"", phFilesNameEmpty, ""}));

TEST(EditorFilesPage, EscDropsTheTypedNameAndStaysOnThePage) {
    FilesPageGame g;
    g.Press(VK_F3);
    g.Type("other");
    // While a name is being typed, Esc closes only the field: the editor stays open and the old
    // name is kept, with no trace of the typed letters.
    g.Press(VK_ESCAPE);
    EXPECT_FALSE(g->EditorTakesText());
    EXPECT_EQ(g->State, gsEditor);
    EXPECT_EQ(g.Page().ScenarioFile, "my.lev");
    // The button opens the same field as F3, and Done accepts the name as Enter does. Six
    // backspaces erase my.lev, and the extension is added to the bare name.
    g.Tap(fbScenarioName);
    for (int k = 0; k < 6; ++k) g.Press(VK_BACK);
    g.Type("campaign");
    g.Tap(fbDone);
    EXPECT_EQ(g.Page().ScenarioFile, "campaign.lev");
}

// Naming a scenario that has its list beside it brings that list, unless the page holds an
// uncompiled one.
TEST(EditorFilesPage, NamingAScenarioBringsItsListFile) {
    for (bool unsaved : {false, true}) {
        FilesPageGame g;
        // Only the list is created, with no old.lev beside it, so the list alone is enough to
        // bring the levels.
        WriteFile(g.Dir.File("old.txt"), "c.txt\r\na.txt\r\n");
        if (unsaved) g.AddRows({1});
        g.Press(VK_F3);
        for (int k = 0; k < 6; ++k) g.Press(VK_BACK);
        g.Type("old");
        g.Press(VK_RETURN);
        EXPECT_EQ(g.Page().ScenarioFile, "old.lev");
        if (unsaved) {
            // The new name is accepted in both rounds. Here the list is left unread, because
            // loading it would replace the uncompiled b.txt.
            EXPECT_EQ(g.Page().Scenario.Levels(), (std::vector<std::string>{"b.txt"}));
            EXPECT_TRUE(g->EditorUnsaved());
            continue;
        }
        EXPECT_EQ(g.Page().Scenario.Levels(), (std::vector<std::string>{"c.txt", "a.txt"}));
        // Levels that come from the list file are already on disk, so they do not count as unsaved
        // work.
        EXPECT_FALSE(g->EditorUnsaved());
        EXPECT_EQ(g.Page().Note, FormatText(Phrase(phFilesListLoaded), {"old.txt", int64_t(2)}));
    }
}

TEST(EditorFilesPage, ScenariosShowTheirLevelsAndOpenOneOfThem) {
    FilesPageGame g;
    WriteFile(g.Dir.File("s.lev"), ScenarioBytes({"NAME=First\r", "T1_X=1\r"}));
    WriteFile(g.Dir.File("broken.lev"), "a text file");
    g->OpenEditorFiles();
    // Level files come first and scenarios after them, each group by name, which is why broken.lev
    // stands below c.txt.
    ASSERT_EQ(g.RowFiles(),
              (std::vector<std::string>{"a.txt", "b.txt", "c.txt", "broken.lev", "s.lev"}));
    EXPECT_EQ(g.Page().Rows[3].Caption, "+ broken.lev  (" + Phrase(phFilesNotAScenario) + ")");
    g.Page().Chosen = 4;
    g.Press(VK_INSERT);  // a scenario does not go into a scenario
    EXPECT_TRUE(g.Page().Scenario.Levels().empty());
    EXPECT_EQ(g.Page().Note, Phrase(phFilesOnlyLevelFiles));
    g.Press(VK_RETURN);  // opens the scenario's levels below it
    // Five files and the two levels of s.lev, which are inserted right below its row. The second
    // level has no NAME line and shows a substitute text.
    ASSERT_EQ(g.Page().Rows.size(), 7u);
    EXPECT_EQ(g.Page().Rows[5].Caption, "      1. First");
    EXPECT_EQ(g.Page().Rows[6].Caption, "      2. " + Phrase(phFilesNoName));
    // Two steps lead from row 4 to row 6, the second level. ScenarioLevel counts from 1, so the
    // level page must report 2.
    g.Press(VK_DOWN);
    g.Press(VK_DOWN);
    g.Press(VK_RETURN);
    EXPECT_EQ(g->Editor->Page, epLevel);
    EXPECT_EQ(g->Editor->Level.FileName, "s.lev");
    EXPECT_EQ(g->Editor->Level.ScenarioLevel, 2);
}

TEST(EditorFilesPage, AFolderOfScenariosOnlyStillOffersANewLevel) {
    TTempDir dir;
    THeadlessGame g;
    TFiles files;
    files.Replace("a.lev", ScenarioBytes({"NAME=One\r", "NAME=Two\r"}));
    g->OpenEditorFiles();
    g->Editor->Files.Chosen = 0;
    // Opening the only scenario adds its two levels below it, which makes the three rows expected
    // further down.
    FilesPageEdit(*g);
    g->DrawEditor();
    SaveFrame(g.Draw, "editor-files-scenarios-only");
    EXPECT_EQ(g->Editor->Files.Rows.size(), 3u);
    EXPECT_EQ(g->Editor->Files.ScenarioFile, "my.lev");
    // With no level file in the folder to choose, the command must still offer a name for the
    // first one.
    FilesPageNewLevel(*g);
    EXPECT_EQ(g->Editor->Files.Typed, "level01.txt");
}

TEST(EditorFilesPage, TheScenarioBeingMadeOutlivesAVisitToTheLevelPage) {
    FilesPageGame g;
    g.AddRows({1});
    g.Press(VK_RETURN);
    ASSERT_EQ(g->Editor->Page, epLevel);
    WriteFile(g.Dir.File("d.txt"), "T1_X=5\r\n");  // saved on the level page
    // Opening the page again while the editor is alive reads the folder anew, so d.txt appears,
    // but keeps the scenario being made and the chosen row.
    g->OpenEditorFiles();
    EXPECT_EQ(g.Page().Scenario.Levels(), (std::vector<std::string>{"b.txt"}));
    EXPECT_EQ(g.RowFiles().back(), "d.txt");
    EXPECT_EQ(g.Page().Chosen, 1);
}

TEST(EditorFilesPage, ALongListScrollsToKeepTheChoiceInSight) {
    FilesPageGame g;
    // Two-digit numbers make the order by name the same as the order by number. With the three
    // files of the fixture the list has 23 rows.
    for (int n = 10; n < 30; ++n) WriteFile(g.Dir.File("x" + std::to_string(n) + ".txt"), kLevelB);
    g->OpenEditorFiles();
    const int rows = FilesListRows(fcFiles);
    ASSERT_GT(int(g.Page().Rows.size()), rows);
    EXPECT_TRUE(FilesButtonShown(g.Page(), fbFilesScrollDown));
    for (int n = 0; n < rows + 2; ++n) g.Press(VK_DOWN);
    // The choice is now row rows + 2. For it to be the last visible row, the view must start at
    // rows + 2 - (rows - 1) = 3.
    EXPECT_EQ(g.Page().FirstRow, 3);
    g.Tap(fbFilesScrollDown);
    // The button moves the view by one row less than a full page, so one row stays in sight as a
    // link between the two views.
    EXPECT_EQ(g.Page().FirstRow, 3 + rows - 1);
    g.Tap(fbFilesScrollUp);
    // The first tap returns to row 3; the second would go past the start of the list and stops at
    // 0.
    g.Tap(fbFilesScrollUp);
    EXPECT_EQ(g.Page().FirstRow, 0);
    // A tap on the scroll button is no tap on the row under it.
    EXPECT_EQ(g.Page().Chosen, rows + 2);
}

}  // namespace
