#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "common/color.h"
#include "editor/level_editor.h"
#include "editor/level_findings.h"

class TGame;
enum TPointerAction : uint8_t;

// What the pointer holds while it is down on the field.
enum TLevelDragKind : uint8_t { dkNone, dkItem, dkPathPoint };

struct TLevelDrag {
    TLevelDragKind Kind = dkNone;
    TEditSelection Item;
    int Point = -1;
    int32_t OffsetX = 0, OffsetY = 0;  // from the pointer to the point dragged
};

// The editor's level page: the level on the field and the panel of its settings.
struct TEditorLevelPage {
    TLevelEditor Model;
    std::string FileName;   // the level file, or the scenario of the level
    int ScenarioLevel = 0;  // > 0: that level of the scenario FileName

    // The level as it lives on the page: the page's own copy, stepped as play steps a level,
    // from the level it was started from (Shown) whenever that changes.
    TLevel Preview;
    TLevel Shown;
    std::vector<int32_t> FramesFor;       // what the background and target frames were built for
    std::vector<TLevelFinding> Findings;  // the checker's, for Shown

    bool PanelLeft = false;
    int Scroll = 0;  // the panel's first row shown
    TEditSelection ScrollOf;
    TLevelDrag Drag;
    int PathPoint = -1;        // the selected target's chosen path point
    bool AddingPoint = false;  // the next tap on the field adds a path point
    bool Nudging = false;      // the arrow keys move the selection: one step until other input
    bool Typing = false;       // the name is being typed
    std::string Typed;
    bool Asking = false;  // the question about unsaved changes is up
    std::string Notice;   // the last save's result (cp1251)
    TColor NoticeColor = 0;
};

// Opens the level page on a level file (new when there is none) or a scenario's level; false,
// with the game's message, when it cannot be read (the page shown stays as it was).
bool OpenLevelPage(TGame& game, const std::string& fileName, int scenarioLevel);
void LevelPageKey(TGame& game, uint16_t key, bool repeat);
void LevelPageChar(TGame& game, uint8_t ch, bool repeat);
void LevelPagePointer(TGame& game, TPointerAction action, int32_t x, int32_t y);
void DrawLevelPage(TGame& game);
void StepLevelPage(TGame& game);
bool LevelPageUnsaved(const TGame& game);
bool LevelPageTakesText(const TGame& game);
// The window is to close: false when the page asks first about its unsaved change.
bool LevelPageMayClose(TGame& game);
// A level played from the page has ended: the page is shown again as it was.
void ReturnToLevelPage(TGame& game);
