// The level page's side panel: the toolbar, the heading of what is edited, the rows of its
// keys and the checker's messages about it; and the question about unsaved changes.
#include <algorithm>

#include "common/encoding.h"
#include "common/play_measures.h"
#include "common/text_table.h"
#include "game/game.h"
#include "platform/dxdraw.h"
#include "scenario/level_check.h"
#include "screens/editor_level_parts.h"
#include "screens/editor_level_rows.h"

namespace {

constexpr int32_t kLine = 18;

// Shortcut is only the text on the button; the keys themselves are matched in the page's input.
struct TToolLook {
    TPhrase Caption;
    const char* Shortcut;
};

// Indexed by TLevelTool, so the entries must keep that order; a new tool needs its entry at the
// same place.
constexpr TToolLook kTools[kLevelToolCount] = {
    {phEdNewTarget, "N"}, {phEdNewMagnet, "M"}, {phEdDelete, "Del"},
    {phEdPanelSide, ""},  {phEdUndo, "Ctrl+Z"}, {phEdRedo, "Ctrl+Y"},
    {phEdSave, "F2"},     {phEdPlay, "F5"},     {phEdBack, "Esc"},
};

// Three tools can be greyed: Delete with no item selected, Undo and Redo with no step to take. The
// others look the same at all times.
TEditorButtonLook ToolLook(const TEditorLevelPage& page, int k) {
    const bool off = (k == ltDelete && page.Model.Selection().Group == kgHeader) ||
                     (k == ltUndo && !page.Model.CanUndo()) ||
                     (k == ltRedo && !page.Model.CanRedo());
    return off ? blDisabled : blNormal;
}

// Level 3 of a scenario named "abc" with unsaved changes shows as "abc : 3 *".
std::string Title(const TEditorLevelPage& page) {
    std::string title = page.FileName;
    if (page.ScenarioLevel > 0) title += " : " + std::to_string(page.ScenarioLevel);
    return page.Model.Dirty() ? title + " *" : title;
}

std::string Heading(const TEditorLevelPage& page, int pages) {
    const TEditSelection s = page.Model.Selection();
    // The captions of the tools that make new items serve here as the names of the items, followed
    // by the number.
    std::string heading = s.Group == kgTarget   ? Phrase(phEdNewTarget)
                          : s.Group == kgMagnet ? Phrase(phEdNewMagnet)
                                                : Phrase(phEdLevelHeading);
    if (s.Group != kgHeader) heading += " " + std::to_string(s.Number);
    // Scroll is kept at the first row of a page, so the division gives the page from 0: Scroll 24
    // with 12 rows a page is page 2, shown as 3. The max guards against dividing by zero.
    const int current = page.Scroll / std::max(LevelPageLayout(page.PanelLeft).RowsPerPage, 1);
    return heading + "   " + std::to_string(current + 1) + "/" + std::to_string(pages);
}

// The text is cut to the box before it is measured, so a long one is centred by its cut width and
// does not start left of the box.
void DrawCentred(TGame& game, const TEditorRect& r, const std::string& text, TColor color) {
    const std::string shown = FitEditorText(game, text, r.W - 6);
    DrawEditorText(game, r.X + (r.W - EditorTextWidth(game, shown)) / 2,
                   r.Y + (r.H - kDefaultFontHeight) / 2 - 1, shown, color);
}

void DrawRowControls(TGame& game, const TEditorLevelPage& page, const TLevelPageLayout& l,
                     int shown, const TPanelRow& row) {
    const std::string value = RowValue(page.Model, row);
    const TEditorRect minus = l.Minus(shown), plus = l.Plus(shown), box = l.Value(shown);
    switch (row.Kind) {
        case rkFlag: {
            // A key without a number counts as off. The button fills the whole width from minus to
            // plus, as there is nothing to step.
            const bool on = page.Model.Number(row.Key).value_or(0) != 0;
            DrawEditorButton(game, {minus.X, minus.Y, plus.Right() - minus.X, minus.H}, value,
                             on ? blChosen : blNormal);
            break;
        }
        case rkText: {
            // The name needs more room than a number, so its box starts 40 pixels further left;
            // DrawRows shortens the caption by the same 40.
            const TEditorRect r{minus.X - 40, minus.Y, plus.Right() - minus.X + 40, minus.H};
            DrawEditorPanel(game, r, page.Typing ? kEditorButtonDownColor : kEditorButtonColor);
            // While typing, the text comes from Typed with a bar as the cursor, since the model
            // keeps the old name until the typing ends.
            const std::string text = page.Typing ? page.Typed + "|" : value;
            DrawEditorText(game, r.X + 4, r.Y + 7, FitEditorText(game, text, r.W - 8));
            break;
        }
        case rkPath: {
            // Two equal buttons with a gap between them. RowPointer splits the same width in the
            // middle, so a change here must be made there too.
            const int32_t half = (plus.Right() - minus.X - kEditorGap) / 2;
            DrawEditorButton(game, {minus.X, minus.Y, half, minus.H}, Phrase(phEdAddPoint),
                             page.AddingPoint ? blChosen : blNormal);
            // The row's value is the text "0" when there is no point to remove, and the button is
            // greyed.
            DrawEditorButton(game, {minus.X + half + kEditorGap, minus.Y, half, minus.H},
                             Phrase(phEdRemovePoint), value == "0" ? blDisabled : blNormal);
            break;
        }
        default:
            DrawEditorButton(game, minus, "-");
            DrawEditorPanel(game, box, kEditorPanelColor);
            DrawCentred(game, box, value, kEditorTextColor);
            DrawEditorButton(game, plus, "+");
            break;
    }
}

void DrawRows(TGame& game, const TEditorLevelPage& page, const TLevelPageLayout& l) {
    // Built in the same way as in RowPointer, so a row drawn at some place is the row a tap there
    // acts on.
    const std::vector<TPanelRow> rows = PanelRows(page.Model);
    for (int shown = 0; shown < l.RowsPerPage; ++shown) {
        const size_t k = size_t(page.Scroll + shown);
        if (k >= rows.size()) break;
        const TPanelRow& row = rows[k];
        const TEditorRect r = l.Row(shown);
        std::string caption = RowCaption(row);
        // Buttons fill the value's place on the path row, so the value goes into the caption.
        if (row.Kind == rkPath) caption += ": " + RowValue(page.Model, row);
        // The caption ends 4 pixels before the controls, which start further left on the name's
        // row.
        const int32_t room =
            (row.Kind == rkText ? l.Minus(shown).X - 40 : l.Minus(shown).X) - r.X - 4;
        const TColor color = row.Kind == rkPathPoint && row.Point == page.PathPoint
                                 ? kEditorWarningColor
                                 : kEditorTextColor;
        DrawEditorText(game, r.X + 2, r.Y + 7, FitEditorText(game, caption, room), color);
        DrawRowControls(game, page, l, shown, row);
    }
}

// The checker's messages on what is selected (the level's own when nothing is), errors first.
void DrawFindings(TGame& game, const TEditorLevelPage& page, const TLevelPageLayout& l, int32_t y) {
    // One pass over the findings for each severity puts errors first and keeps the checker's order
    // within each kind.
    for (TCheckSeverity severity : {csError, csWarning, csNote})
        for (const TLevelFinding& f : page.Findings) {
            if (f.Severity != severity || !(f.Item == page.Model.Selection())) continue;
            const TColor color = severity == csError     ? kEditorErrorColor
                                 : severity == csWarning ? kEditorWarningColor
                                                         : kEditorDimTextColor;
            for (const std::string& line :
                 WrapEditorText(game, Utf8ToCp1251(f.Text), l.Findings.W - 8)) {
                // Stops at the first line that would cross the bottom edge. Errors come first, so
                // the notes are the first to be left out when room is short.
                if (y + kLine > l.Findings.Bottom()) return;
                DrawEditorText(game, l.Findings.X + 4, y, line, color);
                y += kLine;
            }
        }
}

struct TNotice {
    std::string Text;
    TColor Color = kEditorTextColor;
};

// How to end the typing while the name is typed, else the last save's result.
TNotice NoticeOf(const TEditorLevelPage& page) {
    if (page.Typing) return {Phrase(phEdTyping), kEditorTextColor};
    return {page.Notice, page.NoticeColor};
}

// A short notice stands in the toolbar's free place; a longer one over the checker's messages.
bool NoticeFitsItsSlot(TGame& game, const TNotice& notice, const TLevelPageLayout& l) {
    // The margin of 6 is the one DrawCentred cuts by, so a notice that passes is shown whole. An
    // empty notice passes too and takes no line from the findings.
    return notice.Text.empty() || EditorTextWidth(game, notice.Text) <= l.Notice.W - 6;
}

}  // namespace

int PanelPageCount(const TEditorLevelPage& page, const TLevelPageLayout& layout) {
    const int rows = int(PanelRows(page.Model).size());
    const int per = std::max(layout.RowsPerPage, 1);
    // Rounds up: 25 rows at 12 a page give (25 + 11) / 12 = 3. With no rows there is still one
    // page, so the heading reads 1/1.
    return std::max((rows + per - 1) / per, 1);
}

void KeepScrollInRange(TEditorLevelPage& page) {
    const TLevelPageLayout l = LevelPageLayout(page.PanelLeft);
    const int per = std::max(l.RowsPerPage, 1);
    // First goes down to the start of a page, then into range. At 12 rows a page and 3 pages, 17
    // becomes 12, 40 becomes 36 and then 24, and -12 becomes 0.
    page.Scroll = std::clamp(page.Scroll / per * per, 0, (PanelPageCount(page, l) - 1) * per);
}

// Draws from the page without changing it, so Scroll must already be in range. The panel's
// background comes first, because everything after it is drawn on top.
void DrawLevelPanel(TGame& game, const TEditorLevelPage& page) {
    const TLevelPageLayout l = LevelPageLayout(page.PanelLeft);
    DrawEditorPanel(game, l.Panel);
    DrawEditorText(game, l.Title.X + 2, l.Title.Y, FitEditorText(game, Title(page), l.Title.W - 4));
    for (int k = 0; k < kLevelToolCount; ++k)
        DrawEditorButton(game, l.Tools[k], Phrase(kTools[k].Caption), ToolLook(page, k),
                         kTools[k].Shortcut);
    const TNotice notice = NoticeOf(page);
    if (NoticeFitsItsSlot(game, notice, l)) DrawCentred(game, l.Notice, notice.Text, notice.Color);
    const int pages = PanelPageCount(page, l);
    // The heading is cut short before the "<" button, which stands on the same line.
    DrawEditorText(game, l.Heading.X + 2, l.Heading.Y + 7,
                   FitEditorText(game, Heading(page, pages), l.PageUp.X - l.Heading.X - 6),
                   kEditorWarningColor);
    const int current = page.Scroll / std::max(l.RowsPerPage, 1);
    DrawEditorButton(game, l.PageUp, "<", current > 0 ? blNormal : blDisabled);
    DrawEditorButton(game, l.PageDown, ">", current + 1 < pages ? blNormal : blDisabled);
    DrawRows(game, page, l);
    DrawEditorPanel(game, l.Findings, 0x00181C28);
    // The height runs through both parts: a long notice moves y down, and the findings go on from
    // there with what room is left.
    int32_t y = l.Findings.Y + 3;
    if (!NoticeFitsItsSlot(game, notice, l))  // a longer notice comes first where there is room
        for (const std::string& line : WrapEditorText(game, notice.Text, l.Findings.W - 8)) {
            DrawEditorText(game, l.Findings.X + 4, y, line, notice.Color);
            y += kLine;
        }
    DrawFindings(game, page, l, y);
}

void DrawLeaveQuestion(TGame& game) {
    // The box is centred, 110 pixels from either side. From y 200, four lines of 22 pixels end at
    // 288, just above the buttons at 290; a longer phrase needs a change here and in
    // QuestionButton.
    const TEditorRect box{110, 180, kFieldWidth - 220, 170};
    DrawEditorPanel(game, box, 0x00303848);
    int32_t y = box.Y + 20;
    for (const std::string& line : WrapEditorText(game, Phrase(phEdUnsaved), box.W - 40)) {
        DrawEditorText(game, box.X + (box.W - EditorTextWidth(game, line)) / 2, y, line);
        y += kLine + 4;
    }
    // Drawn at the places QuestionPointer tests, in its order: 0 saves, 1 leaves, 2 stays. F2 and
    // Esc are answered in Key.
    DrawEditorButton(game, QuestionButton(0), Phrase(phEdSave), blNormal, "F2");
    DrawEditorButton(game, QuestionButton(1), Phrase(phEdLeave), blNormal, "Esc");
    DrawEditorButton(game, QuestionButton(2), Phrase(phEdStay));
}
