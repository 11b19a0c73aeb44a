// The records table on disk: the 36-byte entry records, the seal, the file's bytes and reading.
#include "screens/records_file.h"

#include <algorithm>

#include "common/random.h"
#include "common/text_table.h"
#include "game/game.h"
#include "platform/files.h"
#include "resources/bytes.h"

namespace {

// Entry record layout: Used, Name (length byte + 10 characters), five 32-bit numbers with
// Won, Difficulty and the two reserved bytes between LevelNumber and Misses.
constexpr size_t kUsedAt = 0;
constexpr size_t kNameAt = 1;
constexpr size_t kPointsAt = 12;
constexpr size_t kTargetsAt = 16;
constexpr size_t kMedalsAt = 20;
constexpr size_t kLevelAt = 24;
constexpr size_t kWonAt = 28;
constexpr size_t kDifficultyAt = 29;
constexpr size_t kReservedAt = 30;
constexpr size_t kMissesAt = 32;

void PutInt(std::string& record, size_t at, int32_t v) { record.replace(at, 4, IntToBytes(v)); }

int32_t GetInt(const std::string& bytes, size_t at) { return BytesToInt(bytes.substr(at, 4)); }

uint8_t GetByte(const std::string& bytes, size_t at) { return uint8_t(bytes[at]); }

// The seal's check value: every numeric field of an entry is weighted by its own odd factor,
// the entry's sum by its entry number (1..10), all in 32-bit wrap-around. Changing one number
// of one entry changes the sum, and so does moving a result to another row.
constexpr uint32_t kPointsFactor = 7919;
constexpr uint32_t kTargetsFactor = 104729;
constexpr uint32_t kMedalsFactor = 1299709;
constexpr uint32_t kLevelFactor = 15485863;
constexpr uint32_t kMissesFactor = 32452843;

// Where the seal keeps the four check-value bytes (low byte first): byte 2 of word 1, byte 0
// of word 3, byte 3 of word 5 and byte 1 of word 8 of the nine 32-bit words of the record.
constexpr size_t kSealPlaces[4] = {1 * 4 + 2, 3 * 4 + 0, 5 * 4 + 3, 8 * 4 + 1};

}  // namespace

std::string SerializeScoreRec(const TScoreRec& r) {
    std::string record(kScoreRecSize, '\0');
    record[kUsedAt] = char(r.Used);
    const size_t length = std::min(r.Name.size(), kNameLength);
    record[kNameAt] = char(length);
    record.replace(kNameAt + 1, length, r.Name.substr(0, length));
    PutInt(record, kPointsAt, r.Points);
    PutInt(record, kTargetsAt, r.TargetsHit);
    PutInt(record, kMedalsAt, r.Medals);
    PutInt(record, kLevelAt, r.LevelNumber);
    record[kWonAt] = char(r.Won);
    record[kDifficultyAt] = char(r.Difficulty);
    record[kReservedAt] = char(r.Reserved & 0xFF);
    record[kReservedAt + 1] = char(r.Reserved >> 8);
    PutInt(record, kMissesAt, r.Misses);
    return record;
}

TScoreRec ParseScoreRec(const std::string& bytes, size_t offset) {
    const std::string record = bytes.substr(offset, kScoreRecSize);
    TScoreRec r;
    if (record.size() < kScoreRecSize) return r;
    r.Used = GetByte(record, kUsedAt);
    const size_t length = std::min<size_t>(GetByte(record, kNameAt), kNameLength);
    r.Name = record.substr(kNameAt + 1, length);
    r.Points = GetInt(record, kPointsAt);
    r.TargetsHit = GetInt(record, kTargetsAt);
    r.Medals = GetInt(record, kMedalsAt);
    r.LevelNumber = GetInt(record, kLevelAt);
    r.Won = GetByte(record, kWonAt);
    r.Difficulty = GetByte(record, kDifficultyAt);
    r.Reserved = uint16_t(GetByte(record, kReservedAt) | (GetByte(record, kReservedAt + 1) << 8));
    r.Misses = GetInt(record, kMissesAt);
    return r;
}

uint32_t RecordsCheckValue(const TScoreRec records[kRecordCount + 1]) {
    uint32_t sum = 0;
    for (uint32_t i = 1; i <= uint32_t(kRecordCount); ++i) {
        const TScoreRec& e = records[i];
        uint32_t entry =
            uint32_t(e.Points) * kPointsFactor + uint32_t(e.TargetsHit) * kTargetsFactor +
            uint32_t(e.Medals) * kMedalsFactor + uint32_t(e.LevelNumber) * kLevelFactor +
            uint32_t(e.Misses) * kMissesFactor;
        sum += entry * i;
    }
    return sum;
}

std::string MakeSeal(uint32_t check) {
    std::string seal(kScoreRecSize, '\0');
    for (char& c : seal) c = char(RandomInt(256));
    for (int k = 0; k < 4; ++k) seal[kSealPlaces[k]] = char((check >> (8 * k)) & 0xFF);
    return seal;
}

TTableRead ReadRecordsTable(const std::string& bytes, TRecordsTable& table) {
    for (auto& r : table) r.Used = 0;
    if (bytes.size() < kRecordsFileSize) return trShort;
    for (int i = 1; i <= kRecordCount; ++i)
        table[i] = ParseScoreRec(bytes, size_t(i - 1) * kScoreRecSize);
    if (SealCheckValue(bytes, kRecordCount * kScoreRecSize) == RecordsCheckValue(table.data()))
        return trRead;
    for (auto& r : table) r.Used = 0;
    return trDamaged;
}

std::string RecordsFileBytes(const TRecordsTable& table) {
    std::string bytes;
    bytes.reserve(kRecordsFileSize);
    for (int i = 1; i <= kRecordCount; ++i) bytes += SerializeScoreRec(table[i]);
    return bytes + MakeSeal(RecordsCheckValue(table.data()));
}

uint32_t SealCheckValue(const std::string& bytes, size_t offset) {
    uint32_t check = 0;
    for (int k = 0; k < 4; ++k)
        check |= uint32_t(uint8_t(bytes[offset + kSealPlaces[k]])) << (8 * k);
    return check;
}

void TGame::ClearRecords() {
    for (auto& r : Records) r.Used = 0;
}

bool TGame::LoadRecords(const std::string& fileName) {
    ClearRecords();
    TFiles* files = Files();
    if (!files || !files->Exists(fileName)) return true;

    // A table that is no regular file or is far too large reads as none, and is reported.
    std::string bytes;
    if (!files->Read(fileName, bytes, kRecordsFileLimit)) bytes.clear();
    const size_t got = std::min(bytes.size(), kRecordsFileSize);
    bytes.resize(kRecordsFileSize, '\0');
    for (int i = 1; i <= kRecordCount && size_t(i) * kScoreRecSize <= got; ++i)
        Records[i] = ParseScoreRec(bytes, size_t(i - 1) * kScoreRecSize);
    if (got < kRecordsFileSize) {
        ShowFileMessage(Text(txRecordsReadError), fileName);
        return false;
    }
    if (SealCheckValue(bytes, kRecordCount * kScoreRecSize) != RecordsCheckValue(Records)) {
        ShowFileMessage(Text(txRecordsDamaged), fileName);
        ClearRecords();
        return false;
    }
    return true;
}
