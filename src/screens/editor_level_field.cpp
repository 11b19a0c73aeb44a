// The level page's field: the level living as it does in play, drawn with play's own drawing,
// and the marks of editing over it.
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "common/play_measures.h"
#include "game/game.h"
#include "platform/dxdraw.h"
#include "scenario/level_check.h"
#include "screens/editor_level_parts.h"

namespace {

constexpr TColor kMarkColor = 0x00FFFFFF;
constexpr TColor kShadowColor = 0x00000000;
constexpr TColor kSelectedColor = 0x0040E0FF;
constexpr TColor kMagnetMarkColor = 0x0080FFA0;
constexpr TColor kPathColor = 0x00FFD040;

// The preview's level stands in the game's for the play drawing and stepping it is handed to,
// with no bonus running; the game's own is back when this ends.
class TOnStage {
public:
    TOnStage(TGame& game, TLevel& level) : FGame(game), FLevel(level) {
        std::swap(FGame.Level, FLevel);
        std::copy(std::begin(FGame.BonusTimers), std::end(FGame.BonusTimers), FTimers);
        std::fill(std::begin(FGame.BonusTimers), std::end(FGame.BonusTimers), 0);
    }
    ~TOnStage() {
        std::swap(FGame.Level, FLevel);
        std::copy(std::begin(FTimers), std::end(FTimers), FGame.BonusTimers);
    }
    TOnStage(const TOnStage&) = delete;
    TOnStage& operator=(const TOnStage&) = delete;

private:
    TGame& FGame;
    TLevel& FLevel;
    int32_t FTimers[kBonusSlots + 1] = {};
};

// What the level's frames are built from: the background, the brightness, each target's
// picture and type.
std::vector<int32_t> FramesKey(const TGame& game, const TLevel& level) {
    std::vector<int32_t> key{level.BackgroundIndex, level.BackgroundType, game.Brightness};
    for (int n = 1; n <= kTargetCount; ++n) {
        key.push_back(level.Targets[n].PictureIndex);
        key.push_back(level.Targets[n].Type);
    }
    return key;
}

void RestartPreview(TGame& game, TEditorLevelPage& page) {
    page.Preview = ShownLevel(game, page.Model.Level());
    std::vector<int32_t> key = FramesKey(game, page.Preview);
    TOnStage stage(game, page.Preview);
    if (key != page.FramesFor) {
        game.BuildBackgroundFrames();
        game.BuildPerTargetFrames();
        page.FramesFor = std::move(key);
    }
    game.StepBackgroundBeforeDrawing();
}

// Marks are drawn only about points a level's numbers may put anywhere but that lie near the
// field, so that the sums placing them stay in range.
bool NearField(int32_t x, int32_t y) {
    constexpr int32_t kReach = 1 << 20;
    return x > -kReach && x < kReach && y > -kReach && y < kReach;
}

void DrawShadowedText(TGame& game, int32_t x, int32_t y, const std::string& text, TColor color) {
    DrawEditorText(game, x + 1, y + 1, text, kShadowColor);
    DrawEditorText(game, x, y, text, color);
}

void DrawThickLine(TGame& game, int32_t x1, int32_t y1, int32_t x2, int32_t y2, TColor color) {
    TDirectDrawSurface& s = game.Draw->Surface;
    const int64_t steps =
        std::max<int64_t>(std::llabs(int64_t(x2) - x1), std::llabs(int64_t(y2) - y1));
    if (steps > 4 * kFieldWidth) return;  // a point far off the field: no line worth drawing
    for (int64_t i = 0; i <= steps; ++i) {
        const int32_t x = int32_t(x1 + (int64_t(x2) - x1) * i / std::max<int64_t>(steps, 1));
        const int32_t y = int32_t(y1 + (int64_t(y2) - y1) * i / std::max<int64_t>(steps, 1));
        s.FillRect(x - 1, y - 1, x + 1, y + 1, color);
    }
}

void DrawDot(TGame& game, int32_t cx, int32_t cy, int32_t r, TColor color) {
    TDirectDrawSurface& s = game.Draw->Surface;
    for (int32_t dy = -r; dy <= r; ++dy)
        for (int32_t dx = -r; dx <= r; ++dx)
            if (dx * dx + dy * dy <= r * r) s.SetPixel(cx + dx, cy + dy, color);
}

// The handles of the selected target's path, numbered from 1, joined in the order the target
// takes them (the path starts again from its first point after its last).
void DrawPath(TGame& game, const TEditorLevelPage& page, const TTargetRec& t) {
    const int length = TLevelEditor::PathLength(t);
    for (int i = 0; i < length; ++i) {
        const TPathPoint& a = t.Path[i];
        const TPathPoint& b = t.Path[(i + 1) % length];
        if (length > 1 && NearField(a.X, a.Y) && NearField(b.X, b.Y))
            DrawThickLine(game, a.X, a.Y, b.X, b.Y, kPathColor);
    }
    for (int i = 0; i < length; ++i) {
        const TPathPoint& p = t.Path[i];
        if (!NearField(p.X, p.Y)) continue;
        const bool chosen = i == page.PathPoint;
        DrawDot(game, p.X, p.Y, kHandleRadius, kShadowColor);
        DrawDot(game, p.X, p.Y, kHandleRadius - 2, chosen ? kSelectedColor : kPathColor);
        const std::string number = std::to_string(i + 1);
        DrawEditorText(game, p.X - EditorTextWidth(game, number) / 2,
                       p.Y - kDefaultFontHeight / 2 - 2, number, kShadowColor);
    }
}

// The worst of the checker's messages on an item, or nullptr.
const TLevelFinding* WorstFinding(const TEditorLevelPage& page, TEditSelection item) {
    const TLevelFinding* worst = nullptr;
    for (const TLevelFinding& f : page.Findings)
        if (f.Item == item && f.Severity != csNote && (!worst || f.Severity > worst->Severity))
            worst = &f;
    return worst;
}

void DrawItemMark(TGame& game, const TEditorLevelPage& page, TEditSelection item, int32_t x,
                  int32_t y, int32_t r) {
    if (!NearField(x, y)) return;
    const bool selected = page.Model.Selection() == item;
    const TColor color = item.Group == kgMagnet ? kMagnetMarkColor : kMarkColor;
    if (selected) {
        DrawEditorOutline(game, {x - r - 4, y - r - 4, 2 * r + 8, 2 * r + 8}, kShadowColor);
        DrawEditorOutline(game, {x - r - 3, y - r - 3, 2 * r + 6, 2 * r + 6}, kSelectedColor);
        DrawEditorOutline(game, {x - r - 2, y - r - 2, 2 * r + 4, 2 * r + 4}, kSelectedColor);
    }
    game.Draw->Surface.FillRect(x - 3, y, x + 4, y + 1, color);
    game.Draw->Surface.FillRect(x, y - 3, x + 1, y + 4, color);
    const std::string number = (item.Group == kgMagnet ? "M" : "") + std::to_string(item.Number);
    DrawShadowedText(game, x + r + 2, y - r - kDefaultFontHeight, number,
                     selected ? kSelectedColor : color);
    if (const TLevelFinding* f = WorstFinding(page, item)) {
        const TColor c = f->Severity == csError ? kEditorErrorColor : kEditorWarningColor;
        game.Draw->Surface.FillRect(x - r - 18, y - r - 18, x - r - 2, y - r - 2, c);
        DrawEditorText(game, x - r - 13, y - r - 19, "!", kShadowColor);
    }
}

}  // namespace

TLevel ShownLevel(const TGame& game, const TLevel& level) {
    TLevel shown = level;
    const int pictures = game.TargetPictures.Count();
    for (int n = 1; n <= kTargetCount; ++n) {
        int32_t& index = shown.Targets[n].PictureIndex;
        // A fixed one of the pictures other than the first, as the game's random pick is.
        if (!game.TargetPictures.Valid(index))
            index = pictures > 1 ? 1 + (n - 1) % (pictures - 1) : 0;
    }
    if (!game.Backgrounds.Valid(shown.BackgroundIndex)) shown.BackgroundIndex = 0;
    return shown;
}

void RefreshLevelPage(TGame& game, TEditorLevelPage& page) {
    if (!(page.ScrollOf == page.Model.Selection())) {  // another item's rows, from the first
        page.ScrollOf = page.Model.Selection();
        page.Scroll = 0;
        page.PathPoint = -1;  // the point chosen was another target's
    }
    if (page.Model.Level() == page.Shown && !page.FramesFor.empty()) return;
    page.Shown = page.Model.Level();
    page.Notice.clear();  // what it said was about the level before
    const TShippedSets sets{game.Backgrounds.Count(), game.TargetPictures.Count()};
    page.Findings = FindLevelProblems(page.Shown, sets);
    RestartPreview(game, page);
    KeepScrollInRange(page);
    const TEditSelection s = page.Model.Selection();
    if (s.Group != kgTarget ||
        page.PathPoint >= TLevelEditor::PathLength(page.Shown.Targets[s.Number]))
        page.PathPoint = -1;
}

void StepPreview(TGame& game, TEditorLevelPage& page) {
    TOnStage stage(game, page.Preview);
    game.StepTargets();
    game.StepMagnets();
    game.StepBackground();
}

void DrawPreview(TGame& game, TEditorLevelPage& page) {
    TOnStage stage(game, page.Preview);
    game.DrawBackground();
    game.DrawTargets();
    game.DrawMagnets();
}

void DrawFieldMarks(TGame& game, const TEditorLevelPage& page) {
    const TLevel& level = page.Model.Level();
    const TEditSelection s = page.Model.Selection();
    for (int n = 1; n <= kTargetCount; ++n) {
        const TTargetRec& t = level.Targets[n];
        if (t.Visible)
            DrawItemMark(game, page, {kgTarget, n}, t.X, t.Y,
                         kDiscRadius[t.Size <= 2 ? t.Size : 0]);
    }
    for (int n = 1; n <= kMagnetCount; ++n) {
        const TMagnetRec& m = level.Magnets[n];
        if (m.Visible)
            DrawItemMark(game, page, {kgMagnet, n}, m.X, m.Y,
                         kMagnetSide[m.Size <= 2 ? m.Size : 0] / 3);
    }
    // The path's handles over the marks: a point may stand on its target.
    if (s.Group == kgTarget) DrawPath(game, page, level.Targets[s.Number]);
}
