// Draws the editor's files page.
#include "common/encoding.h"
#include "common/text_table.h"
#include "game/game.h"
#include "platform/dxdraw.h"
#include "screens/editor_files_layout.h"
#include "screens/editor_files_page.h"
#include "screens/editor_session.h"

namespace {

constexpr TColor kPageColor = 0x00141A24;
constexpr TColor kFocusColor = 0x0090B0E0;      // the edge of the list the keys move in
constexpr TColor kChosenOffColor = 0x00303C54;  // the chosen row of the other list
constexpr TColor kHeadingColor = 0x00C0D0E8;

// A captioned button of the page. The shortcut is only text drawn on it and binds no key:
// FilesPageKey and FilesPageChar decide what the keys do.
struct TButtonText {
    TFilesButton Button;
    TPhrase Caption;
    const char* Shortcut;
};

// The scroll buttons bear triangles and the scenario name has its own routine, so neither stands
// in this table. Enter and Esc come up more than once because the foot's buttons show only while
// it asks something, and then those keys answer the foot. fbStay names no key, since no single key
// stands for it.
constexpr TButtonText kButtons[] = {
    {fbBack, phFilesBack, "Esc"},     {fbNewLevel, phFilesNewLevel, "F2"},
    {fbEdit, phFilesEdit, "Enter"},   {fbAdd, phFilesAdd, "Ins / +"},
    {fbUp, phFilesUp, "PgUp"},        {fbDown, phFilesDown, "PgDn"},
    {fbRemove, phFilesRemove, "Del"}, {fbCompile, phFilesCompile, "F9"},
    {fbDone, phFilesDone, "Enter"},   {fbCancel, phFilesCancel, "Esc"},
    {fbLeave, phFilesLeave, "Esc"},   {fbStay, phFilesStay, ""},
};

// Centres a line of the default font in the rectangle, then lifts it one pixel: a 16-pixel font in
// a 24-pixel row starts (24 - 16) / 2 - 1 = 3 pixels down.
int32_t TextTop(const TEditorRect& r) { return r.Y + (r.H - kDefaultFontHeight) / 2 - 1; }

// Whether the button would do something now: it looks dimmed otherwise.
bool ButtonWorks(const TEditorFilesPage& page, TFilesButton button) {
    // Just the upper end is tested, so Chosen must not be negative. With no rows a Chosen of 0
    // fails the test and Rows is not indexed.
    const bool levelChosen =
        page.Chosen < int(page.Rows.size()) && page.Rows[size_t(page.Chosen)].Kind == frLevelFile;
    const bool entries = !page.Scenario.Levels().empty();
    switch (button) {
        case fbEdit:
            // Any row of the files column can be edited, but only a level file can be added from
            // there; in the scenario column both need no more than an entry.
            return page.Column == fcFiles ? !page.Rows.empty() : entries;
        case fbAdd:
            return page.Column == fcFiles ? levelChosen : entries;
        case fbUp:
        case fbDown:
        case fbRemove:
        case fbCompile:
            // These four act on the scenario's entries whichever column has the keys, so
            // page.Column is not asked.
            return entries;
        default:
            return true;
    }
}

void DrawTriangle(TGame& game, const TEditorRect& r, bool up) {
    const int32_t cx = r.X + r.W / 2, top = r.Y + r.H / 2 - 5;
    // Ten strips one pixel high, each two pixels wider or narrower than the one before: pointing
    // up, the widths run 1, 3, 5 and so on to 19, pointing down from 19 to 1. The + 1 is needed
    // because the right edge is not filled.
    for (int32_t k = 0; k < 10; ++k) {
        const int32_t half = up ? k : 9 - k;
        game.Draw->Surface.FillRect(cx - half, top + k, cx + half + 1, top + k + 1,
                                    kEditorTextColor);
    }
}

void DrawButtons(TGame& game, const TEditorFilesPage& page) {
    for (const TButtonText& b : kButtons) {
        const bool shown = FilesButtonShown(page, b.Button);
        // The page's own buttons stay in sight, dimmed, while the foot asks something.
        const bool foot = b.Button >= fbDone;
        // Leans on the order of TFilesButton: the foot's four buttons must be numbered from fbDone
        // up, and the table's other buttons below it.
        if (foot && !shown) continue;
        const bool works = shown && ButtonWorks(page, b.Button);
        DrawEditorButton(game, FilesButtonRect(b.Button), Phrase(b.Caption),
                         works ? blNormal : blDisabled, b.Shortcut);
    }
    for (TFilesButton b :
         {fbFilesScrollUp, fbFilesScrollDown, fbScenarioScrollUp, fbScenarioScrollDown}) {
        // The comparison needs the files' two scroll buttons numbered before the scenario's. The
        // list's length alone decides here, so the arrows stay in sight while the foot asks
        // something, though FilesButtonAt finds no hit on them then.
        if (!FilesListScrolls(page, b <= fbFilesScrollDown ? fcFiles : fcScenario)) continue;
        DrawEditorButton(game, FilesButtonRect(b), "");
        DrawTriangle(game, FilesButtonRect(b), b == fbFilesScrollUp || b == fbScenarioScrollUp);
    }
}

// One row of a list: chosen rows filled, brighter in the list the keys move in.
// A detail, if any, stands dimmed at the right, in at most the room the caption leaves.
void DrawRow(TGame& game, const TEditorRect& r, const std::string& caption,
             const std::string& detail, bool chosen, bool focused) {
    if (chosen)
        game.Draw->Surface.FillRect(r.X, r.Y, r.Right(), r.Bottom(),
                                    focused ? kEditorButtonDownColor : kChosenOffColor);
    const int32_t width =
        DrawEditorText(game, r.X + 6, TextTop(r), FitEditorText(game, caption, r.W - 12));
    // Six pixels stay free at each side and 16 between the texts. In a row 300 wide, a caption of
    // 200 leaves 300 - 12 - 200 - 16 = 72 for the detail; a caption of 240 leaves 32, which is
    // under 40, and the detail is dropped.
    const int32_t room = r.W - 12 - width - 16;
    if (detail.empty() || room < 40) return;
    const std::string shown = FitEditorText(game, detail, room);
    DrawEditorText(game, r.Right() - 6 - EditorTextWidth(game, shown), TextTop(r), shown,
                   chosen ? kEditorTextColor : kEditorDimTextColor);
}

// The level name of a level file of the folder, "" for one not listed.
std::string LevelNameOf(const TEditorFilesPage& page, const std::string& file) {
    // LevelFiles and LevelNames run in step, so an index into one must hold for the other. The
    // first match wins.
    for (size_t k = 0; k < page.LevelFiles.size(); ++k)
        if (page.LevelFiles[k] == file) return page.LevelNames[k];
    return "";
}

void DrawList(TGame& game, const TEditorFilesPage& page, TFilesColumn column) {
    const bool scrolls = FilesListScrolls(page, column);
    const int first = column == fcFiles ? page.FirstRow : page.FirstEntry;
    const int length = FilesListLength(page, column);
    const bool focused = page.Column == column;
    // Ends at the panel's last row or the list's last entry, whichever comes first: with 10 rows,
    // 12 entries and first at 5, entries 5 to 11 are drawn.
    for (int shown = 0; shown < FilesListRows(column) && first + shown < length; ++shown) {
        const int n = first + shown;
        const std::string caption =
            column == fcFiles
                ? page.Rows[size_t(n)].Caption
                : std::to_string(n + 1) + ". " + Utf8ToCp1251(page.Scenario.Levels()[size_t(n)]);
        // The lookup takes the entry's name as the scenario stores it, not the cp1251 form made
        // for the caption, because it is compared with LevelFiles byte for byte.
        const std::string detail = column == fcFiles
                                       ? page.Rows[size_t(n)].Detail
                                       : LevelNameOf(page, page.Scenario.Levels()[size_t(n)]);
        const int chosen = column == fcFiles ? page.Chosen : page.Scenario.Chosen();
        DrawRow(game, FilesRowRect(column, shown, scrolls), caption, detail, n == chosen, focused);
    }
    if (length == 0) {
        const TEditorRect r = FilesRowRect(column, 0, false);
        const TPhrase empty = column == fcFiles ? phFilesNoLevels : phFilesEmptyScenario;
        DrawEditorText(game, r.X + 6, TextTop(r), FitEditorText(game, Phrase(empty), r.W - 12),
                       kEditorDimTextColor);
    }
}

void DrawColumn(TGame& game, const TEditorFilesPage& page, TFilesColumn column) {
    const TEditorRect panel = FilesColumnRect(column);
    DrawEditorPanel(game, panel);
    if (page.Column == column) DrawEditorOutline(game, panel, kFocusColor);
    const TPhrase heading = column == fcFiles ? phFilesLevels : phFilesScenario;
    DrawEditorText(game, panel.X + 8, panel.Y + 6, Phrase(heading), kHeadingColor);
    DrawList(game, page, column);
}

void DrawScenarioName(TGame& game, const TEditorFilesPage& page) {
    const TEditorRect r = FilesButtonRect(fbScenarioName);
    DrawEditorPanel(game, r, kEditorButtonColor);
    const int32_t label =
        DrawEditorText(game, r.X + 6, TextTop(r), Phrase(phFilesScenarioFile), kHeadingColor);
    const int32_t keyWidth = EditorTextWidth(game, "F3");
    // The 20 covers the margins of 6 and 4 and a space of 10 before the key's name. With a box of
    // 350, a label of 80 and a key of 20, the name gets 230 and ends 10 short of "F3".
    DrawEditorText(
        game, r.X + 6 + label, TextTop(r),
        FitEditorText(game, Utf8ToCp1251(page.ScenarioFile), r.W - label - keyWidth - 20));
    DrawEditorText(game, r.Right() - 4 - keyWidth, TextTop(r), "F3", kEditorDimTextColor);
}

void DrawFoot(TGame& game, const TEditorFilesPage& page) {
    const TEditorRect foot = FilesFootRect();
    DrawEditorPanel(game, foot);
    const int32_t x = foot.X + 8, line1 = foot.Y + 6, line2 = foot.Y + 26;
    // Typing is tested before AskingToLeave, the same order as in FilesButtonShown, so the text
    // always belongs to the buttons under it. The line of keys is left to the last case, as the
    // other two have buttons at the foot's bottom.
    if (page.Typing != ftNone) {
        const TPhrase label = page.Typing == ftLevelName ? phFilesLevelName : phFilesScenarioName;
        const int32_t w = DrawEditorText(game, x, line1, Phrase(label), kHeadingColor);
        DrawEditorText(game, x + w, line1, page.Typed + "_");
        const bool error = page.NoteIsError && !page.Note.empty();
        DrawEditorText(game, x, line2, error ? page.Note : Phrase(phFilesTypingHint),
                       error ? kEditorErrorColor : kEditorDimTextColor);
    } else if (page.AskingToLeave) {
        DrawEditorText(game, x, line1, Phrase(phFilesAskLeave), kEditorWarningColor);
    } else {
        // With no level files (scenarios only, or nothing), the way to a first one.
        const bool hint = page.Note.empty() && page.LevelFiles.empty() && !page.Rows.empty();
        DrawEditorText(game, x, line1,
                       FitEditorText(game, hint ? Phrase(phFilesNoLevels) : page.Note, foot.W - 16),
                       page.NoteIsError ? kEditorErrorColor
                       : hint           ? kEditorDimTextColor
                                        : kEditorTextColor);
        DrawEditorText(game, x, foot.Bottom() - 24, Phrase(phFilesKeys), kEditorDimTextColor);
    }
}

}  // namespace

void DrawFilesPage(TGame& game) {
    if (!game.Draw || !game.Editor) return;
    const TEditorFilesPage& page = game.Editor->Files;
    // Goes from back to front: the scenario name and the buttons lie on the panels of the columns
    // and the foot, so those panels have to be drawn first.
    game.Draw->Surface.Fill(kPageColor);
    DrawEditorText(game, 12, 14, Phrase(phMenuEditor), kHeadingColor);
    DrawColumn(game, page, fcFiles);
    DrawColumn(game, page, fcScenario);
    DrawScenarioName(game, page);
    DrawFoot(game, page);
    DrawButtons(game, page);
}
