#pragma once
#include <cstdint>
#include <string>

#include "scenario/level.h"

// Reading and writing a level text.
//
// A level file is Windows-1251 text whose lines end in CR LF (or CR); every line that holds
// "=" is a KEY=VALUE pair, the first line of a key wins, and the keys are read in the order of
// the key table (scenario/level_keys.h). A flag with an empty value stops the reading there:
// what was read stays and every key after it keeps its default.

// The level as its author wrote it: the values the text gives, read by their kinds' rules
// (ranges, the name's length, the path's points) but with none of the rules of play: the time
// limit as written, disc sizes as written, the name as written, and kRandomIndex for a picture
// or background index the text does not give. The lines are kept for WriteLevel.
TLevel ParseLevel(const std::string& text);

// The level text that writes the level: its lines as they were read, with the value of each
// key the level holds otherwise rewritten in the key's first line, and a line "KEY=value"
// (ended by CR LF) appended for each such key the text does not hold yet. Comment lines,
// unknown keys, repeated keys, line ends and the tail stay as written, so the text of an
// unchanged ParseLevel comes back byte for byte. Numbers are written in decimal, a wind as a
// whole number, a path up to its last point that is not (0, 0, 0), and a name without the CR,
// LF and Ctrl-Z bytes that would cut its line or the text (each becomes a blank).
std::string WriteLevel(const TLevel& level);

// What the reading of a level for play depends on besides its text.
struct TPlayRules {
    TDifficulty Difficulty = dfNormal;
    int32_t Pictures = 0;     // how many target pictures there are
    int32_t Backgrounds = 0;  // how many backgrounds there are
};

// The level as the game plays it, from the text a scenario file stores for it (its lines end
// at each CR): the time limit scaled by the difficulty, disc sizes set by children's and super
// difficulty, the name in the player's language where it is a shipped level's name, and every
// picture or background index within its set, a random one where the text gives none or one
// outside it. The random choices are made in the game's own order: the background, one
// picture per target, then the background again and the pictures of the targets whose index
// lies outside the set, as their keys are read.
TLevel ReadLevelForPlay(const std::string& storedText, const TPlayRules& rules);
