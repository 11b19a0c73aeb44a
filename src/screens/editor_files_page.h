#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "editor/scenario_list.h"

class TGame;
enum TPointerAction : uint8_t;

// One row of the files page's left list: a level file, a scenario (its levels shown below it
// while it is open) or one level of a scenario.
enum TFileRowKind : uint8_t { frLevelFile, frScenario, frScenarioLevel };

struct TFileRow {
    TFileRowKind Kind = frLevelFile;
    std::string File;     // the level file or the scenario, as named on the disk (UTF-8)
    int Level = 0;        // frScenarioLevel: the level's number, from 1
    std::string Caption;  // as shown, cp1251
    std::string Detail;   // shown dimmed at the row's right end: a level file's level name
};

// A scenario file of the folder and what the page shows of it.
struct TScenarioEntry {
    std::string File;
    bool Playable = false;
    std::vector<std::string> LevelNames;  // cp1251, "" for a level without a name
    bool Open = false;
};

enum TFilesColumn : uint8_t { fcFiles, fcScenario };
enum TFilesTyping : uint8_t { ftNone, ftLevelName, ftScenarioName };

// The editor's files page: the level files and scenarios of the game's folder on the left, the
// scenario being made of level files on the right.
struct TEditorFilesPage {
    std::vector<std::string> LevelFiles;
    std::vector<std::string> LevelNames;  // of the level files, cp1251
    std::vector<TScenarioEntry> Scenarios;
    std::vector<TFileRow> Rows;  // the left list, as shown
    int Chosen = 0;              // the row chosen on the left
    int FirstRow = 0;            // the first row shown on the left
    int FirstEntry = 0;          // the first entry shown on the right
    TFilesColumn Column = fcFiles;
    TScenarioList Scenario;
    std::string ScenarioFile;  // the scenario's file name (UTF-8)
    TFilesTyping Typing = ftNone;
    std::string Typed;  // the file name being typed, cp1251
    std::string Note;   // the last action's result, cp1251
    bool NoteIsError = false;
    bool AskingToLeave = false;  // Esc came with the scenario not compiled
};

// Shows the files page (listing the folder anew; the scenario being made stays).
void ShowFilesPage(TGame& game);
void FilesPageKey(TGame& game, uint16_t key, bool repeat);
void FilesPageChar(TGame& game, uint8_t ch, bool repeat);
void FilesPagePointer(TGame& game, TPointerAction action, int32_t x, int32_t y);
void DrawFilesPage(TGame& game);
bool FilesPageUnsaved(const TGame& game);
bool FilesPageTakesText(const TGame& game);
// The window is to close: false, with the page's question about the uncompiled scenario shown,
// the first time it is asked with one; true once the question stands (a second close closes).
bool FilesPageMayClose(TGame& game);

// The page's actions, as its buttons and keys call them.
void FilesPageNewLevel(TGame& game);  // starts typing the new level's file name
void FilesPageEdit(TGame& game);      // opens the chosen row (or scenario entry) for editing
void FilesPageAdd(TGame& game);       // adds the chosen level file to the scenario
void FilesPageRemove(TGame& game);
void FilesPageMove(TGame& game, int by);
void FilesPageCompile(TGame& game);
void FilesPageBack(TGame& game);  // leaves, or asks first when the scenario is not compiled
void FilesPageTypeScenarioName(TGame& game);
// The page's input's own steps (screens/editor_files_input.cpp).
void FilesPageTypedChar(TGame& game, uint8_t ch);
void FilesPageChooseRow(TGame& game, TFilesColumn column, int n);
void FilesPageToggleRow(TGame& game, int n);  // a scenario's row: its levels shown or hidden
