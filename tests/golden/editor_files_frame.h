#pragma once

struct TShippedGame;

// The level editor's files page on a folder of its own: four level files, a list file, a
// scenario with its levels shown, and a scenario of three levels being made.
void DrawEditorFilesPage(TShippedGame& s);
