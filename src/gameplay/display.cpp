#include "gameplay/display.h"

#include <cmath>
#include <string>

#include "common/media_table.h"
#include "common/text_table.h"
#include "game/game.h"
#include "gameplay/gameplay_util.h"
#include "platform/dxdraw.h"
#include "platform/image_list.h"

namespace {

constexpr int kScrollStep = 5;
constexpr int kBonusWarningTicks = 50;
constexpr int kIconSpacing = 40;

// The status icons along the bottom right: each is centred on (c, H - 55) with an optional
// red bar below it. A missing picture is skipped with its bar.
struct TStatusRow {
    TGame& Game;
    int C;

    bool Icon(const std::string& name, int barLength = 0) {
        const TDXImageList& images = *Game.Images;
        const int k = images.Find(name);
        if (k < 0) return false;
        TDirectDrawSurface& s = Game.Draw->Surface;
        const int y = s.Height() - 55;
        images.Draw(k, s, C - images.Width(k) / 2, y - images.Height(k) / 2);
        if (barLength > 0)
            s.FillRect(C - 16, s.Height() - 37, C - 16 + barLength, s.Height() - 35, clRed);
        return true;
    }
};

// |wind| x 3 rounded, kept to a length the screen can show.
int WindBarLength(float wind) {
    const float length = std::fabs(wind) * 3.0f;
    return length > 10000.0f ? 10000 : RoundToCoordinate(length);
}

}  // namespace

int32_t LevelNameTop(int32_t frame) {
    if (frame <= 30) return frame - 28;
    if (frame <= 100) return 2;
    return 102 - frame;
}

// Once a frame: the strip scrolls, the level's name comes down and goes, and running-out
// bonuses sound.
void TGame::StepDisplay() {
    if (!Draw || !Images) return;
    const int sw = Images->Valid(kStripPicture) ? Images->Width(kStripPicture) : 0;
    if (sw > 0) {
        ScrollOffset -= kScrollStep;
        if (ScrollOffset < -sw) ScrollOffset += sw;
    }
    if (LevelNameFrame < kLevelNameFrames) LevelNameFrame += 1;
    // A bonus running out sounds while its icon is blinked out.
    for (int i = 1; i <= kBonusSlots; ++i) {
        const int32_t v = BonusTimers[i];
        if (v > 0 && v < kBonusWarningTicks && v % 17 <= 7) PlaySound(kBonusEndingSound);
    }
}

void TGame::DrawDisplay() {
    if (!Draw || !Images) return;
    TDirectDrawSurface& s = Draw->Surface;
    const int w = s.Width(), h = s.Height();

    // The dashed line along the bottom scrolls left.
    const int sw = Images->Valid(kStripPicture) ? Images->Width(kStripPicture) : 0;
    if (sw > 0) {
        for (int x = ScrollOffset; x < w; x += sw) Images->Draw(kStripPicture, s, x, h - 31);
    }

    // Labels in the plain style, each value 5 pixels after its label.
    const int labelTop = h - 28;
    const struct {
        int Text, X;
        int32_t Value;
    } fields[] = {{txLevelLabel, 25, LevelNumber},
                  {txCartridgesLabel, 240, Cartridges},
                  {txPointsLabel, 470, Points}};
    for (const auto& f : fields) {
        const TTextRec label = MakeText(Text(f.Text), tsPlain, f.X, labelTop);
        DrawFontText(label);
        DrawFontText(MakeText(std::to_string(f.Value), tsShadowed, f.X + 5 + FontTextWidth(label),
                              labelTop));
    }

    if (LevelNameFrame < kLevelNameFrames) {
        TTextRec name = MakeText(Level.Name, tsShadowed);
        name.X = w - FontTextWidth(name) - 5;
        name.Y = LevelNameTop(LevelNameFrame);
        DrawFontText(name);
    }

    // Medals gathered toward the next bonus cartridge.
    for (int32_t i = 0; i < MedalsForCartridge && 5 + 10 * i < w; ++i)
        Images->Draw(kMedalPicture, s, 5 + 10 * i, 5);

    // Running bonuses down the left edge; an icon blinks out while its bonus runs out.
    int y = 40;
    for (int i = 1; i <= kBonusSlots; ++i) {
        const int32_t v = BonusTimers[i];
        if (v <= 0) continue;
        if (v < kBonusWarningTicks && v % 17 <= 7) continue;  // blinked out
        const int k = Images->Find("bonus" + std::to_string(i));
        if (k < 0) continue;
        Images->Draw(k, s, 21 - Images->Width(k) / 2, y);
        s.FillRect(5, y + 34, 5 + v / 32, y + 36, clRed);
        y += kIconSpacing;
    }

    // Difficulty and the level's effects, from the bottom right leftward.
    TStatusRow row{*this, w - 20};
    static const char* const kDifficultyIcons[] = {"man", "kinder", "super"};
    if (row.Icon(kDifficultyIcons[Difficulty <= dfSuper ? Difficulty : dfNormal])) row.C = w - 60;
    if (Level.IsTime && row.Icon("time", Level.TimeLimit / 128)) row.C -= kIconSpacing;
    if (Level.IsMagnet && row.Icon("magnet")) row.C -= kIconSpacing;
    if (Level.IsMirror && row.Icon("mirror")) row.C -= kIconSpacing;
    if (Level.IsWind) {
        if (Level.WindX != 0.0f &&
            row.Icon(Level.WindX > 0 ? "right" : "left", WindBarLength(Level.WindX)))
            row.C -= kIconSpacing;
        if (Level.WindY != 0.0f)
            row.Icon(Level.WindY > 0 ? "up" : "down", WindBarLength(Level.WindY));
    }
}
