// The editor's files page: what it lists, and its actions.
#include "screens/editor_files_page.h"

#include <algorithm>

#include "common/encoding.h"
#include "common/text_table.h"
#include "game/game.h"
#include "platform/files.h"
#include "platform/format.h"
#include "resources/bytes.h"
#include "scenario/level_parse.h"
#include "scenario/scenario_file.h"
#include "screens/editor_files_layout.h"
#include "screens/editor_session.h"

namespace {

// Keeps the state of the editor's files page and carries out its actions. The folder is read into
// level files, their names and scenario entries, which are then flattened into one list of rows;
// the chosen row is an index into that list, so a change to the entries has to be followed by
// rebuilding the rows. Typing a name is a mode: one action starts it, characters feed it, and
// Enter checks the name before using it. Compiling writes the scenario being made to its file and
// then lists the folder again. The actions reach the page through game.Editor, which must exist.
TEditorFilesPage& PageOf(TGame& game) { return game.Editor->Files; }

// File names are held in UTF-8 as the disk has them; this cp1251 form is for display and typing,
// so it must not be used to open a file.
std::string Shown(const std::string& utf8) { return Utf8ToCp1251(utf8); }

void SetNote(TEditorFilesPage& page, const std::string& cp1251, bool error) {
    page.Note = cp1251;
    page.NoteIsError = error;
}

TScenarioEntry ReadScenarioEntry(TFiles& files, const std::string& name) {
    TScenarioEntry entry;
    entry.File = name;
    std::vector<std::string> texts;
    entry.Playable = ReadScenarioLevels(files, name, texts, true);
    for (const std::string& text : texts) entry.LevelNames.push_back(ParseLevel(text).Name);
    return entry;
}

std::string ScenarioCaption(const TScenarioEntry& s) {
    const std::string what =
        s.Playable ? FormatText(Phrase(phFilesLevelCount), {int64_t(s.LevelNames.size())})
                   : Phrase(phFilesNotAScenario);
    return std::string(s.Open ? "- " : "+ ") + Shown(s.File) + "  (" + what + ")";
}

std::string ScenarioLevelCaption(const std::string& name, int n) {
    return "      " + std::to_string(n) + ". " + (name.empty() ? Phrase(phFilesNoName) : name);
}

// Level files come first, then each scenario followed by its levels if it is open. With two level
// files and one open scenario of three levels, rows 0 and 1 are files, 2 is the scenario and 3 to
// 5 its levels. LevelNames is read by LevelFiles' index, so both must have the same length.
void BuildRows(TEditorFilesPage& page) {
    page.Rows.clear();
    for (size_t k = 0; k < page.LevelFiles.size(); ++k)
        page.Rows.push_back(
            {frLevelFile, page.LevelFiles[k], 0, Shown(page.LevelFiles[k]), page.LevelNames[k]});
    for (const TScenarioEntry& s : page.Scenarios) {
        page.Rows.push_back({frScenario, s.File, 0, ScenarioCaption(s), ""});
        if (!s.Open) continue;
        for (size_t k = 0; k < s.LevelNames.size(); ++k)
            page.Rows.push_back({frScenarioLevel, s.File, int(k) + 1,
                                 ScenarioLevelCaption(s.LevelNames[k], int(k) + 1), ""});
    }
}

// The row showing the same thing as row, or the nearest place when it has gone.
int FindRow(const TEditorFilesPage& page, const TFileRow& row, int near) {
    for (size_t n = 0; n < page.Rows.size(); ++n) {
        const TFileRow& r = page.Rows[n];
        // Captions are left out of the comparison because a scenario's changes when it is opened
        // or closed, though it is still the same row.
        if (r.Kind == row.Kind && r.File == row.File && r.Level == row.Level) return int(n);
    }
    // The inner max keeps the upper bound at 0 for an empty list; clamp may not be given a bound
    // of -1 below its lower bound of 0.
    return std::clamp(near, 0, std::max(0, int(page.Rows.size()) - 1));
}

// The first shown place of a list kept so that its chosen entry is shown.
int KeptFirst(int first, int chosen, int length, int rows) {
    // Scrolls no further than needed. With 10 rows showing from 0, choosing 12 gives 12 - 10 + 1 =
    // 3, so places 3 to 12 show. A choice of -1 moves nothing by itself.
    if (chosen >= 0 && chosen < first) first = chosen;
    if (chosen >= first + rows) first = chosen - rows + 1;
    // After a list has become shorter this pulls the view back, so that no empty places show below
    // its end while earlier rows are hidden.
    return std::clamp(first, 0, std::max(0, length - rows));
}

void KeepChoicesShown(TEditorFilesPage& page) {
    page.FirstRow = KeptFirst(page.FirstRow, page.Chosen, FilesListLength(page, fcFiles),
                              FilesListRows(fcFiles));
    page.FirstEntry = KeptFirst(page.FirstEntry, page.Scenario.Chosen(),
                                FilesListLength(page, fcScenario), FilesListRows(fcScenario));
}

void RebuildRows(TEditorFilesPage& page) {
    // Copied, not referenced, because BuildRows clears Rows before FindRow looks for the same
    // thing in the new list.
    const TFileRow chosen =
        page.Chosen < int(page.Rows.size()) ? page.Rows[size_t(page.Chosen)] : TFileRow{};
    BuildRows(page);
    page.Chosen = FindRow(page, chosen, page.Chosen);
    KeepChoicesShown(page);
}

void ListFolder(TGame& game) {
    TEditorFilesPage& page = PageOf(game);
    TFiles& files = *game.Files();
    page.LevelFiles = ListLevelFiles(files);
    page.LevelNames.clear();
    for (const std::string& name : page.LevelFiles) {
        std::string text;
        files.Read(name, text, kTextFileLimit);
        // A name is added for each file, even an empty one, to keep the two lists in step for
        // BuildRows.
        page.LevelNames.push_back(ParseLevel(text).Name);
    }
    // Gathered aside while page.Scenarios still holds the old entries, since their Open flags are
    // carried over by file name. A scenario not listed before starts closed.
    std::vector<TScenarioEntry> scenarios;
    for (const std::string& name : ListScenarioFiles(files)) {
        scenarios.push_back(ReadScenarioEntry(files, name));
        for (const TScenarioEntry& before : page.Scenarios)
            if (before.File == name) scenarios.back().Open = before.Open;
    }
    page.Scenarios = std::move(scenarios);
    RebuildRows(page);
}

// The pointer leads into Rows and is good only until they are rebuilt. It is null when the list is
// empty, as Chosen is then 0 with no row there.
const TFileRow* ChosenRow(const TEditorFilesPage& page) {
    return page.Chosen >= 0 && page.Chosen < int(page.Rows.size()) ? &page.Rows[size_t(page.Chosen)]
                                                                   : nullptr;
}

// Callers pass a row's own File by reference, so file must not be read after RebuildRows, which
// destroys that row.
void ToggleScenario(TEditorFilesPage& page, const std::string& file) {
    for (TScenarioEntry& s : page.Scenarios)
        if (s.File == file) s.Open = !s.Open;
    RebuildRows(page);
}

TPhrase NameProblem(TNameCheck check) {
    switch (check) {
        case ncFolder:
            return phFilesNameFolder;
        case ncBadChars:
            return phFilesNameChars;
        case ncTooLong:
            return phFilesNameLong;
        default:
            return phFilesNameEmpty;
    }
}

bool HoldsALevel(TFiles& files, const std::string& name) {
    std::string bytes;
    return files.Read(name, bytes, kTextFileLimit) && IsLevelText(bytes);
}

// The typed name, when it may be used; otherwise the page says why and typing goes on.
bool TypedName(TGame& game, const std::string& suffix, std::string& name) {
    TEditorFilesPage& page = PageOf(game);
    const TNameCheck check = MakeFileName(Cp1251ToUtf8(page.Typed), suffix, name);
    if (check == ncGood) return true;
    SetNote(page, Phrase(NameProblem(check)), true);
    return false;
}

// A scenario named anew brings the list it was compiled from, when one stands beside it and
// the list on the page holds nothing uncompiled.
void LoadListBeside(TEditorFilesPage& page, TFiles& files) {
    std::vector<std::string> levels;
    std::string listName;
    // Unsaved is tested first, so a list with uncompiled changes is neither replaced nor compared
    // with the one on disk.
    if (page.Scenario.Unsaved() || !ReadListFile(files, page.ScenarioFile, levels, listName))
        return;
    page.Scenario.SetCompiled(std::move(levels));
    page.FirstEntry = 0;
    // Counted from the scenario because levels has been moved from by now.
    const int64_t count = int64_t(page.Scenario.Levels().size());
    SetNote(page, FormatText(Phrase(phFilesListLoaded), {Shown(listName), count}), false);
}

void FinishTyping(TGame& game) {
    TEditorFilesPage& page = PageOf(game);
    TFiles& files = *game.Files();
    std::string name;
    if (page.Typing == ftLevelName) {
        if (!TypedName(game, ".txt", name)) return;
        // A free name and the name of an existing level both go on to the editor; only a name
        // taken by something else is refused, and typing then continues.
        if (NameTaken(files, name) && !HoldsALevel(files, name))
            return SetNote(page, FormatText(Phrase(phFilesNotLevel), {Shown(name)}), true);
        page.Typing = ftNone;
        game.OpenEditor(name);
        return;
    }
    if (!TypedName(game, ".lev", name)) return;
    if (NameTaken(files, name) && ScenarioFileKind(files, name) != skPlayable)
        return SetNote(page, FormatText(Phrase(phFilesNotScenario), {Shown(name)}), true);
    page.ScenarioFile = name;
    page.Typing = ftNone;
    // Cleared before LoadListBeside, which may leave its own note; the other way round that note
    // would be wiped.
    SetNote(page, "", false);
    LoadListBeside(page, files);
}

std::string DefaultScenarioName(TFiles& files) {
    return NameTaken(files, "my.lev") ? FreeFileName(files, "my", ".lev") : "my.lev";
}

// The first level file of the scenario that is no longer there, or "".
std::string MissingLevelFile(TFiles& files, const std::vector<std::string>& levels) {
    for (const std::string& level : levels)
        if (!files.Exists(level)) return level;
    return "";
}

}  // namespace

void ShowFilesPage(TGame& game) {
    TEditorFilesPage& page = PageOf(game);
    if (!game.Files()) return;
    // Chosen only when there is no name yet, so coming back to the page keeps the name that goes
    // with the scenario being made.
    if (page.ScenarioFile.empty()) page.ScenarioFile = DefaultScenarioName(*game.Files());
    page.Typing = ftNone;
    page.AskingToLeave = false;
    SetNote(page, "", false);
    ListFolder(game);
}

void FilesPageNewLevel(TGame& game) {
    TEditorFilesPage& page = PageOf(game);
    page.Typing = ftLevelName;
    page.Typed = Shown(FreeFileName(*game.Files(), "level", ".txt"));
    SetNote(page, "", false);
}

void FilesPageTypeScenarioName(TGame& game) {
    TEditorFilesPage& page = PageOf(game);
    page.Typing = ftScenarioName;
    page.Typed = Shown(page.ScenarioFile);
    SetNote(page, "", false);
}

void FilesPageEdit(TGame& game) {
    TEditorFilesPage& page = PageOf(game);
    if (page.Column == fcScenario) {
        const int n = page.Scenario.Chosen();
        if (n >= 0) game.OpenEditor(page.Scenario.Levels()[size_t(n)]);
        return;
    }
    const TFileRow* row = ChosenRow(page);
    if (!row) return;
    if (row->Kind == frScenario) return ToggleScenario(page, row->File);
    // The copy keeps the file and level usable whatever opening the editor does to Rows. Level is
    // 0 for a level file and counts from 1 within a scenario.
    const TFileRow chosen = *row;
    game.OpenEditor(chosen.File, chosen.Level);
}

void FilesPageAdd(TGame& game) {
    TEditorFilesPage& page = PageOf(game);
    std::string file;
    // With an entry chosen on the right, its file is added once more, so a level can stand in a
    // scenario repeatedly. Otherwise the left list's row is used, and only if it is a level file.
    if (page.Column == fcScenario && page.Scenario.Chosen() >= 0)
        file = page.Scenario.Levels()[size_t(page.Scenario.Chosen())];
    else if (const TFileRow* row = ChosenRow(page); row && row->Kind == frLevelFile)
        file = row->File;
    if (file.empty()) return SetNote(page, Phrase(phFilesOnlyLevelFiles), true);
    if (!page.Scenario.Add(file)) return SetNote(page, Phrase(phFilesTooMany), true);
    SetNote(page, "", false);
    KeepChoicesShown(page);
}

void FilesPageRemove(TGame& game) {
    TEditorFilesPage& page = PageOf(game);
    page.Scenario.Remove();
    KeepChoicesShown(page);
}

void FilesPageMove(TGame& game, int by) {
    TEditorFilesPage& page = PageOf(game);
    page.Scenario.Move(by);
    KeepChoicesShown(page);
}

void FilesPageCompile(TGame& game) {
    TEditorFilesPage& page = PageOf(game);
    TFiles& files = *game.Files();
    // A reference to the page's own list, still used for the count after ListFolder; that works
    // because ListFolder leaves page.Scenario alone.
    const std::vector<std::string>& levels = page.Scenario.Levels();
    if (levels.empty()) return SetNote(page, Phrase(phFilesEmptyScenario), true);
    if (const std::string gone = MissingLevelFile(files, levels); !gone.empty())
        return SetNote(page, FormatText(Phrase(phFilesMissing), {Shown(gone)}), true);
    const std::string& name = page.ScenarioFile;
    // An existing playable scenario of this name is accepted as the target; a taken name of any
    // other kind stops the compile before anything is written.
    if (NameTaken(files, name) && ScenarioFileKind(files, name) != skPlayable)
        return SetNote(page, FormatText(Phrase(phFilesNotScenario), {Shown(name)}), true);
    if (!CompileLevelFiles(files, levels, name)) {
        SetNote(page, FormatText(Text(txListError), {Shown(name)}), true);
        game.ShowFileMessage(Text(txListError), name);
        return;
    }
    // Reached only after a successful compile, so a failed one leaves the scenario unsaved and
    // leaving the page still asks.
    page.Scenario.MarkCompiled();
    std::string listName;
    // Failing to write the list does not undo the compile; it only selects the note that mentions
    // no list.
    const bool listed = WriteListFile(files, name, levels, listName);
    ListFolder(game);
    const int64_t count = int64_t(levels.size());
    SetNote(page,
            listed
                ? FormatText(Phrase(phFilesCompiledWithList), {Shown(name), count, Shown(listName)})
                : FormatText(Phrase(phFilesCompiled), {Shown(name), count}),
            false);
}

void FilesPageBack(TGame& game) {
    TEditorFilesPage& page = PageOf(game);
    // The first call with uncompiled work raises the question, and a second call while it stands
    // closes the editor.
    if (!page.AskingToLeave && page.Scenario.Unsaved()) {
        page.AskingToLeave = true;
        return;
    }
    game.CloseEditor();
}

bool FilesPageMayClose(TGame& game) {
    if (!game.Editor || !FilesPageUnsaved(game) || game.Editor->Files.AskingToLeave) return true;
    // Typing is dropped so that the question does not share the page with a half-typed name.
    game.Editor->Files.Typing = ftNone;
    game.Editor->Files.AskingToLeave = true;
    return false;
}

bool FilesPageUnsaved(const TGame& game) {
    return game.Editor && game.Editor->Files.Scenario.Unsaved();
}

bool FilesPageTakesText(const TGame& game) {
    return game.Editor && game.Editor->Files.Typing != ftNone;
}

// Typing a file name: Enter ends it, Esc drops it, Backspace erases (the characters these keys
// type come after their key-down, which the page leaves alone while typing).
void FilesPageTypedChar(TGame& game, uint8_t ch) {
    TEditorFilesPage& page = PageOf(game);
    constexpr size_t kLongestTyped = 64;
    if (ch == 13) {
        FinishTyping(game);
    } else if (ch == 27) {
        page.Typing = ftNone;
        SetNote(page, "", false);
    } else if (ch == 8) {
        // One byte is one character in cp1251, so this erases exactly one; UTF-8 text could be cut
        // in the middle of a character.
        if (!page.Typed.empty()) page.Typed.pop_back();
    } else if (ch >= 32 && page.Typed.size() < kLongestTyped) {
        page.Typed += char(ch);
    }
}

void FilesPageChooseRow(TGame& game, TFilesColumn column, int n) {
    TEditorFilesPage& page = PageOf(game);
    page.Column = column;
    if (column == fcScenario) {
        page.Scenario.Choose(n);
    } else if (!page.Rows.empty()) {
        // An index outside the list lands on its nearest end: -1 becomes 0. The check for empty
        // rows above keeps the upper bound from falling below 0.
        page.Chosen = std::clamp(n, 0, int(page.Rows.size()) - 1);
    }
    KeepChoicesShown(page);
}

void FilesPageToggleRow(TGame& game, int n) {
    TEditorFilesPage& page = PageOf(game);
    if (n >= 0 && n < int(page.Rows.size()) && page.Rows[size_t(n)].Kind == frScenario)
        ToggleScenario(page, page.Rows[size_t(n)].File);
}
