// The records table in memory: ranking, places, inserting a result and the name entry keys.
#include "screens/records_table.h"

#include "game/game.h"
#include "scenario/scenario_file.h"

namespace {

constexpr uint8_t kEnter = 13;
constexpr uint8_t kBackspace = 8;

// The name without leading and trailing blanks (codes 32 and below).
std::string Trimmed(const std::string& name) {
    size_t first = 0, last = name.size();
    while (first < last && uint8_t(name[first]) <= 32) ++first;
    while (last > first && uint8_t(name[last - 1]) <= 32) --last;
    return name.substr(first, last - first);
}

std::string PaddedName(std::string s) {
    s.resize(kNameLength, ' ');
    return s;
}

// Orders two values where higher ranks above; 0 when equal.
int Compare(int32_t r, int32_t e) { return r > e ? 1 : r < e ? -1 : 0; }

}  // namespace

bool ResultRanksAbove(const TScoreRec& e, const TScoreRec& r) {
    if (r.Used == 0) return false;
    if (e.Used == 0) return true;
    const bool rWon = r.Won != 0, eWon = e.Won != 0;
    int c = Compare(r.Points, e.Points);
    if (c == 0 && rWon != eWon) return rWon;
    if (c == 0) c = Compare(r.LevelNumber, e.LevelNumber);
    if (c == 0) c = Compare(r.TargetsHit, e.TargetsHit);
    if (c == 0) c = Compare(r.Medals, e.Medals);
    return c > 0;
}

void SortTable(TScoreRec table[kRecordCount + 1]) {
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (int i = 1; i < kRecordCount; ++i) {
            if (ResultRanksAbove(table[i], table[i + 1])) {
                std::swap(table[i], table[i + 1]);
                exchanged = true;
            }
        }
    }
}

int FindTablePlace(TScoreRec table[kRecordCount + 1], const TScoreRec& r) {
    SortTable(table);
    for (int i = 1; i <= kRecordCount; ++i)
        if (ResultRanksAbove(table[i], r)) return i;
    return -1;
}

int InsertIntoTable(TScoreRec table[kRecordCount + 1], const TScoreRec& r) {
    const TScoreRec result = r;  // r may be an entry of the table itself
    const int p = FindTablePlace(table, result);
    if (p >= 1 && p <= kRecordCount) {
        for (int i = kRecordCount; i > p; --i) table[i] = table[i - 1];
        table[p] = result;
    }
    return p;
}

bool TGame::RanksAbove(const TScoreRec& e, const TScoreRec& r) { return ResultRanksAbove(e, r); }

void TGame::SortRecords() { SortTable(Records); }

int TGame::FindRecordPlace(const TScoreRec& r) { return FindTablePlace(Records, r); }

// The result goes into the table as it is stored now, which other copies of the game may have
// changed since this one read it; the game's table becomes the saved one.
void TGame::InsertRecord(const TScoreRec& r) {
    const TScoreRec result = r;  // r may be an entry of the table itself
    if (result.Won == 1) WriteCertificate();
    SaveRecords(RecordsFileName(ScenarioName), result);
}

void TGame::ResultKey(uint8_t key, bool fromEndScreen) {
    if (fromEndScreen) {
        State = FindRecordPlace(LastResult) == -1 ? gsRecords : gsNameEntry;
        return;
    }
    if (key == kEnter) {
        InsertRecord(LastResult);
        State = gsRecords;
        return;
    }
    std::string s = Trimmed(LastResult.Name);
    if (key == kBackspace) {
        if (!s.empty()) s.pop_back();
        LastResult.Name = PaddedName(s);
    } else if (GlyphOf(key) != 255) {
        LastResult.Name = PaddedName(s + char(key));
    }
}
