// The level page's layout and what a tap on the field takes.
#include "screens/editor_level_layout.h"

#include <algorithm>

#include "common/play_measures.h"
#include "editor/level_editor.h"
#include "resources/surface_collection.h"

namespace {

constexpr int32_t kPitch = kEditorControlHeight + 2;  // a control and the gap under it
constexpr int32_t kToolRows = 5;
constexpr int32_t kFindingsHeight = 3 * 18 + 6;  // three lines of the checker's messages
constexpr int32_t kValueWidth = 84;

// In 64 bits because targets can stand far off the field: a distance of 50000 squares to
// 2500000000, more than 32 bits hold.
int64_t Square(int64_t v) { return v * v; }

// Compares squares and so needs no root; the rim counts as inside. An offset of 6 and 8 with
// radius 10 gives 100 <= 100, a hit.
bool Within(int32_t x, int32_t y, int32_t cx, int32_t cy, int32_t r) {
    return Square(int64_t(x) - cx) + Square(int64_t(y) - cy) <= Square(r);
}

bool OnTarget(const TTargetRec& t, const TSurfaceCollection* pictures, int32_t x, int32_t y) {
    // A size above 2 has no entry in the table and is taken as size 0.
    const int size = t.Size <= 2 ? t.Size : 0;
    // A disc of radius 20 is gripped within 22, while one of 10 would give 12 and so gets the
    // least grip of 14.
    if (Within(x, y, t.X, t.Y, std::max(kDiscRadius[size] + 2, kLeastGrip))) return true;
    constexpr int32_t kReach = 1 << 20;  // beyond it no picture reaches the field
    // Valid must pass before GetSurface is called, and the bounds keep the subtractions below from
    // overflowing.
    if (!pictures || !pictures->Valid(t.PictureIndex) || t.X <= -kReach || t.X >= kReach ||
        t.Y <= -kReach || t.Y >= kReach)
        return false;
    const TDirectDrawSurface& p = pictures->GetSurface(t.PictureIndex);
    // The target's point is the middle of the picture's bottom edge: a 40 by 60 picture for a
    // target at (300, 200) starts at (280, 140).
    const TEditorRect r{t.X - p.Width() / 2, t.Y - p.Height(), p.Width(), p.Height()};
    return r.Contains(x, y);
}

bool OnMagnet(const TMagnetRec& m, int32_t x, int32_t y) {
    const int size = m.Size <= 2 ? m.Size : 0;
    return Within(x, y, m.X, m.Y, std::max(kMagnetSide[size] / 3, kLeastGrip));
}

}  // namespace

// Drawing and input both call this with the same side, so what is tapped is what is drawn. Each
// part is placed under the one before it.
TLevelPageLayout LevelPageLayout(bool panelLeft) {
    TLevelPageLayout l;
    l.Panel = {panelLeft ? 0 : kFieldWidth - kLevelPanelWidth, 0, kLevelPanelWidth, kFieldHeight};
    const int32_t x = l.Panel.X + kEditorGap, w = l.Panel.W - 2 * kEditorGap;
    l.Title = {x, 4, w, 20};
    const int32_t toolWidth = (w - kEditorGap) / 2;
    // Two columns, filled row by row: k = 5 is the right column of the third row. Nine tools leave
    // the right place of the fifth row free, and Notice takes it.
    for (int k = 0; k < kLevelToolCount; ++k)
        l.Tools[k] = {x + (k % 2) * (toolWidth + kEditorGap), 26 + (k / 2) * kPitch, toolWidth,
                      kEditorControlHeight};
    l.Notice = {x + toolWidth + kEditorGap, 26 + (kToolRows - 1) * kPitch, toolWidth,
                kEditorControlHeight};
    const int32_t headingTop = 26 + kToolRows * kPitch;
    l.Heading = {x, headingTop, w, kEditorControlHeight};
    l.PageDown = {x + w - 40, headingTop, 40, kEditorControlHeight};
    l.PageUp = {x + w - 84, headingTop, 40, kEditorControlHeight};
    l.RowsTop = headingTop + kPitch;
    // The division keeps whole rows, and the height left over goes to Findings. More tool rows or
    // taller findings mean fewer rows per page.
    l.RowsPerPage = (kFieldHeight - 4 - kFindingsHeight - l.RowsTop) / kPitch;
    const int32_t findingsTop = l.RowsTop + l.RowsPerPage * kPitch + 2;
    l.Findings = {x, findingsTop, w, kFieldHeight - 4 - findingsTop};
    return l;
}

TEditorRect TLevelPageLayout::Row(int shown) const {
    return {Panel.X + kEditorGap, RowsTop + shown * kPitch, Panel.W - 2 * kEditorGap,
            kEditorControlHeight};
}

// A row's controls are chained from its right edge: Plus, then Value, then Minus, so a change of
// width here moves the others along.
TEditorRect TLevelPageLayout::Plus(int shown) const {
    const TEditorRect r = Row(shown);
    return {r.Right() - kEditorControlHeight, r.Y, kEditorControlHeight, r.H};
}

TEditorRect TLevelPageLayout::Value(int shown) const {
    const TEditorRect p = Plus(shown);
    return {p.X - kValueWidth, p.Y, kValueWidth, p.H};
}

TEditorRect TLevelPageLayout::Minus(int shown) const {
    const TEditorRect v = Value(shown);
    return {v.X - kEditorControlHeight, v.Y, kEditorControlHeight, v.H};
}

TEditorRect TLevelPageLayout::Field() const {
    return Panel.X == 0 ? TEditorRect{Panel.W, 0, kFieldWidth - Panel.W, kFieldHeight}
                        : TEditorRect{0, 0, Panel.X, kFieldHeight};
}

TFieldHit HitField(const TLevel& level, const TEditSelection& selected,
                   const TSurfaceCollection* pictures, int32_t x, int32_t y) {
    if (selected.Group == kgTarget) {
        const TTargetRec& t = level.Targets[selected.Number];
        // Searched from the last to the first, so where handles overlap the later one is taken.
        // The items below follow the same rule, with numbers from 1.
        for (int i = TLevelEditor::PathLength(t) - 1; i >= 0; --i)
            if (Within(x, y, t.Path[i].X, t.Path[i].Y, kHandleRadius + 2))
                return {fhPathPoint, kgTarget, selected.Number, i};
    }
    for (int n = kMagnetCount; n >= 1; --n)
        if (level.Magnets[n].Visible && OnMagnet(level.Magnets[n], x, y))
            return {fhItem, kgMagnet, n};
    for (int n = kTargetCount; n >= 1; --n)
        if (level.Targets[n].Visible && OnTarget(level.Targets[n], pictures, x, y))
            return {fhItem, kgTarget, n};
    return {};
}

TEditorRect QuestionButton(int k) {
    constexpr int32_t w = 150, top = 290;
    // Half of what three buttons and the two gaps between them leave of the field's width, which
    // centres the group.
    const int32_t left = (kFieldWidth - 3 * w - 2 * kEditorGap * 4) / 2;
    return {left + k * (w + 4 * kEditorGap), top, w, kEditorControlHeight + 8};
}
