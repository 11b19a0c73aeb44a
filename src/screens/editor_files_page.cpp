// The editor's files page.
#include "screens/editor_files_page.h"

#include "game/game.h"
#include "platform/dxdraw.h"
#include "platform/keys.h"
#include "screens/editor_session.h"

void ShowFilesPage(TGame&) {}

void FilesPageKey(TGame& game, uint16_t key, bool) {
    if (key == VK_ESCAPE) game.CloseEditor();
}

void FilesPageChar(TGame&, uint8_t, bool) {}
void FilesPagePointer(TGame&, TPointerAction, int32_t, int32_t) {}

void DrawFilesPage(TGame& game) {
    if (game.Draw) game.Draw->Surface.Fill(0x00102030);
}

bool FilesPageUnsaved(const TGame&) { return false; }
bool FilesPageTakesText(const TGame&) { return false; }
