#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/game.h"

// Pieces for the PrintTo of a parameterised test's case: ctest names each case by what its
// PrintTo writes, so a case prints the words that tell it apart, in plain ASCII.

// Bytes in double quotes, each byte outside printable ASCII as \xNN; "null" for no text.
std::string Quoted(std::string_view bytes);
std::string Quoted(const char* text);
// "normal", "children" or "super".
const char* DifficultyName(TDifficulty difficulty);
// Words quoted and joined by spaces.
std::string QuotedList(const std::vector<std::string>& words);
