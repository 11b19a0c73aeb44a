#include <algorithm>

#include "common/media_table.h"
#include "game/game.h"
#include "gameplay/gameplay_util.h"
#include "platform/dxdraw.h"
#include "platform/image_list.h"

namespace {

// Strengths of the effects by difficulty (normal, children, super).
constexpr float kWindDivisor[] = {50.0f, 70.0f, 30.0f};
constexpr float kEdgePull[] = {0.05f, 0.03f, 0.1f};
constexpr float kMagnetPull[] = {0.1f, 0.06f, 0.18f};
// A magnet's reach by its size; within 0.45 of it the shot goes off.
constexpr float kFiringShare = 0.45f;

int DifficultyIndex(TDifficulty d) { return d <= dfSuper ? d : dfNormal; }

}  // namespace

bool TGame::ApplyLevelEffects() {
    const int level = DifficultyIndex(Difficulty);
    const float m = kMagnetPull[level];
    for (int n = 1; n <= kMagnetCount; ++n) {
        const TMagnetRec& magnet = Magnets[n];
        if (!magnet.Visible) continue;
        const float c = float(kMagnetSide[SizeIndex(magnet.Size)]);
        const float d = PointDistance(magnet.X, magnet.Y, SightX, SightY);
        if (kFiringShare * c > d) {
            Fire();
            return true;
        }
        if (c > d) {
            // Towards the magnet; one exactly level pulls up, one exactly in line pulls left.
            SightSpeedX += int64_t(magnet.X) - SightX > 0 ? m : -m;
            SightSpeedY += int64_t(magnet.Y) - SightY > 0 ? -m : m;
        }
    }
    if (!SightFlying) return false;
    if (IsWind) {
        SightSpeedX += WindX / kWindDivisor[level];
        SightSpeedY += WindY / kWindDivisor[level];
    }
    if (IsMagnet) {
        // Towards the nearest side edge and the nearest top or bottom edge.
        const float e = kEdgePull[level];
        SightSpeedX += SightX - FieldWidth(*this) / 2 > 0 ? e : -e;
        SightSpeedY += SightY - FieldHeight(*this) / 2 > 0 ? -e : e;
    }
    return false;
}

void TGame::DrawNight() {
    if (BonusTimers[bnLight] > 0 || !Draw) return;
    TDirectDrawSurface& s = Draw->Surface;
    const int w = s.Width(), h = s.Height(), r = kNightRadius;
    // The four rectangles around the sight's square, each pixel filled once: the bands above
    // and below, then the parts left and right of the square between them.
    const int64_t top = std::max<int64_t>(int64_t(SightY) - r, 0);
    const int64_t bottom = std::min<int64_t>(int64_t(SightY) + r, h);
    s.FillRect(0, 0, w, int(std::min<int64_t>(top, h)), clBlack);
    s.FillRect(0, int(std::max<int64_t>(bottom, 0)), w, h, clBlack);
    if (top < bottom) {
        s.FillRect(0, int(top), int(std::clamp<int64_t>(int64_t(SightX) - r, 0, w)), int(bottom),
                   clBlack);
        s.FillRect(int(std::clamp<int64_t>(int64_t(SightX) + r, 0, w)), int(top), w, int(bottom),
                   clBlack);
    }
    if (Images) Images->Draw(kNightPicture, s, SightX - r, SightY - r);
}
