#pragma once
#include "screens/score.h"

// The ranking rules on a table of entries 1..10 (entry 0 is not used), apart from the game
// object, so that a save can apply them to the table as it is stored.

// Whether the result r ranks above the table entry e.
bool ResultRanksAbove(const TScoreRec& e, const TScoreRec& r);
// Bubble-sorts the table into rank order (a table the game wrote is in order already).
void SortTable(TScoreRec table[kRecordCount + 1]);
// Sorts the table, then gives the entry number r would take, or -1 when it earns no place.
int FindTablePlace(TScoreRec table[kRecordCount + 1], const TScoreRec& r);
// Puts r at its place, the entries below moving down one and the last dropping out; the place,
// or -1 (and the table only sorted) when r earns none.
int InsertIntoTable(TScoreRec table[kRecordCount + 1], const TScoreRec& r);
