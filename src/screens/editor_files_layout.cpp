/*
 * Places the parts of the editor's files page on a surface of 750 by 519 and tells which buttons
 * can be hit. Drawing and input both take their rectangles from here, so a change of place reaches
 * the picture and the pointer together. Columns and foot come from fixed margins, and each list
 * gets the whole rows that fit above its column's buttons. What is shown depends on the page's
 * typing and leaving states and on the lengths of its lists. FilesButtonAt joins the two, asking
 * first whether a button is shown and then whether the point is in it. Nothing is stored between
 * calls.
 */
#include "screens/editor_files_layout.h"

namespace {

constexpr int32_t kMargin = 8;
constexpr int32_t kColumnWidth = 363;
constexpr int32_t kColumnTop = 44;
constexpr int32_t kColumnBottom = 416;
constexpr int32_t kListTop = 72;
// Room for two rows of buttons, a gap between them and one below, measured up from the column's
// bottom.
constexpr int32_t kButtonsTop = kColumnBottom - 2 * kEditorControlHeight - 2 * kEditorGap;
constexpr int32_t kScrollWidth = 36;
constexpr int32_t kFootTop = kColumnBottom + kEditorGap;
constexpr int32_t kSurfaceWidth = 750, kSurfaceHeight = 519;

int32_t ColumnLeft(TFilesColumn column) {
    // The second column is set from the right edge: 750 - 8 - 363 = 379. The first ends at 8 + 363
    // = 371, which leaves 8 pixels between them.
    return column == fcFiles ? kMargin : kSurfaceWidth - kMargin - kColumnWidth;
}

// Button n of a row of two (n = 0, 1) or the whole row (n = -1) in a column.
TEditorRect ColumnButton(TFilesColumn column, int row, int n) {
    const int32_t inner = kColumnWidth - 2 * kEditorGap;
    // Two halves and the gap between them fill the inner width; if that does not divide evenly, a
    // pixel stays free at the right.
    const int32_t half = (inner - kEditorGap) / 2;
    const int32_t x = ColumnLeft(column) + kEditorGap + (n == 1 ? half + kEditorGap : 0);
    const int32_t y = kButtonsTop + row * (kEditorControlHeight + kEditorGap);
    return {x, y, n < 0 ? inner : half, kEditorControlHeight};
}

// Button n of the two under the foot's line of text.
TEditorRect FootButton(int n) {
    const TEditorRect foot = FilesFootRect();
    // A step of 164 for buttons 160 wide leaves 4 pixels between them.
    return {foot.X + kEditorGap + n * 164, foot.Bottom() - kEditorGap - kEditorControlHeight, 160,
            kEditorControlHeight};
}

}  // namespace

TEditorRect FilesColumnRect(TFilesColumn column) {
    return {ColumnLeft(column), kColumnTop, kColumnWidth, kColumnBottom - kColumnTop};
}

TEditorRect FilesFootRect() {
    return {kMargin, kFootTop, kSurfaceWidth - 2 * kMargin, kSurfaceHeight - kMargin - kFootTop};
}

TEditorRect FilesListRect(TFilesColumn column) {
    // The scenario's list begins one control and a gap lower, because the scenario name's button
    // takes the place at kListTop.
    const int32_t top = column == fcFiles ? kListTop : kListTop + kEditorControlHeight + kEditorGap;
    // Rounded down to whole rows, so no row is cut off and FilesListRows divides the height
    // without a remainder.
    const int32_t rows = (kButtonsTop - kEditorGap - top) / kEditorControlHeight;
    return {ColumnLeft(column) + kEditorGap, top, kColumnWidth - 2 * kEditorGap,
            rows * kEditorControlHeight};
}

int FilesListRows(TFilesColumn column) { return FilesListRect(column).H / kEditorControlHeight; }

// Here shown counts from the top of the visible part, not from the start of the list. A list that
// scrolls has narrower rows, leaving the strip at the right for its two buttons.
TEditorRect FilesRowRect(TFilesColumn column, int shown, bool scrolls) {
    const TEditorRect list = FilesListRect(column);
    return {list.X, list.Y + shown * kEditorControlHeight,
            list.W - (scrolls ? kScrollWidth + kEditorGap : 0), kEditorControlHeight};
}

TEditorRect FilesButtonRect(TFilesButton button) {
    const TEditorRect files = FilesListRect(fcFiles), scenario = FilesListRect(fcScenario);
    switch (button) {
        case fbBack:
            return {kSurfaceWidth - kMargin - 130, 6, 130, kEditorControlHeight};
        case fbNewLevel:
            return ColumnButton(fcFiles, 0, 0);
        case fbEdit:
            return ColumnButton(fcFiles, 0, 1);
        case fbAdd:
            return ColumnButton(fcFiles, 1, -1);
        case fbUp:
            return ColumnButton(fcScenario, 0, 0);
        case fbDown:
            return ColumnButton(fcScenario, 0, 1);
        case fbRemove:
            return ColumnButton(fcScenario, 1, 0);
        case fbCompile:
            return ColumnButton(fcScenario, 1, 1);
        case fbScenarioName:
            return {scenario.X, kListTop, scenario.W, kEditorControlHeight};
        case fbFilesScrollUp:
            return {files.Right() - kScrollWidth, files.Y, kScrollWidth, kEditorControlHeight};
        case fbFilesScrollDown:
            return {files.Right() - kScrollWidth, files.Bottom() - kEditorControlHeight,
                    kScrollWidth, kEditorControlHeight};
        case fbScenarioScrollUp:
            return {scenario.Right() - kScrollWidth, scenario.Y, kScrollWidth,
                    kEditorControlHeight};
        case fbScenarioScrollDown:
            return {scenario.Right() - kScrollWidth, scenario.Bottom() - kEditorControlHeight,
                    kScrollWidth, kEditorControlHeight};
        case fbDone:
        // Done and Leave share one place, as do Cancel and Stay. That works because
        // FilesButtonShown never shows both of a pair at once.
        case fbLeave:
            return FootButton(0);
        case fbCancel:
        case fbStay:
            return FootButton(1);
        default:
            return {};
    }
}

int FilesListLength(const TEditorFilesPage& page, TFilesColumn column) {
    return column == fcFiles ? int(page.Rows.size()) : int(page.Scenario.Levels().size());
}

bool FilesListScrolls(const TEditorFilesPage& page, TFilesColumn column) {
    // A list that just fills its rows does not scroll: 12 entries in 12 rows need no buttons, 13
    // do.
    return FilesListLength(page, column) > FilesListRows(column);
}

bool FilesButtonShown(const TEditorFilesPage& page, TFilesButton button) {
    // While the foot asks something, its own two buttons are the only ones shown, which shuts off
    // the rest of the page for the pointer. Typing goes before the question if both are set.
    if (page.Typing != ftNone) return button == fbDone || button == fbCancel;
    if (page.AskingToLeave) return button == fbLeave || button == fbStay;
    switch (button) {
        case fbFilesScrollUp:
        case fbFilesScrollDown:
            return FilesListScrolls(page, fcFiles);
        case fbScenarioScrollUp:
        case fbScenarioScrollDown:
            return FilesListScrolls(page, fcScenario);
        case fbDone:
        case fbCancel:
        case fbLeave:
        case fbStay:
        case fbNone:
        case kFilesButtonCount:
            return false;
        default:
            return true;
    }
}

TFilesButton FilesButtonAt(const TEditorFilesPage& page, int32_t x, int32_t y) {
    for (int b = fbNone + 1; b < kFilesButtonCount; ++b) {
        const TFilesButton button = TFilesButton(b);
        // The test for being shown settles shared places: a point on the foot's left button gives
        // fbDone while typing, fbLeave at the question and fbNone otherwise.
        if (FilesButtonShown(page, button) && FilesButtonRect(button).Contains(x, y)) return button;
    }
    return fbNone;
}
