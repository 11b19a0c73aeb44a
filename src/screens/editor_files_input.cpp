// The files page's keys and pointer.
#include <algorithm>

#include "game/game.h"
#include "platform/keys.h"
#include "screens/editor_files_layout.h"
#include "screens/editor_files_page.h"
#include "screens/editor_session.h"

namespace {

// Gives the live page, not a copy, so changes made through it are what DrawFilesPage shows next.
// The editor session must exist by then.
TEditorFilesPage& PageOf(TGame& game) { return game.Editor->Files; }

int ChosenIn(const TEditorFilesPage& page, TFilesColumn column) {
    return column == fcFiles ? page.Chosen : page.Scenario.Chosen();
}

// The new row is passed on unchecked: Up on row 0 asks for -1, and Down on the last row asks for
// one past the end. FilesPageChooseRow has to cope with both.
void MoveChoice(TGame& game, int by) {
    const TEditorFilesPage& page = PageOf(game);
    FilesPageChooseRow(game, page.Column, ChosenIn(page, page.Column) + by);
}

void SwitchColumn(TGame& game, TFilesColumn column) {
    TEditorFilesPage& page = PageOf(game);
    page.Column = column;
    // A scenario's choice can be negative, meaning none; entering its column then picks the first
    // entry so that the keys have a row to start from.
    if (column == fcScenario && page.Scenario.Chosen() < 0) page.Scenario.Choose(0);
}

// A page of rows on, up (by < 0) or down.
void Scroll(TGame& game, TFilesColumn column, int by) {
    TEditorFilesPage& page = PageOf(game);
    int& first = column == fcFiles ? page.FirstRow : page.FirstEntry;
    // Moves by one row less than a page, so one row stays in view as a guide. With 9 rows and 20
    // entries last is 11, and paging down takes first from 0 to 8 to 11. The max keeps the clamp's
    // upper bound from falling below its lower one when the list is shorter than the page. The
    // chosen row does not change.
    const int rows = FilesListRows(column);
    const int last = std::max(0, FilesListLength(page, column) - rows);
    first = std::clamp(first + by * (rows - 1), 0, last);
}

// Keys outside these four act once a press: holding Del removes one entry and not a whole run of
// them.
bool RepeatsWhenHeld(uint16_t key) {
    return key == VK_UP || key == VK_DOWN || key == VK_PRIOR || key == VK_NEXT;
}

void PressButton(TGame& game, TFilesButton button) {
    TEditorFilesPage& page = PageOf(game);
    switch (button) {
        case fbBack:
        case fbLeave:
            return FilesPageBack(game);
        case fbStay:
            page.AskingToLeave = false;
            return;
        case fbNewLevel:
            return FilesPageNewLevel(game);
        case fbEdit:
            return FilesPageEdit(game);
        case fbAdd:
            return FilesPageAdd(game);
        case fbUp:
            return FilesPageMove(game, -1);
        case fbDown:
            return FilesPageMove(game, 1);
        case fbRemove:
            return FilesPageRemove(game);
        case fbCompile:
            return FilesPageCompile(game);
        case fbScenarioName:
            return FilesPageTypeScenarioName(game);
        case fbFilesScrollUp:
            return Scroll(game, fcFiles, -1);
        case fbFilesScrollDown:
            return Scroll(game, fcFiles, 1);
        case fbScenarioScrollUp:
            return Scroll(game, fcScenario, -1);
        case fbScenarioScrollDown:
            return Scroll(game, fcScenario, 1);
        // The foot's buttons go in as the characters Enter and Esc, so a click and a key end the
        // typing by the same path.
        case fbDone:
            return FilesPageTypedChar(game, 13);
        case fbCancel:
            return FilesPageTypedChar(game, 27);
        default:
            return;
    }
}

// A row of a list at the point: chosen, and a scenario's row opens or closes.
void TapRow(TGame& game, int32_t x, int32_t y) {
    const TEditorFilesPage& page = PageOf(game);
    for (TFilesColumn column : {fcFiles, fcScenario}) {
        const bool scrolls = FilesListScrolls(page, column);
        const TEditorRect list = FilesListRect(column);
        // The list's own rectangle includes the strip of the scroll buttons, which a row leaves
        // free. Testing x against row 0, with list.Y as a height sure to lie in it, rejects taps
        // on that strip.
        if (!list.Contains(x, y) || !FilesRowRect(column, 0, scrolls).Contains(x, list.Y)) continue;
        // Whole rows below the list's top are added to the first one shown: with FirstRow at 4, a
        // tap in the third visible row gives 4 + 2 = 6. The next line drops taps on the blank
        // space under a short list.
        const int n = (column == fcFiles ? page.FirstRow : page.FirstEntry) +
                      (y - list.Y) / kEditorControlHeight;
        if (n >= FilesListLength(page, column)) return;
        // Chosen before toggling, because n counts the rows as they stood when tapped and opening
        // or closing a scenario may change them.
        FilesPageChooseRow(game, column, n);
        if (column == fcFiles) FilesPageToggleRow(game, n);
        return;
    }
}

}  // namespace

void FilesPageKey(TGame& game, uint16_t key, bool repeat) {
    if (!game.Files()) return;
    TEditorFilesPage& page = PageOf(game);
    // While a name is typed, keys are left to FilesPageChar, so Enter and Esc are not handled
    // twice. Dropping repeats before the question below also keeps a held Esc from answering what
    // it has just raised.
    if (page.Typing != ftNone || (repeat && !RepeatsWhenHeld(key))) return;
    if (page.AskingToLeave) {
        // Esc again leaves; any other key stays.
        if (key == VK_ESCAPE) return FilesPageBack(game);
        // The key is used up by the answer: Del pressed here closes the question and removes
        // nothing.
        page.AskingToLeave = false;
        return;
    }
    switch (key) {
        case VK_ESCAPE:
            return FilesPageBack(game);
        case VK_UP:
            return MoveChoice(game, -1);
        case VK_DOWN:
            return MoveChoice(game, 1);
        case VK_TAB:
            return SwitchColumn(game, page.Column == fcFiles ? fcScenario : fcFiles);
        case VK_LEFT:
            return SwitchColumn(game, fcFiles);
        case VK_RIGHT:
            return SwitchColumn(game, fcScenario);
        case VK_RETURN:
            return FilesPageEdit(game);
        case VK_INSERT:
            return FilesPageAdd(game);
        case VK_DELETE:
            return FilesPageRemove(game);
        case VK_PRIOR:
            return FilesPageMove(game, -1);
        case VK_NEXT:
            return FilesPageMove(game, 1);
        case VK_F2:
            return FilesPageNewLevel(game);
        case VK_F3:
            return FilesPageTypeScenarioName(game);
        case VK_F9:
            return FilesPageCompile(game);
        default:
            return;
    }
}

void FilesPageChar(TGame& game, uint8_t ch, bool repeat) {
    if (!game.Files()) return;
    TEditorFilesPage& page = PageOf(game);
    // Repeats are let through while typing, so a held letter goes on being entered.
    if (page.Typing != ftNone) return FilesPageTypedChar(game, ch);
    // "+" adds as Insert does: once a press, not again while it is held.
    if (ch == '+' && !repeat && !page.AskingToLeave) FilesPageAdd(game);
}

void FilesPagePointer(TGame& game, TPointerAction action, int32_t x, int32_t y) {
    if (action != paDown || !game.Files()) return;
    const TEditorFilesPage& page = PageOf(game);
    // Only buttons shown at the moment are found, but a dimmed one among them still counts, as
    // ButtonWorks guides the drawing alone. The actions must therefore bear being called with
    // nothing to act on.
    const TFilesButton button = FilesButtonAt(page, x, y);
    if (button != fbNone) return PressButton(game, button);
    if (page.Typing == ftNone && !page.AskingToLeave) TapRow(game, x, y);
}
