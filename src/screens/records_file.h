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

// The entries of a whole, sealed table file; false when the bytes are not one.
bool ParseRecordsTable(const std::string& bytes, TScoreRec records[kRecordCount + 1]);
// The table file of entries 1..10 with a fresh seal.
std::string RecordsTableBytes(const TScoreRec records[kRecordCount + 1]);
// Sorts a table by the ranking rules and ranks result into it; its place, or -1 when it does
// not make the table (records_table.cpp).
void SortRecordsTable(TScoreRec records[kRecordCount + 1]);
int RankResult(TScoreRec records[kRecordCount + 1], const TScoreRec& result);
