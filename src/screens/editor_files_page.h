#pragma once
#include <cstdint>
#include <string>
#include <vector>

class TGame;
enum TPointerAction : uint8_t;

// The editor's files page: the level files of the game's folder, and the scenario being made
// of them.
struct TEditorFilesPage {
    std::vector<std::string> LevelFiles;
};

// Shows the files page (listing the folder anew).
void ShowFilesPage(TGame& game);
void FilesPageKey(TGame& game, uint16_t key, bool repeat);
void FilesPageChar(TGame& game, uint8_t ch, bool repeat);
void FilesPagePointer(TGame& game, TPointerAction action, int32_t x, int32_t y);
void DrawFilesPage(TGame& game);
bool FilesPageUnsaved(const TGame& game);
bool FilesPageTakesText(const TGame& game);
