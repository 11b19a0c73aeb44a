#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The keys of a level text as the game reads them, in read order, for the level checker.

enum TKeyKind : uint8_t {
    kkFlag,        // true unless the value starts with "0"; an empty value stops the parse
    kkInt,         // a whole number, 0 when the value is none
    kkRanged,      // a whole number in 0..Last, else 0
    kkText,        // the value as it is
    kkPath,        // points "x,y,frames:..."
    kkPicture,     // an index into the target pictures, else a random one
    kkBackground,  // an index into the backgrounds, else a random one
};

struct TKeySpec {
    const char* Name;
    TKeyKind Kind;
    int32_t Last;  // the highest value a kkRanged key keeps
};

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
