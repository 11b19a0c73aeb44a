#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

class TDialogs;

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
TScenarioFileKind ScenarioFileKind(const std::string& fileName);

// Compiles the level files named by a list file into a scenario file (at most 128 levels, the
// size of its offset table); shows the compile error message on failure and then writes nothing.
void CompileScenario(const std::string& listFileName, const std::string& scenarioFileName,
                     TDialogs& dialogs);
// The records table's file name for a scenario: bare name, cut at its first ".", plus ".tbl".
std::string RecordsFileName(const std::string& scenarioFileName);
