// Saving a result: the table as stored now, the result inserted, written under the file's lock.
#include <algorithm>
#include <memory>

#include "common/text_table.h"
#include "game/game.h"
#include "platform/files.h"
#include "screens/records_file.h"
#include "screens/records_table.h"

TRecordsMerge MergeResult(const std::optional<std::string>& stored, const TRecordsTable& own,
                          const TScoreRec& result) {
    TRecordsMerge merge;
    merge.Stored = stored ? ReadRecordsTable(*stored, merge.Table) : trMissing;
    if (merge.Stored != trRead) merge.Table = own;
    InsertIntoTable(merge.Table.data(), result);
    return merge;
}

// Another copy of the game may have saved since this one read the table: the result goes into
// the table the file holds at the moment of saving. The change keeps copies of what it needs,
// so a host may run it again on a newer stored table; the last run is what was written.
bool TGame::SaveRecords(const std::string& fileName, const TScoreRec& result) {
    TRecordsTable own;
    std::copy(std::begin(Records), std::end(Records), own.begin());
    auto merged = std::make_shared<TRecordsMerge>(MergeResult(std::nullopt, own, result));
    const TFileChange change = [own, result, merged](const std::optional<std::string>& stored) {
        *merged = MergeResult(stored, own, result);
        return std::optional<std::string>(RecordsFileBytes(merged->Table));
    };
    const bool saved = Files() && Files()->Amend(fileName, change);
    std::copy(merged->Table.begin(), merged->Table.end(), std::begin(Records));
    // A stored table that reads as broken is not merged but replaced: the player is told.
    if (merged->Stored == trShort) ShowFileMessage(Text(txRecordsReadError), fileName);
    if (merged->Stored == trDamaged) ShowFileMessage(Text(txRecordsDamaged), fileName);
    if (!saved) ShowFileMessage(Text(txRecordsWriteError), fileName);
    return saved;
}
