#pragma once
#include <cstdint>

#include "scenario/level.h"
#include "screens/editor_level_layout.h"
#include "screens/editor_level_page.h"

class TGame;

// The pieces of the level page that its files share: the field (editor_level_field.cpp), the
// panel (editor_level_panel.cpp), the input (editor_level_input.cpp) and the page's actions
// (editor_level_page.cpp).

// ---- The field
// The level with a fixed picture for each picture or background index that asks for a random
// one, as the page shows it (the game picks at random only when the level is played).
TLevel ShownLevel(const TGame& game, const TLevel& level);
// After any input: when the level changed, the preview starts again from the level's start and
// the checker's messages are found again.
void RefreshLevelPage(TGame& game, TEditorLevelPage& page);
void StepPreview(TGame& game, TEditorLevelPage& page);
void DrawPreview(TGame& game, TEditorLevelPage& page);
// The selection's outline, the items' numbers, the path and the checker's markers.
void DrawFieldMarks(TGame& game, const TEditorLevelPage& page);

// ---- The panel
void DrawLevelPanel(TGame& game, const TEditorLevelPage& page);
void DrawLeaveQuestion(TGame& game);
// How many rows the selection has, and the panel's first row brought within them.
int PanelPageCount(const TEditorLevelPage& page, const TLevelPageLayout& layout);
void KeepScrollInRange(TEditorLevelPage& page);

// ---- The page's actions
void UseLevelTool(TGame& game, TLevelTool tool);
void SaveLevelPage(TGame& game);
void LeaveLevelPage(TGame& game);  // to the files page, the level's changes dropped
void SelectNextItem(TEditorLevelPage& page);
