/*
 * Keeps no results: loading empties the table and reports success, saving reports failure, no
 * result finds a place, and the name entry and table draw nothing.
 */
#include "game/game.h"

void TGame::ClearRecords() {
    for (auto& r : Records) r.Used = 0;
}
bool TGame::LoadRecords(const std::string&) {
    ClearRecords();
    return true;
}
bool TGame::SaveRecords(const std::string&) { return false; }
bool TGame::RanksAbove(const TScoreRec&, const TScoreRec&) { return false; }
void TGame::SortRecords() {}
int TGame::FindRecordPlace(const TScoreRec&) { return -1; }
void TGame::InsertRecord(const TScoreRec&) {}
void TGame::ResultKey(uint8_t, bool) {}
void TGame::DrawNameEntry() {}
void TGame::DrawRecords() {}
