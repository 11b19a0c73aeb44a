// The level editor's screen: sends the window's input, the drawing and the steps to the page
// shown (screens/editor_session.h).
#include "game/game.h"
#include "screens/editor_play.h"
#include "screens/editor_session.h"

bool TGame::OpenEditor(const std::string& fileName, int level) {
    if (!Editor) Editor = std::make_unique<TEditorSession>();
    if (!OpenLevelPage(*this, fileName, level)) {
        if (State != gsEditor) Editor.reset();
        return false;
    }
    Editor->Page = epLevel;
    State = gsEditor;
    return true;
}

void TGame::OpenEditorFiles() {
    if (!Editor) Editor = std::make_unique<TEditorSession>();
    Editor->Page = epFiles;
    State = gsEditor;
    ShowFilesPage(*this);
}

void TGame::CloseEditor() {
    Editor.reset();
    PlayingFromEditor = false;
    State = gsMenu;
}

void TGame::EditorKey(uint16_t key, bool repeat) {
    if (!Editor) return;
    if (Editor->Page == epLevel)
        LevelPageKey(*this, key, repeat);
    else
        FilesPageKey(*this, key, repeat);
}

void TGame::EditorChar(uint8_t ch, bool repeat) {
    if (!Editor) return;
    if (Editor->Page == epLevel)
        LevelPageChar(*this, ch, repeat);
    else
        FilesPageChar(*this, ch, repeat);
}

void TGame::EditorPointer(TPointerAction action, int32_t x, int32_t y) {
    if (!Editor) return;
    if (Editor->Page == epLevel)
        LevelPagePointer(*this, action, x, y);
    else
        FilesPagePointer(*this, action, x, y);
}

void TGame::DrawEditor() {
    if (!Editor) return;
    if (Editor->Page == epLevel)
        DrawLevelPage(*this);
    else
        DrawFilesPage(*this);
    DrawEditorPlayEnd(*this);
}

void TGame::StepEditor() {
    if (Editor && Editor->Page == epLevel) StepLevelPage(*this);
    StepEditorPlayEnd(*this);
}

bool TGame::EditorUnsaved() const {
    return Editor && (LevelPageUnsaved(*this) || FilesPageUnsaved(*this));
}

bool TGame::EditorTakesText() const {
    if (!Editor || State != gsEditor) return false;
    return Editor->Page == epLevel ? LevelPageTakesText(*this) : FilesPageTakesText(*this);
}

// The question is asked on the page whose change would be lost: the level first.
bool TGame::MayClose() {
    if (!Editor || !EditorUnsaved()) return true;
    // A play from the editor stops first, so that the question is seen.
    if (PlayingFromEditor) EndEditedLevelPlay(*this, peLeft);
    if (LevelPageUnsaved(*this)) {
        Editor->Page = epLevel;
        return LevelPageMayClose(*this);
    }
    if (FilesPageUnsaved(*this)) {
        Editor->Page = epFiles;
        return FilesPageMayClose(*this);
    }
    return true;
}
