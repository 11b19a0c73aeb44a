// How to play: five small scenes drawn with the game's own pictures, each beside a short line,
// played over and over: the sight flying by itself, a speed change with the arrow pressed, a
// launch and a shot, a medal, a bonus. On a touch screen the lines name the touch controls.
#include <algorithm>
#include <string>

#include "common/media_table.h"
#include "common/text_table.h"
#include "game/game.h"
#include "platform/dxdraw.h"
#include "platform/image_list.h"
#include "screens/screen_text.h"

namespace {

constexpr int32_t kStageLeft = 24, kStageWidth = 250, kStageHeight = 70;
constexpr int32_t kFirstStageTop = 62, kStageSpacing = 84;
constexpr int32_t kTextLeft = kStageLeft + kStageWidth + 24;
constexpr int kSceneFrames = 80;  // two seconds a scene, then it starts again
constexpr TColor kStageColor = 0x00203040;
constexpr TColor kStageEdge = 0x00607080;
constexpr TColor kTrailColor = 0x00A0B0C0;
constexpr int kTargetDisc = 1;  // the middle disc size

struct TStage {
    int32_t Left, Top;
    int32_t Bottom() const { return Top + kStageHeight; }
};

void DrawPicture(TGame& game, int k, int32_t cx, int32_t cy) {
    if (!game.Images || !game.Draw || !game.Images->Valid(k)) return;
    game.Images->Draw(k, game.Draw->Surface, cx - game.Images->Width(k) / 2,
                      cy - game.Images->Height(k) / 2);
}

void DrawNamed(TGame& game, const char* name, int32_t cx, int32_t cy) {
    if (game.Images) DrawPicture(game, game.Images->Find(name), cx, cy);
}

// A target disc centred on (cx, cy); an exploding one shows the dissolving frames.
void DrawDiscAt(TGame& game, int32_t cx, int32_t cy, int explodingFrame) {
    const TSurfaceCollection& frames =
        game.DiscFrames[kTargetDisc][explodingFrame >= 0 ? ttDissolving : ttPlain];
    const int f = std::max(explodingFrame, 0);
    if (!frames.Valid(f)) return;
    const TDirectDrawSurface& disc = frames.GetSurface(f);
    game.Draw->Surface.Draw(cx - disc.Width() / 2, cy - disc.Height() / 2, disc, true);
}

void DrawSightAt(TGame& game, int32_t x, int32_t y, bool onTarget) {
    DrawPicture(game, onTarget ? kSightOnTargetPicture : kSightPicture, x, y);
}

void DrawStage(TGame& game, const TStage& s) {
    TDirectDrawSurface& back = game.Draw->Surface;
    back.FillRect(s.Left - 1, s.Top - 1, s.Left + kStageWidth + 1, s.Bottom() + 1, kStageEdge);
    back.FillRect(s.Left, s.Top, s.Left + kStageWidth, s.Bottom(), kStageColor);
}

struct TPoint {
    int32_t X, Y;
};

// Dots where the sight has been, every few frames, so that a still picture shows the flight.
template <typename TPath>
void DrawTrail(TGame& game, int t, TPath path) {
    for (int k = 0; k < t; k += 6) {
        const TPoint p = path(k);
        game.Draw->Surface.FillRect(p.X - 1, p.Y - 1, p.X + 1, p.Y + 1, kTrailColor);
    }
}

// The sight sets off from the lower left and flies up the diagonal by itself.
void SceneFlight(TGame& game, const TStage& s, int t) {
    auto path = [&s](int k) {
        return TPoint{s.Left + 20 + k * 2, s.Bottom() - 16 - k * (kStageHeight - 32) / 80};
    };
    DrawTrail(game, t, path);
    DrawSightAt(game, path(t).X, path(t).Y, false);
}

// Half way the right arrow is pressed: it shows behind the sight, which flies on faster.
void SceneSpeed(TGame& game, const TStage& s, int t) {
    constexpr int turn = kSceneFrames / 2;
    auto path = [&s](int k) {
        const int32_t x = k < turn ? s.Left + 20 + k : s.Left + 20 + turn + (k - turn) * 4;
        return TPoint{std::min(x, s.Left + kStageWidth - 16),
                      s.Bottom() - 16 - k * (kStageHeight - 32) / kSceneFrames};
    };
    DrawTrail(game, t, path);
    const TPoint p = path(t);
    DrawSightAt(game, p.X, p.Y, false);
    if (t >= turn && t < turn + 30) DrawNamed(game, "right", p.X - 34, p.Y);
}

// The sight flies onto a target, the shot takes it away in a burst.
void SceneShot(TGame& game, const TStage& s, int t) {
    const int32_t tx = s.Left + 170, ty = s.Top + 30;
    const int hitAt = 50;
    const int32_t x = s.Left + 20 + std::min(t, hitAt) * 3;
    const int32_t y = s.Bottom() - 12 - std::min(t, hitAt) * (s.Bottom() - 12 - ty) / hitAt;
    if (t < hitAt)
        DrawDiscAt(game, tx, ty, -1);
    else if (t < hitAt + 20)
        DrawDiscAt(game, tx, ty, t - hitAt);
    if (t < hitAt + 4) DrawSightAt(game, x, y, t >= hitAt - 6);
}

// A shot in the very centre earns a medal; seven of them a cartridge.
void SceneMedal(TGame& game, const TStage& s, int t) {
    const int32_t tx = s.Left + 40, ty = s.Top + kStageHeight / 2;
    if (t < 20) {
        DrawDiscAt(game, tx, ty, -1);
        DrawSightAt(game, tx, ty, true);
    } else if (t < 40) {
        DrawDiscAt(game, tx, ty, t - 20);
    }
    const int medals = std::clamp((t - 10) / 8, 0, 7);
    for (int i = 0; i < medals; ++i) DrawPicture(game, kMedalPicture, s.Left + 90 + 18 * i, ty);
    if (t >= 70) DrawNamed(game, "bonus3", s.Left + kStageWidth - 24, ty);
}

// A bonus target gives a present: here cartridges, then the time stop, the big targets.
void SceneBonus(TGame& game, const TStage& s, int t) {
    static constexpr const char* kBonuses[] = {"bonus3", "bonus2", "bonus4", "bonus5", "bonus6"};
    const int32_t cy = s.Top + kStageHeight / 2;
    for (int i = 0; i < 5; ++i) {
        const int32_t cx = s.Left + 28 + 48 * i;
        DrawNamed(game, kBonuses[i], cx, cy);
        if (t / 16 == i) DrawSightAt(game, cx, cy, true);
    }
}

using TScene = void (*)(TGame&, const TStage&, int);
struct TSceneLine {
    TScene Scene;
    TPhrase Keys, Touch;  // the line beside it, for keys and for touch
};
constexpr TSceneLine kScenes[] = {
    {SceneFlight, phHelpLaunch, phHelpLaunchTouch}, {SceneSpeed, phHelpSpeed, phHelpSpeedTouch},
    {SceneShot, phHelpShot, phHelpShotTouch},       {SceneMedal, phHelpMedal, phHelpMedal},
    {SceneBonus, phHelpBonus, phHelpBonus},
};

}  // namespace

void TGame::OpenHelp() {
    State = gsHelp;
    HelpFrame = 0;
}

void TGame::DrawHelp() {
    if (!Draw) return;
    Draw->Surface.Fill(clBlack);
    DrawShimmerTitle(*this, Phrase(phHelpTitle), 14, clRed, clWhite);
    const int32_t line = GlyphHeight() > 0 ? GlyphHeight() : 20;
    for (size_t i = 0; i < std::size(kScenes); ++i) {
        const TStage stage{kStageLeft, kFirstStageTop + kStageSpacing * int32_t(i)};
        DrawStage(*this, stage);
        kScenes[i].Scene(*this, stage, HelpFrame % kSceneFrames);
        DrawText(*this, Phrase(TouchControls ? kScenes[i].Touch : kScenes[i].Keys), tsPlain,
                 kTextLeft, stage.Top + kStageHeight / 2 - line / 2);
    }
    const std::string& back = Phrase(TouchControls ? phHelpBackTouch : phHelpBack);
    DrawText(*this, back, tsShadowed,
             Draw->SurfaceWidth() / 2 - TextWidth(*this, back, tsShadowed) / 2,
             Draw->SurfaceHeight() - line - 8);
}
