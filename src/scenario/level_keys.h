#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <variant>

#include "scenario/level.h"

// The keys of a level text: each key's name, how its value is read, its range and the field it
// fills. The game's parser, the level checker and the tests all read this one table.

enum TKeyKind : uint8_t {
    kkFlag,        // on unless the value starts with "0"; an empty value stops the parse
    kkInt,         // a whole number, 0 when the value is none
    kkReal,        // a whole number, kept as a real
    kkTimeLimit,   // a whole number of ticks, scaled by the difficulty
    kkRanged,      // a whole number in 0..Last, else 0
    kkDiscSize,    // as kkRanged; then children's difficulty makes it large, super small
    kkText,        // the level's name: cut to its first Last characters, and shown in the
                   // player's language where it is a shipped level's name
    kkPath,        // up to Last points "x,y,frames:x,y,frames:..."
    kkPicture,     // an index into the target pictures, else a random one other than the first
    kkBackground,  // an index into the backgrounds, else (given or not) a random one
};

struct TKeySpec {
    const char* Name;  // for a target or magnet without its "T%d_" or "M%d_"
    TKeyKind Kind;
    int32_t Last = 0;  // the highest value kept, the longest text or the most points
};

// The field a key fills in a record: the level's own fields, a target or a magnet.
template <class TRecord>
using TKeyField = std::variant<uint8_t TRecord::*, int32_t TRecord::*, float TRecord::*,
                               std::string TRecord::*, TPathPoint (TRecord::*)[kPathPoints]>;

template <class TRecord>
struct TLevelKey {
    TKeySpec Spec;
    TKeyField<TRecord> Field;
};

// The keys in the order the game reads them: the level's own, then for each target the keys
// "T%d_" + name, then for each magnet "M%d_" + name.
std::span<const TLevelKey<TLevel>> LevelHeaderKeys();
std::span<const TLevelKey<TTargetRec>> LevelTargetKeys();
std::span<const TLevelKey<TMagnetRec>> LevelMagnetKeys();

// The field of a key, of the type its kind stores.
template <class TValue, class TRecord>
TValue TRecord::*FieldOf(const TLevelKey<TRecord>& key) {
    return std::get<TValue TRecord::*>(key.Field);
}
