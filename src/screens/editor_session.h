#pragma once
#include <cstdint>

#include "screens/editor_files_page.h"
#include "screens/editor_level_page.h"
#include "screens/editor_play.h"

// The level editor as the game holds it while it is open (TGame::Editor): which of its two
// pages is shown and what each page holds. The level page edits one level on the field; the
// files page lists the level files and builds a scenario from them.
enum TEditorPage : uint8_t { epFiles, epLevel };

struct TEditorSession {
    TEditorPage Page = epFiles;
    TEditorLevelPage Level;
    TEditorFilesPage Files;
    TEditorPlay Play;  // what a play of the edited level put aside
};
