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

// Compiles the level files named by a list file into a scenario file (at most 128 levels, the
// size of its offset table), reading and writing through files; shows the compile error
// message on failure and then writes nothing.
void CompileScenario(TFiles& files, const std::string& listFileName,
                     const std::string& scenarioFileName, TDialogs& dialogs);
// The level texts of a scenario file, level n at index n - 1, as the game plays them: at most
// 128, each cut at the text block's end; false if the file cannot be read through files.
bool ReadScenarioLevels(TFiles& files, const std::string& scenarioFileName,
                        std::vector<std::string>& levels);
// The records table's file name for a scenario: bare name, cut at its first ".", plus ".tbl".
std::string RecordsFileName(const std::string& scenarioFileName);
