// The editor's level page.
#include "screens/editor_level_page.h"

#include "game/game.h"
#include "platform/dxdraw.h"
#include "platform/keys.h"
#include "screens/editor_session.h"

bool OpenLevelPage(TGame& game, const std::string& fileName, int scenarioLevel) {
    TFiles* files = game.Files();
    if (!files) return false;
    TEditorLevelPage& page = game.Editor->Level;
    if (page.Model.Open(*files, fileName) == orUnreadable) return false;
    page.FileName = fileName;
    page.ScenarioLevel = scenarioLevel;
    return true;
}

void LevelPageKey(TGame& game, uint16_t key, bool) {
    if (key == VK_ESCAPE) game.OpenEditorFiles();
}

void LevelPageChar(TGame&, uint8_t, bool) {}
void LevelPagePointer(TGame&, TPointerAction, int32_t, int32_t) {}

void DrawLevelPage(TGame& game) {
    if (game.Draw) game.Draw->Surface.Fill(0x00202020);
}

void StepLevelPage(TGame&) {}
bool LevelPageUnsaved(const TGame& game) { return game.Editor->Level.Model.Dirty(); }
bool LevelPageTakesText(const TGame&) { return false; }
bool LevelPageMayClose(TGame&) { return true; }
void ReturnToLevelPage(TGame& game) {
    game.PlayingFromEditor = false;
    game.State = gsEditor;
}
