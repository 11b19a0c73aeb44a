// The level page's input: keys and their shortcuts, typing the name, and the pointer (a mouse
// or a finger) on the panel and the field.
#include <algorithm>

#include "common/play_measures.h"
#include "game/game.h"
#include "platform/keys.h"
#include "screens/editor_level_parts.h"
#include "screens/editor_level_rows.h"
#include "screens/editor_session.h"

namespace {

// Letter keys arrive as the code of the capital letter, so N and M work with or without Shift.
constexpr uint16_t kKeyN = 'N', kKeyM = 'M';
// These are character codes for Char, not key codes for Key: while the name is typed, Key does
// nothing and these characters end or correct the text.
constexpr uint8_t kBackspace = 8, kEnter = 13, kEscape = 27;

TEditorLevelPage& PageOf(TGame& game) { return game.Editor->Level; }

// Calling this when nothing is typed does nothing, so Pointer can call it on each press. Until
// here the text lives in Typed alone, so dropping it needs no undo: the model's name was never
// touched.
void EndTyping(TEditorLevelPage& page, bool keep) {
    if (!page.Typing) return;
    page.Typing = false;
    if (keep) page.Model.SetText("NAME", page.Typed);
}

// Closes the gesture that the first Nudge opened. Nudging is true exactly while that gesture is
// open, which keeps BeginGesture and EndGesture in pairs.
void EndNudging(TEditorLevelPage& page) {
    if (page.Nudging) page.Model.EndGesture();
    page.Nudging = false;
}

// Scroll may step out of range here, below zero or past the last page; KeepScrollInRange brings it
// back before anything reads it.
void ScrollPanel(TEditorLevelPage& page, int pages) {
    page.Scroll += pages * LevelPageLayout(page.PanelLeft).RowsPerPage;
    KeepScrollInRange(page);
}

void QuestionPointer(TGame& game, int32_t x, int32_t y) {
    TEditorLevelPage& page = PageOf(game);
    if (QuestionButton(0).Contains(x, y)) {
        SaveLevelPage(game);
        // A save that fails leaves the model dirty, so the page and its question stay up and the
        // changes are not lost.
        if (!game.Editor->Level.Model.Dirty()) LeaveLevelPage(game);
    } else if (QuestionButton(1).Contains(x, y)) {
        LeaveLevelPage(game);
    } else if (QuestionButton(2).Contains(x, y)) {
        page.Asking = false;
    }
}

// The rows are built afresh from the model, as the drawing does, so row number Scroll + shown is
// the one the user sees. A tap under the last row of a short page is ignored.
void RowPointer(TEditorLevelPage& page, const TLevelPageLayout& l, int shown, int32_t x,
                int32_t y) {
    const std::vector<TPanelRow> rows = PanelRows(page.Model);
    const size_t k = size_t(page.Scroll + shown);
    if (k >= rows.size()) return;
    const TPanelRow& row = rows[k];
    const TEditorRect minus = l.Minus(shown), plus = l.Plus(shown);
    // Used by the path row alone; for other rows this may be a magnet's number or no item at all.
    const int target = page.Model.Selection().Number;
    switch (row.Kind) {
        case rkText:
            page.Typing = true;
            page.Typed = page.Model.Level().Name;
            break;
        // A tap anywhere on the row toggles the flag, its caption included.
        case rkFlag:
            StepRow(page.Model, row, 1);
            break;
        case rkPath:
            if (x < minus.X) break;
            // The add and remove buttons share the width from minus to plus, and the split falls
            // in the middle of the gap between them. With minus.X at 500 and the right edge at
            // 640, x below 570 adds and the rest removes.
            if (x < minus.X + (plus.Right() - minus.X) / 2) {
                page.AddingPoint = !page.AddingPoint;
            } else {
                // With no point chosen the last one goes: a path of 3 points loses index 2.
                const int length = TLevelEditor::PathLength(page.Model.Level().Targets[target]);
                page.Model.RemovePathPoint(target,
                                           page.PathPoint >= 0 ? page.PathPoint : length - 1);
                // The index now names another point or none, so the choice is dropped.
                page.PathPoint = -1;
            }
            break;
        default:
            // A tap anywhere on a path point's row chooses the point, even when it also hits minus
            // or plus. Those two never overlap, so a tap makes one step at most.
            if (row.Kind == rkPathPoint) page.PathPoint = row.Point;
            if (minus.Contains(x, y)) StepRow(page.Model, row, -1);
            if (plus.Contains(x, y)) StepRow(page.Model, row, 1);
            break;
    }
}

// The first control hit takes the tap and the function returns at once, which matters for tools
// that leave the page. Tools are indexed by TLevelTool, so k converts straight to the tool.
void PanelPointer(TGame& game, const TLevelPageLayout& l, int32_t x, int32_t y) {
    TEditorLevelPage& page = PageOf(game);
    for (int k = 0; k < kLevelToolCount; ++k)
        if (l.Tools[k].Contains(x, y)) return UseLevelTool(game, TLevelTool(k));
    if (l.PageUp.Contains(x, y)) return ScrollPanel(page, -1);
    if (l.PageDown.Contains(x, y)) return ScrollPanel(page, 1);
    for (int shown = 0; shown < l.RowsPerPage; ++shown)
        if (l.Row(shown).Contains(x, y)) return RowPointer(page, l, shown, x, y);
}

// A tap takes an item at its place in the level, else where the living level shows it now (a
// target on its way along its path); a drag moves its place in the level.
void FieldDown(TGame& game, int32_t x, int32_t y) {
    TEditorLevelPage& page = PageOf(game);
    const TEditSelection s = page.Model.Selection();
    // An armed tap is used up here whether or not the point is added, so it never selects or
    // drags. The new point is the path's last and becomes the chosen one.
    if (page.AddingPoint && s.Group == kgTarget) {
        page.AddingPoint = false;
        if (page.Model.AddPathPoint(s.Number, {x, y, kNewPointFrames}))
            page.PathPoint = TLevelEditor::PathLength(page.Model.Level().Targets[s.Number]) - 1;
        return;
    }
    // Reached still armed when the selection is no longer a target; the request is then dropped
    // and the tap works as usual.
    page.AddingPoint = false;
    const TLevel shown = ShownLevel(game, page.Model.Level());
    TFieldHit hit = HitField(shown, s, &game.TargetPictures, x, y);
    // The second search passes an empty selection, so handles of path points are taken at their
    // edited places and not on the living level.
    if (hit.Kind == fhNone) hit = HitField(page.Preview, {}, &game.TargetPictures, x, y);
    if (hit.Kind == fhNone) {
        page.Model.Select({});
        return;
    }
    // The offset keeps the item from jumping to the pointer: with the item at 200 and the press at
    // 206 it is -6, and a move to 250 puts the item at 244. It is measured from the edited place
    // even when the living level was hit, so the item moves as far as the pointer does.
    TLevelDrag& drag = page.Drag;
    drag.Item = {hit.Group, hit.Number};
    drag.Point = hit.Point;
    if (hit.Kind == fhPathPoint) {
        drag.Kind = dkPathPoint;
        page.PathPoint = hit.Point;
        const TPathPoint& p = shown.Targets[hit.Number].Path[hit.Point];
        drag.OffsetX = p.X - x;
        drag.OffsetY = p.Y - y;
    } else {
        drag.Kind = dkItem;
        page.Model.Select(drag.Item);
        const bool target = hit.Group == kgTarget;
        drag.OffsetX = (target ? shown.Targets[hit.Number].X : shown.Magnets[hit.Number].X) - x;
        drag.OffsetY = (target ? shown.Targets[hit.Number].Y : shown.Magnets[hit.Number].Y) - y;
    }
    // Everything up to the release becomes one step of the history. Drag.Kind is set by now, and
    // that is what tells Pointer to end the gesture.
    page.Model.BeginGesture();
}

// The point dragged follows the pointer within the field; the panel gives way to it.
void FieldMove(TEditorLevelPage& page, int32_t x, int32_t y) {
    const TLevelDrag& drag = page.Drag;
    // The point is clamped, not the pointer, so the pointer may run off the field while the item
    // waits at the edge.
    const int32_t px = std::clamp(x + drag.OffsetX, 0, kFieldWidth - 1);
    const int32_t py = std::clamp(y + drag.OffsetY, 0, kFieldHeight - 1);
    if (drag.Kind == dkItem)
        page.Model.MoveItem(drag.Item, px, py);
    else if (drag.Kind == dkPathPoint)
        page.Model.MovePathPoint(drag.Item.Number, drag.Point, px, py);
    if (LevelPageLayout(page.PanelLeft).Panel.Contains(px, py)) page.PanelLeft = !page.PanelLeft;
}

// Moves and releases are handled before the question, because a key can bring it up in the middle
// of a drag and the gesture must still be closed.
void Pointer(TGame& game, TPointerAction action, int32_t x, int32_t y) {
    TEditorLevelPage& page = PageOf(game);
    EndNudging(page);
    if (action == paMove) return page.Drag.Kind != dkNone ? FieldMove(page, x, y) : void();
    if (action == paUp) {
        if (page.Drag.Kind != dkNone) page.Model.EndGesture();
        page.Drag = {};
        return;
    }
    if (page.Asking) return QuestionPointer(game, x, y);
    // A press accepts the typed name before it acts, so a tap on Save writes the new name, and a
    // tap on the name row starts again from it.
    EndTyping(page, true);
    const TLevelPageLayout l = LevelPageLayout(page.PanelLeft);
    if (l.Panel.Contains(x, y))
        PanelPointer(game, l, x, y);
    else
        FieldDown(game, x, y);
}

// An arrow moves the chosen path point, else the selected item, by a pixel; the presses of an
// arrow held down, and of the arrows that follow, are one step of the history.
void Nudge(TEditorLevelPage& page, int32_t dx, int32_t dy) {
    const TEditSelection s = page.Model.Selection();
    if (s.Group == kgHeader) return;
    // Only the first press of a run opens the gesture; EndNudging closes it at the next pointer
    // event, character or key that is not an arrow.
    if (!page.Nudging) page.Model.BeginGesture();
    page.Nudging = true;
    const TLevel& level = page.Model.Level();
    if (s.Group == kgTarget && page.PathPoint >= 0) {
        const TPathPoint& p = level.Targets[s.Number].Path[page.PathPoint];
        page.Model.MovePathPoint(s.Number, page.PathPoint, p.X + dx, p.Y + dy);
        return;
    }
    const int32_t x = s.Group == kgTarget ? level.Targets[s.Number].X : level.Magnets[s.Number].X;
    const int32_t y = s.Group == kgTarget ? level.Targets[s.Number].Y : level.Magnets[s.Number].Y;
    // At the edge an arrow leaves the item where it is: x 0 moved by -1 is clamped to 0 again.
    page.Model.MoveItem(s, std::clamp(x + dx, 0, kFieldWidth - 1),
                        std::clamp(y + dy, 0, kFieldHeight - 1));
}

bool IsArrow(uint16_t key) {
    return key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN;
}

// The question comes first, then typing, then the shortcuts, so N and M typed into a name place no
// items.
void Key(TGame& game, uint16_t key) {
    TEditorLevelPage& page = PageOf(game);
    if (!IsArrow(key)) EndNudging(page);
    if (page.Asking) {
        if (key == VK_ESCAPE) LeaveLevelPage(game);
        // F2 goes through the Save button's own corner, so the key and the tap share the rule of
        // leaving only after a good save.
        if (key == VK_F2) QuestionPointer(game, QuestionButton(0).X, QuestionButton(0).Y);
        return;
    }
    if (page.Typing) return;  // the characters of the keys are typed
    switch (key) {
        case VK_ESCAPE:
            return UseLevelTool(game, ltBack);
        case VK_F2:
            return UseLevelTool(game, ltSave);
        case VK_F5:
            return UseLevelTool(game, ltPlay);
        case VK_DELETE:
            return UseLevelTool(game, ltDelete);
        case kKeyN:
            return UseLevelTool(game, ltNewTarget);
        case kKeyM:
            return UseLevelTool(game, ltNewMagnet);
        case VK_TAB:
            return SelectNextItem(page);
        case VK_PRIOR:
            return ScrollPanel(page, -1);
        case VK_NEXT:
            return ScrollPanel(page, 1);
        case VK_LEFT:
        case VK_RIGHT:
            return Nudge(page, key == VK_LEFT ? -1 : 1, 0);
        case VK_UP:
        case VK_DOWN:
            return Nudge(page, 0, key == VK_UP ? -1 : 1);
        default:
            break;
    }
}

void Char(TGame& game, uint8_t ch) {
    TEditorLevelPage& page = PageOf(game);
    EndNudging(page);
    if (page.Typing) {
        if (ch == kEnter || ch == kEscape) return EndTyping(page, ch == kEnter);
        if (ch == kBackspace && !page.Typed.empty()) page.Typed.pop_back();
        const auto range = TLevelEditor::RangeOf("NAME");
        // Range.Last is the greatest length: at 20, a character is added to 19 and refused after
        // 20. Control characters are skipped, and without a range nothing can be added.
        if (ch >= 32 && range && page.Typed.size() < size_t(range->Last)) page.Typed += char(ch);
        return;
    }
    if (page.Asking) return;
    // These arrive as characters, not keys. EndNudging has run above, so undo meets a finished
    // step.
    if (ch == kCtrlZ) UseLevelTool(game, ltUndo);
    if (ch == kCtrlY) UseLevelTool(game, ltRedo);
    if (ch == kCtrlS) UseLevelTool(game, ltSave);
}

// After the input the page may have been left (the session's page is another then).
void AfterInput(TGame& game) {
    // The input may have closed the editor, changed its page or started play; in each case there
    // is no page here to refresh.
    if (game.Editor && game.Editor->Page == epLevel && game.State == gsEditor)
        RefreshLevelPage(game, PageOf(game));
}

}  // namespace

void LevelPageKey(TGame& game, uint16_t key, bool) {
    Key(game, key);
    AfterInput(game);
}

void LevelPageChar(TGame& game, uint8_t ch, bool) {
    Char(game, ch);
    AfterInput(game);
}

void LevelPagePointer(TGame& game, TPointerAction action, int32_t x, int32_t y) {
    Pointer(game, action, x, y);
    AfterInput(game);
}

bool LevelPageTakesText(const TGame& game) {
    return game.Editor && game.Editor->Page == epLevel && game.Editor->Level.Typing;
}
