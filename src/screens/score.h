#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// One result: a records-table entry, the last game's result, and the 36-byte file record.
struct TScoreRec {
    uint8_t Used = 0;
    std::string Name;  // the player name, cp1251, at most 10 characters
    int32_t Points = 0;
    int32_t TargetsHit = 0;
    int32_t Medals = 0;
    int32_t LevelNumber = 0;
    uint8_t Won = 0;
    uint8_t Difficulty = 0;
    uint16_t Reserved = 0;
    int32_t Misses = 0;
};

constexpr int kRecordCount = 10;
constexpr size_t kScoreRecSize = 36;
constexpr size_t kNameLength = 10;

// A records table: entries 1..10, entry 1 the best; entry 0 is not used.
using TRecordsTable = std::array<TScoreRec, kRecordCount + 1>;
