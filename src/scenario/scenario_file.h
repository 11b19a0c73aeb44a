#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class TDialogs;
class TFiles;

// A scenario file: a 256-byte count block, a 512-byte table of 128 level offsets, the texts.
constexpr size_t kScenarioHeaderSize = 768;
constexpr int32_t kMaxScenarioLevels = 128;

// Whether bytes can be a scenario file at all: a level count of 0..128 (a file too short to
// hold one counts no levels) and, with levels, a whole header whose offsets stay inside the
// text block, each at or after the one before it. Anything else (a text file named *.lev, a
// damaged header) is refused before it is played.
bool IsScenarioFile(const std::string& bytes);
// What the scenario reader makes of a file in the menu's list of scenarios.
enum TScenarioFileKind : uint8_t {
    skPlayable,    // a regular file with a scenario's header
    skNoScenario,  // a regular file that cannot be a scenario
    skUnreadable,  // missing, a folder, not a regular file, or too large
};
// Reads the file through files.
TScenarioFileKind ScenarioFileKind(TFiles& files, const std::string& fileName);

// Compiles the level files named by a list file into a scenario file (at most 128 levels, the
// size of its offset table), reading and writing through files; shows the compile error
// message on failure and then writes nothing.
void CompileScenario(TFiles& files, const std::string& listFileName,
                     const std::string& scenarioFileName, TDialogs& dialogs);
// The scenario file's bytes for level texts as the compile mode stores them (LevelTextFromLines);
// the offset table holds the first kMaxScenarioLevels, the count says how many were given.
std::string ScenarioBytes(const std::vector<std::string>& levelTexts);
// Compiles the named level files, in order, into a scenario file written whole, as the compile
// mode does (a name that does not exist is skipped); false, with nothing written, when a level
// file cannot be read, there are too many, or the scenario cannot be written.
bool CompileLevelFiles(TFiles& files, const std::vector<std::string>& levelFiles,
                       const std::string& scenarioFileName);
// Replaces level n (from 1) of a playable scenario file with a level file's text (the lines
// that hold "=" are stored, as compiling stores them) and writes the scenario whole; false, with
// the file as it was, when it cannot be read, has no level n or cannot be written.
bool ReplaceScenarioLevel(TFiles& files, const std::string& scenarioFileName, int n,
                          const std::string& levelFileText);
// The level texts of a scenario file, level n at index n - 1, as the game plays them: a count
// past the table's size reads 128 levels, and each text is cut at the text block's end. False
// (no levels) if the file cannot be read through files, or, when playableOnly, if it cannot be
// a scenario (IsScenarioFile).
bool ReadScenarioLevels(TFiles& files, const std::string& scenarioFileName,
                        std::vector<std::string>& levels, bool playableOnly = false);
// The records table's file name for a scenario: bare name, cut at its first ".", plus ".tbl".
std::string RecordsFileName(const std::string& scenarioFileName);
