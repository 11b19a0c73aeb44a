#pragma once
#include <cstdint>

#include "scenario/level.h"
#include "scenario/level_check_keys.h"
#include "screens/editor_widgets.h"

class TSurfaceCollection;
struct TEditSelection;

// Where the level page's controls stand: the side panel (at the right or the left of the
// field) with its toolbar, heading, rows and the checker's messages; and what a point of the
// field holds.

enum TLevelTool : uint8_t {
    ltNewTarget,
    ltNewMagnet,
    ltDelete,
    ltPanelSide,
    ltUndo,
    ltRedo,
    ltSave,
    ltPlay,
    ltBack,
    kLevelToolCount
};

constexpr int32_t kLevelPanelWidth = 290;

struct TLevelPageLayout {
    TEditorRect Panel, Title, Notice, Heading, PageUp, PageDown, Findings;
    TEditorRect Tools[kLevelToolCount];
    int32_t RowsTop = 0;
    int RowsPerPage = 0;

    TEditorRect Row(int shown) const;  // the shown-th row of the page, from 0
    TEditorRect Minus(int shown) const;
    TEditorRect Value(int shown) const;
    TEditorRect Plus(int shown) const;
    // The free part of the field beside the panel.
    TEditorRect Field() const;
};

TLevelPageLayout LevelPageLayout(bool panelLeft);
// The buttons of the question about unsaved changes: 0 Save, 1 Leave, 2 Stay.
TEditorRect QuestionButton(int k);

// What a tap on the field takes: a point of the selected target's path before any item, then
// the magnets (drawn over the targets), then the targets, the later drawn first.
enum TFieldHitKind : uint8_t { fhNone, fhItem, fhPathPoint };

struct TFieldHit {
    TFieldHitKind Kind = fhNone;
    TKeyGroup Group = kgHeader;
    int Number = 0;
    int Point = -1;
};

constexpr int32_t kHandleRadius = 10;  // a path point's handle, large enough for a finger
constexpr int32_t kLeastGrip = 14;     // the least radius an item is taken by

// pictures: the target pictures, for the picture above a target's point (may be null).
TFieldHit HitField(const TLevel& level, const TEditSelection& selected,
                   const TSurfaceCollection* pictures, int32_t x, int32_t y);
