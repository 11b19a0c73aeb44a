#pragma once
#include <cstdint>

#include "screens/editor_files_page.h"
#include "screens/editor_widgets.h"

// Where the files page puts its lists and buttons on the 750 x 519 surface; drawing and the
// pointer both read it.

enum TFilesButton : uint8_t {
    fbNone,
    fbBack,
    fbNewLevel,
    fbEdit,
    fbAdd,
    fbUp,
    fbDown,
    fbRemove,
    fbCompile,
    fbScenarioName,  // the scenario's file name: typed anew
    fbFilesScrollUp,
    fbFilesScrollDown,
    fbScenarioScrollUp,
    fbScenarioScrollDown,
    fbDone,  // under a name being typed
    fbCancel,
    fbLeave,  // under the question about leaving
    fbStay,
    kFilesButtonCount
};

// The list's rows as a column of rows kEditorControlHeight high.
TEditorRect FilesListRect(TFilesColumn column);
int FilesListRows(TFilesColumn column);
// The row shown at place `shown` (0 = the top one) of the list, without its scroll buttons.
TEditorRect FilesRowRect(TFilesColumn column, int shown, bool scrolls);
// The panel of a column, and the foot of the page (notes, typing, the question).
TEditorRect FilesColumnRect(TFilesColumn column);
TEditorRect FilesFootRect();
TEditorRect FilesButtonRect(TFilesButton button);

// The buttons that take the pointer in the page as it stands (the typing and the question
// take it alone while they last), and the one at a point.
bool FilesButtonShown(const TEditorFilesPage& page, TFilesButton button);
TFilesButton FilesButtonAt(const TEditorFilesPage& page, int32_t x, int32_t y);
// How many rows the column's list holds, and whether it needs its scroll buttons.
int FilesListLength(const TEditorFilesPage& page, TFilesColumn column);
bool FilesListScrolls(const TEditorFilesPage& page, TFilesColumn column);
