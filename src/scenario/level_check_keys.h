#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "scenario/level_keys.h"

// Every key of a level text as the game looks it up, in read order, for the level checker.

// Which part of the level a key belongs to: the header, target n or magnet n.
enum TKeyGroup : uint8_t { kgHeader, kgTarget, kgMagnet };

struct TKnownKey {
    std::string Key;  // as the game looks it up, e.g. "T3_VISIBLE"
    const TKeySpec* Spec;
    TKeyGroup Group;
    int Number;  // target or magnet number 1..10; 0 for a header key
    int Order;   // position in the game's read order
};

// Every key the game looks up, in the order it reads them.
const std::vector<TKnownKey>& KnownLevelKeys();
// The known key of that name, or nullptr.
const TKnownKey* FindLevelKey(const std::string& key);
// A known key close to a misspelt one ("T1_VISIBEL" gives "T1_VISIBLE"), or "".
std::string SuggestLevelKey(const std::string& key);
// For a key such as "T11_X" or "M0_SIZE": the item number outside 1..10 it names, else -1.
int ItemNumberOutOfRange(const std::string& key);
