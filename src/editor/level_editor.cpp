/*
 * Holds one level under edit together with a history of whole-level snapshots. The editing methods
 * hand a lambda to Change, which applies it to FLevel, compares the outcome with a copy taken
 * before and keeps that copy as an undo step only when something differs. Undo and Redo pass
 * snapshots between the two stacks, and FInGesture with FGestureStepped folds the many changes of
 * a drag into one step. Open and SaveThrough go through ParseLevel and WriteLevel and set FSaved,
 * which Dirty compares with.
 */
#include "editor/level_editor.h"

#include "editor/level_key_access.h"
#include "platform/files.h"
#include "resources/bytes.h"
#include "scenario/level_parse.h"
#include "scenario/text_file.h"

namespace {

// Callers use Number as an index into Targets or Magnets right after this check, so it must refuse
// 0 and anything past the group's count.
bool IsItem(TEditSelection item) {
    const int count = item.Group == kgTarget ? kTargetCount : kMagnetCount;
    return item.Group != kgHeader && item.Number >= 1 && item.Number <= count;
}

}  // namespace

TLevelEditor::TLevelEditor() : TLevelEditor(ParseLevel("")) {}

TOpenResult TLevelEditor::Open(TFiles& files, const std::string& fileName) {
    std::string bytes;
    TOpenResult result = orOpened;
    if (!files.Read(fileName, bytes, kTextFileLimit)) {
        // Returns before any member is touched, so the level being edited survives a failed open.
        if (files.Exists(fileName)) return orUnreadable;
        result = orNew;
    }
    // Must come before FUndo is cleared: EndGesture looks at FUndo.back() when the gesture has
    // made its step.
    EndGesture();
    FLevel = ParseLevel(bytes);
    // Copied rather than parsed again, since a second parse could choose other random pictures and
    // the level would look changed.
    FSaved = FLevel;
    FSelection = {};
    FUndo.clear();
    FRedo.clear();
    return result;
}

TSaveResult TLevelEditor::Save(TFiles& files, const std::string& fileName) {
    return SaveThrough([&](const std::string& text) { return files.Replace(fileName, text); });
}

// Parses the text back before anything is written and compares only the TLevelValues part of the
// two levels. FSaved moves on only after write succeeds, so a failed save leaves Dirty as it was.
TSaveResult TLevelEditor::SaveThrough(const std::function<bool(const std::string& text)>& write) {
    const std::string text = WriteLevel(FLevel);
    const TLevel reread = ParseLevel(text);
    if (static_cast<const TLevelValues&>(reread) != static_cast<const TLevelValues&>(FLevel))
        return srWouldNotRead;
    if (!write(text)) return srNotWritten;
    FSaved = FLevel;
    return srSaved;
}

template <class TChange>
bool TLevelEditor::Change(TChange change) {
    // The snapshot holds the selection too, so that undoing a step also brings back what was
    // selected.
    TSnapshot before{FLevel, FSelection};
    // A lambda may refuse halfway or succeed without effect; both put the old level back and
    // return false.
    if (!change(FLevel) || FLevel == before.Level) {
        FLevel = std::move(before.Level);
        return false;
    }
    // Within a gesture only the first change is pushed: a drag through five positions leaves one
    // snapshot, the level before the first.
    if (!FInGesture || !FGestureStepped) FUndo.push_back(std::move(before));
    FGestureStepped = FInGesture;
    // The redo snapshots follow from the level before this change, so they no longer apply.
    FRedo.clear();
    return true;
}

void TLevelEditor::BeginGesture() {
    FInGesture = true;
    FGestureStepped = false;
}

// Drops the gesture's step when the level is back where it began, as when a target goes from X 100
// to 140 and back to 100. FGestureStepped ensures that FUndo has an entry to look at. Outside a
// gesture the call has no effect, so Open, Undo and Redo make it freely.
void TLevelEditor::EndGesture() {
    if (FInGesture && FGestureStepped && FUndo.back().Level == FLevel) FUndo.pop_back();
    FInGesture = false;
    FGestureStepped = false;
}

void TLevelEditor::Select(TEditSelection selection) {
    FSelection = IsItem(selection) ? selection : TEditSelection{};
}

// Takes the lowest hidden number: with 1 and 2 shown and 3 hidden, it gives 3. Only visibility and
// position are set, so a target hidden earlier comes back with its old path and other values.
int TLevelEditor::PlaceItem(TKeyGroup group, int32_t x, int32_t y) {
    const int count = group == kgTarget ? kTargetCount : kMagnetCount;
    for (int n = 1; n <= count; ++n) {
        uint8_t& visible =
            group == kgTarget ? FLevel.Targets[n].Visible : FLevel.Magnets[n].Visible;
        if (visible) continue;
        Change([&](TLevel& level) {
            if (group == kgTarget) {
                level.Targets[n].Visible = 1;
                level.Targets[n].X = x;
                level.Targets[n].Y = y;
            } else {
                level.Magnets[n].Visible = 1;
                level.Magnets[n].X = x;
                level.Magnets[n].Y = y;
            }
            return true;
        });
        // Set after Change, so the snapshot keeps the former selection for Undo.
        FSelection = {group, n};
        return n;
    }
    return 0;
}

int TLevelEditor::PlaceTarget(int32_t x, int32_t y) { return PlaceItem(kgTarget, x, y); }
int TLevelEditor::PlaceMagnet(int32_t x, int32_t y) { return PlaceItem(kgMagnet, x, y); }

bool TLevelEditor::MoveItem(TEditSelection item, int32_t x, int32_t y) {
    if (!IsItem(item)) return false;
    return Change([&](TLevel& level) {
        if (item.Group == kgTarget) {
            TTargetRec& t = level.Targets[item.Number];
            if (!t.Visible) return false;
            t.X = x;
            t.Y = y;
        } else {
            TMagnetRec& m = level.Magnets[item.Number];
            if (!m.Visible) return false;
            m.X = x;
            m.Y = y;
        }
        return true;
    });
}

// Hiding an item that is hidden already changes nothing, so Change returns false and the selection
// stays.
bool TLevelEditor::RemoveItem(TEditSelection item) {
    if (!IsItem(item)) return false;
    const bool removed = Change([&](TLevel& level) {
        uint8_t& visible = item.Group == kgTarget ? level.Targets[item.Number].Visible
                                                  : level.Magnets[item.Number].Visible;
        visible = 0;
        return true;
    });
    if (removed && FSelection == item) FSelection = {};
    return removed;
}

std::optional<int32_t> TLevelEditor::Number(const std::string& key) const {
    const TKnownKey* known = FindLevelKey(key);
    return known ? ReadNumberKey(FLevel, *known) : std::nullopt;
}

// False also when the value ends up as it was: a flag at 1 set to 5 is clamped to 1 and makes no
// step.
bool TLevelEditor::SetNumber(const std::string& key, int32_t value) {
    const TKnownKey* known = FindLevelKey(key);
    return known && Change([&](TLevel& level) { return WriteNumberKey(level, *known, value); });
}

std::optional<TKeyRange> TLevelEditor::RangeOf(const std::string& key) {
    const TKnownKey* known = FindLevelKey(key);
    if (!known) return std::nullopt;
    return RangeOfSpec(*known->Spec);
}

bool TLevelEditor::SetText(const std::string& key, const std::string& cp1251) {
    const TKnownKey* known = FindLevelKey(key);
    return known && Change([&](TLevel& level) { return WriteTextKey(level, *known, cp1251); });
}

// Searches from the end, so a zero point between others still counts: a path whose third point is
// the last non-zero one has length 3 even if its second is (0, 0, 0).
int TLevelEditor::PathLength(const TTargetRec& target) {
    for (int i = kPathPoints; i > 0; --i)
        if (target.Path[i - 1] != TPathPoint{}) return i;
    return 0;
}

bool TLevelEditor::AddPathPoint(int target, TPathPoint point) {
    if (target < 1 || target > kTargetCount) return false;
    return Change([&](TLevel& level) {
        TTargetRec& t = level.Targets[target];
        const int length = PathLength(t);
        if (length == kPathPoints) return false;
        // Every slot from length on is zero, so adding an all-zero point leaves the level equal
        // and returns false.
        t.Path[length] = point;
        return true;
    });
}

bool TLevelEditor::MovePathPoint(int target, int index, int32_t x, int32_t y) {
    if (target < 1 || target > kTargetCount) return false;
    return Change([&](TLevel& level) {
        TTargetRec& t = level.Targets[target];
        // The length is taken anew on each call. A last point moved to (0, 0) with no frames stops
        // counting, and its index is then refused.
        if (index < 0 || index >= PathLength(t)) return false;
        t.Path[index].X = x;
        t.Path[index].Y = y;
        return true;
    });
}

bool TLevelEditor::SetPathFrames(int target, int index, int32_t frames) {
    if (target < 1 || target > kTargetCount) return false;
    return Change([&](TLevel& level) {
        TTargetRec& t = level.Targets[target];
        if (index < 0 || index >= PathLength(t)) return false;
        t.Path[index].Frames = frames;
        return true;
    });
}

bool TLevelEditor::RemovePathPoint(int target, int index) {
    if (target < 1 || target > kTargetCount) return false;
    return Change([&](TLevel& level) {
        TTargetRec& t = level.Targets[target];
        const int length = PathLength(t);
        if (index < 0 || index >= length) return false;
        // Shifts the whole rest of the array and clears the last slot, so that a full path does
        // not keep its last point twice.
        for (int i = index; i + 1 < kPathPoints; ++i) t.Path[i] = t.Path[i + 1];
        t.Path[kPathPoints - 1] = {};
        return true;
    });
}

bool TLevelEditor::Undo() {
    // Closes an open drag first, so that a drag back at its start is dropped and this undo takes
    // the step before it.
    EndGesture();
    if (FUndo.empty()) return false;
    FRedo.push_back({std::move(FLevel), FSelection});
    FLevel = std::move(FUndo.back().Level);
    FSelection = FUndo.back().Selection;
    FUndo.pop_back();
    return true;
}

bool TLevelEditor::Redo() {
    EndGesture();
    if (FRedo.empty()) return false;
    // Pushed directly, not through Change, which would clear the redo steps still to come.
    FUndo.push_back({std::move(FLevel), FSelection});
    FLevel = std::move(FRedo.back().Level);
    FSelection = FRedo.back().Selection;
    FRedo.pop_back();
    return true;
}
