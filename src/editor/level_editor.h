#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "scenario/level.h"
#include "scenario/level_check_keys.h"

class TFiles;

// The level editor's model: the level being edited, what is selected, and an undo and redo
// history of whole-level snapshots. It draws nothing and reads no input; the editor's screen
// calls it and draws what it holds. Every change is one step of the history, and a change that
// leaves the level as it was is no step.

// What is selected: nothing, target n or magnet n (1..10).
struct TEditSelection {
    TKeyGroup Group = kgHeader;  // kgHeader: nothing selected
    int Number = 0;

    bool operator==(const TEditSelection&) const = default;
};

// The values a key may take in the editor, from its kind and the key table's range.
struct TKeyRange {
    int32_t First = 0;
    int32_t Last = 0;
};

enum TOpenResult : uint8_t {
    orOpened,      // the file was read
    orNew,         // no such file: an empty level that a save creates
    orUnreadable,  // the file exists but cannot be read; the editor is left as it was
};

enum TSaveResult : uint8_t {
    srSaved,
    srNotWritten,    // the file could not be written
    srWouldNotRead,  // the text would not read back as the level edited: a flag without a value
                     // stops the game's reading before a changed key (the checker's error shows
                     // which), so the change would be lost
};

class TLevelEditor {
public:
    // An empty level: the level an empty text gives (ParseLevel), pictures chosen at random.
    TLevelEditor();
    explicit TLevelEditor(TLevel level) : FLevel(std::move(level)), FSaved(FLevel) {}

    // Reads a level file through files; the history starts anew.
    TOpenResult Open(TFiles& files, const std::string& fileName);
    // Writes the level text (WriteLevel) whole or not at all; on any result but srSaved the
    // file is as it was and the level still unsaved.
    TSaveResult Save(TFiles& files, const std::string& fileName);
    // The same through a writer of the level text (a scenario's level is written into the
    // scenario): it returns false when nothing was written.
    TSaveResult SaveThrough(const std::function<bool(const std::string& text)>& write);
    // The level as it stands counts as saved (it was written by other means).
    void MarkSaved() { FSaved = FLevel; }

    const TLevel& Level() const { return FLevel; }
    bool Dirty() const { return FLevel != FSaved; }

    TEditSelection Selection() const { return FSelection; }
    void Select(TEditSelection selection);

    // Shows the first hidden target (or magnet) at x, y and selects it; its number, or 0 when
    // all ten are shown already.
    int PlaceTarget(int32_t x, int32_t y);
    int PlaceMagnet(int32_t x, int32_t y);
    // Moves a shown target or magnet; false for none.
    bool MoveItem(TEditSelection item, int32_t x, int32_t y);
    // Hides a target or magnet; its other values stay, as the game ignores them.
    bool RemoveItem(TEditSelection item);

    // A key of the key table by its name in a level text ("ISWIND", "T3_GOTYPE"): flags, whole
    // numbers and indices. SetNumber keeps the value within the key's range; false for a key
    // that is unknown or holds a text or a path.
    std::optional<int32_t> Number(const std::string& key) const;
    bool SetNumber(const std::string& key, int32_t value);
    static std::optional<TKeyRange> RangeOf(const std::string& key);
    // The level's name (the key of kind text), cut to the table's length, line breaks as blanks.
    bool SetText(const std::string& key, const std::string& cp1251);

    // A target's path: the points up to the last one that is not (0, 0, 0), as WriteLevel
    // writes them. Adding fails when the path is full, moving and removing for no such point.
    static int PathLength(const TTargetRec& target);
    bool AddPathPoint(int target, TPathPoint point);
    bool MovePathPoint(int target, int index, int32_t x, int32_t y);
    bool SetPathFrames(int target, int index, int32_t frames);
    bool RemovePathPoint(int target, int index);

    // A gesture (a drag of a target, a magnet or a path point) makes one step of the history
    // however many changes it makes, and none when it ends where it began.
    void BeginGesture();
    void EndGesture();

    bool CanUndo() const { return !FUndo.empty(); }
    bool CanRedo() const { return !FRedo.empty(); }
    bool Undo();
    bool Redo();

private:
    struct TSnapshot {
        TLevel Level;
        TEditSelection Selection;
    };
    // Applies a change to a copy of the level and keeps it as a step when it changed anything.
    template <class TChange>
    bool Change(TChange change);
    int PlaceItem(TKeyGroup group, int32_t x, int32_t y);

    TLevel FLevel;
    TLevel FSaved;  // the level as last opened or saved
    TEditSelection FSelection;
    std::vector<TSnapshot> FUndo;
    std::vector<TSnapshot> FRedo;
    bool FInGesture = false;
    bool FGestureStepped = false;  // the gesture's step is on the undo history
};
