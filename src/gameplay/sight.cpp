#include <algorithm>

#include "common/media_table.h"
#include "game/game.h"
#include "gameplay/gameplay_util.h"
#include "platform/dxdraw.h"
#include "platform/image_list.h"
#include "platform/random.h"

namespace {

constexpr float kTopSpeed = 9.0f;
constexpr int kEdgeMargin = 10;
constexpr int kCrossReach = 75;

// One key press on one speed: up to 9, or down to the floor (0 for children, else 1). A speed
// already at or below the floor stays where it is.
void SteerSpeed(float& speed, int direction, float floor) {
    if (direction > 0) {
        speed = speed > 8.0f ? kTopSpeed : speed + 1.0f;
    } else if (direction < 0) {
        if (speed >= floor + 1.0f)
            speed -= 1.0f;
        else if (speed > floor)
            speed = floor;
    }
}

// The four points the cross shot strikes besides the sight, in the order they are tried.
struct TCrossPoints {
    int32_t X[4], Y[4];
};

TCrossPoints CrossPoints(int32_t x, int32_t y) {
    return {{x + kCrossReach, x - kCrossReach, x, x}, {y, y, y + kCrossReach, y - kCrossReach}};
}

void DrawSightAt(const TGame& g, int32_t x, int32_t y, bool onTarget) {
    const int k = onTarget ? kSightOnTargetPicture : kSightPicture;
    if (!g.Images->Valid(k)) return;
    g.Images->Draw(k, g.Draw->Surface, x - g.Images->Width(k) / 2, y - g.Images->Height(k) / 2);
}

}  // namespace

void TGame::Steer(int dx, int dy) {
    if (IsMirror) {
        dx = -dx;
        dy = -dy;
    }
    const float floor = Difficulty == dfChildren ? 0.0f : 1.0f;
    SteerSpeed(SightSpeedX, dx, floor);
    SteerSpeed(SightSpeedY, dy, floor);
}

void TGame::MoveSight() {
    if (SightFlying == 1) {
        SightX += int32_t(SightSpeedX);  // the fraction is dropped toward zero
        SightY -= int32_t(SightSpeedY);
    }
    const THitResult hit = HitTest(SightX, SightY);
    SightTarget = hit.Target;
    SightOnCentre = hit.Centre;
    SightOnTarget = hit.Hit;

    const int w = FieldWidth(*this), h = FieldHeight(*this);
    if (SightX > w - kEdgeMargin || SightY < kEdgeMargin || SightX < kEdgeMargin ||
        SightY > h - kEdgeMargin) {
        Fire();
        return;
    }
    if (ApplyLevelEffects()) return;
    SightSpeedX = std::clamp(SightSpeedX, -kTopSpeed, kTopSpeed);
    SightSpeedY = std::clamp(SightSpeedY, -kTopSpeed, kTopSpeed);
}

void TGame::Fire() {
    AddShotMark(SightX, SightY);
    bool scored = false;
    if (SightOnTarget) {
        ScoreHit(SightTarget, SightOnCentre);
        scored = true;
    }
    if (BonusTimers[bnCrossShot] > 0) {
        const TCrossPoints p = CrossPoints(SightX, SightY);
        for (int i = 0; i < 4; ++i) {
            const THitResult hit = HitTest(p.X[i], p.Y[i]);
            AddShotMark(p.X[i], p.Y[i]);
            if (hit.Hit) {
                ScoreHit(hit.Target, hit.Centre);
                scored = true;
            }
        }
    }
    if (!scored) {
        Cartridges -= 1;
        PlaySound(kMissSound);
        Misses += 1;
    }
    ResetSight();
}

void TGame::ScoreHit(int n, bool centre) {
    if (n < 1 || n > kTargetCount) return;
    TTargetRec& t = Targets[n];
    PlaySound(kHitSound);
    TargetsHit += 1;
    PendingPoints += 250;
    if (centre) {  // a centre hit is a medal
        PendingPoints += 100;
        MedalsForCartridge += 1;
        Medals += 1;
    }
    if (BonusTimers[bnBigTargets] <= 0) PendingPoints += 50 * SizeIndex(t.Size);
    t.Type = ttExploding;
    bool grant = false;
    switch (t.IsBonus) {
        case 1:
            grant = true;
            break;
        case 2:
            grant = RandomReal() < 0.5;
            break;
        case 3:
            grant = RandomReal() < 0.2;
            break;
        default:
            break;
    }
    if (grant) GrantBonus(t.BonusNumber);
    t.Phase1 = 0;
}

void TGame::DrawSights() {
    if (!Draw || !Images) return;
    DrawSightAt(*this, SightX, SightY, SightOnTarget);
    if (BonusTimers[bnCrossShot] >= 1) {
        const TCrossPoints p = CrossPoints(SightX, SightY);
        for (int i = 0; i < 4; ++i) DrawSightAt(*this, p.X[i], p.Y[i], HitTest(p.X[i], p.Y[i]).Hit);
    }
}
