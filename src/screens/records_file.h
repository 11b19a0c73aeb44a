#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "screens/score.h"

// The records file: ten 36-byte entries in table order, then one seal record.
constexpr size_t kRecordsFileSize = (kRecordCount + 1) * kScoreRecSize;

// The 36-byte little-endian file form of one entry.
std::string SerializeScoreRec(const TScoreRec& r);
// Reads one entry from the 36 bytes at offset; a name length above 10 keeps 10 characters.
TScoreRec ParseScoreRec(const std::string& bytes, size_t offset);

// The seal's check value over entries 1..10 (records[0] is not used).
uint32_t RecordsCheckValue(const TScoreRec records[kRecordCount + 1]);
// A seal record carrying the check value; the other bytes are random filler.
std::string MakeSeal(uint32_t check);
// The check value held by a seal record.
uint32_t SealCheckValue(const std::string& bytes, size_t offset);

// How the bytes of a records file read.
enum TTableRead : uint8_t {
    trRead,     // ten entries and a seal that agrees with them
    trShort,    // fewer than eleven records: the read error
    trDamaged,  // the seal does not agree: the damaged-file refusal
    trMissing,  // no file stored (or none readable)
};
// Reads the bytes of a records file into table; a refused table leaves it empty.
TTableRead ReadRecordsTable(const std::string& bytes, TRecordsTable& table);
// The bytes of a records file holding the table, with a new seal.
std::string RecordsFileBytes(const TRecordsTable& table);

// What a save writes: the result inserted by the ranking rules into the table stored now when
// that reads soundly, or else into `own`, the table the game has shown (a refused file is not
// merged: the player's result is kept, with the entries the game read at its start).
struct TRecordsMerge {
    TRecordsTable Table;
    TTableRead Stored = trMissing;
};
TRecordsMerge MergeResult(const std::optional<std::string>& stored, const TRecordsTable& own,
                          const TScoreRec& result);
