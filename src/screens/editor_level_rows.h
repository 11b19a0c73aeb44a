#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "editor/level_editor.h"

// The rows of the level page's side panel, built from the key table for what is selected: the
// level's own keys, the selected target's or the selected magnet's. A key added to the table
// gets a row of its own; a caption table gives the known keys a name in the player's language.

enum TPanelRowKind : uint8_t {
    rkNumber,     // "caption  [-] value [+]"
    rkFlag,       // a switch: a tap turns it over
    rkText,       // the level's name: a tap starts typing
    rkPath,       // the selected target's path: its length and the buttons to add and remove
    rkPathPoint,  // a point of the path: the frames it takes to reach it
};

struct TPanelRow {
    TPanelRowKind Kind = rkNumber;
    std::string Key;   // the key as a level text names it ("T3_GOTYPE")
    std::string Name;  // the key table's name ("GOTYPE")
    int Point = -1;    // the path point of an rkPathPoint row
    TKeyGroup Group = kgHeader;

    bool operator==(const TPanelRow&) const = default;
};

// The rows for the model's selection, in the key table's order.
std::vector<TPanelRow> PanelRows(const TLevelEditor& model);
// The row's caption (cp1251): its known name, else the key's own.
std::string RowCaption(const TPanelRow& row);
// The value the row shows (cp1251).
std::string RowValue(const TLevelEditor& model, const TPanelRow& row);
// One step of the row's [-] (direction -1) or [+] (+1), kept within the key's range; a switch
// turns over whatever the direction. False when nothing changed.
bool StepRow(TLevelEditor& model, const TPanelRow& row, int direction);
// The frames a new path point takes.
constexpr int32_t kNewPointFrames = 40;
