#pragma once
#include <string>
#include <vector>

#include "editor/level_editor.h"
#include "scenario/level_check.h"

// The level checker's messages on a level being edited, each tied to what it concerns: a
// target, a magnet or a key of the level's own, so that the editor shows it beside that.

struct TLevelFinding {
    TEditSelection Item;  // the target or magnet; kgHeader for the level's own keys or the whole
    std::string Key;      // the key of the line it points at ("T3_X"), "" for the whole level
    int Line = 0;         // 1-based line of the level text as it would be saved, 0: the whole
    TCheckSeverity Severity = csWarning;
    std::string Text;   // UTF-8, in English, as the command-line checker words it
    std::string Shown;  // UTF-8, in the language of the game's texts, as the editor shows it
};

// Checks the level text that saving the level would write (WriteLevel), as the level checker
// checks a level file, and ties every message to the key of its line.
std::vector<TLevelFinding> FindLevelProblems(const TLevel& level, const TShippedSets& sets);
