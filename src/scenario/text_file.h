#pragma once
#include <string>
#include <vector>

#include "scenario/level.h"

class TFiles;

// Text files as the compile mode reads them (list files and level files).

// Cuts bytes into lines: CR or CR LF ends a line, a lone LF is part of the line, Ctrl-Z (26)
// ends the text, and a last line without CR counts. Lines are kept exactly as they are.
std::vector<std::string> SplitTextFile(const std::string& bytes);
// The same lines with the line end each had, and in tail the bytes from the Ctrl-Z on (if any),
// so that the lines, their ends and the tail give back the bytes exactly.
std::vector<TLevelLine> SplitTextFileKeepingEnds(const std::string& bytes, std::string& tail);
// Reads a whole file through files and cuts it with SplitTextFile; false if it cannot be read.
bool ReadTextLines(TFiles& files, const std::string& fileName, std::vector<std::string>& lines);
// The level text the compile mode stores for a level file's lines: every line that holds "="
// followed by one CR byte; all other lines are dropped.
std::string LevelTextFromLines(const std::vector<std::string>& lines);
