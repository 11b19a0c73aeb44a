#pragma once
#include <string>

// Compiles the level files named by a list file into a scenario file (at most 128 levels, the
// size of its offset table); shows the compile error message on failure and then writes nothing.
void CompileScenario(const std::string& listFileName, const std::string& scenarioFileName);
// The records table's file name for a scenario: bare name, cut at its first ".", plus ".tbl".
std::string RecordsFileName(const std::string& scenarioFileName);
