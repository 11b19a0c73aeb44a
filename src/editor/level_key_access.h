#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "scenario/level.h"
#include "scenario/level_check_keys.h"

// Reading and setting one key of a level by the key table, so that every key the table holds
// can be edited without code of its own.

struct TKeyRange;

// The values a key of that kind and range may hold: a flag 0..1, a ranged key 0..Last, a
// picture or background index kRandomIndex and up, any whole number otherwise.
TKeyRange RangeOfSpec(const TKeySpec& spec);
// A number key's value (flags, whole numbers, reals as whole numbers, indices); nullopt for a
// text or a path.
std::optional<int32_t> ReadNumberKey(const TLevel& level, const TKnownKey& key);
// Sets a number key, within its range; false for a text or a path.
bool WriteNumberKey(TLevel& level, const TKnownKey& key, int32_t value);
// Sets a text key, cut to the table's length, with a blank for each CR, LF or Ctrl-Z (which
// would end its line or the text); false for a key of any other kind.
bool WriteTextKey(TLevel& level, const TKnownKey& key, const std::string& text);
