#pragma once
#include <cstdint>
#include <string>

#include "editor/level_editor.h"

class TGame;
enum TPointerAction : uint8_t;

// The editor's level page: the level on the field and the panel of its settings.
struct TEditorLevelPage {
    TLevelEditor Model;
    std::string FileName;   // the level file, or the scenario of the level
    int ScenarioLevel = 0;  // > 0: that level of the scenario FileName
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
