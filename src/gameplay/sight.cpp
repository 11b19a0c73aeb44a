/*
 * Carries the sight through its frame and turns a shot into points, medals, bonuses or a lost
 * cartridge. The shared sight rules work on a copied state that is written back; the hit test then
 * fills the target, centre and hit members that firing and drawing read. Firing relies on those
 * members matching the sight's present place.
 */
#include <algorithm>

#include "common/media_table.h"
#include "common/random.h"
#include "game/game.h"
#include "gameplay/gameplay_util.h"
#include "gameplay/sight_rules.h"
#include "platform/dxdraw.h"
#include "platform/image_list.h"

namespace {

constexpr int kCrossReach = 75;

// The waiting flag is not written back; SightFlying stays as it was.
void StoreSight(TGame& g, const TSightState& s) {
    g.SightX = s.X;
    g.SightY = s.Y;
    g.SightSpeedX = s.SpeedX;
    g.SightSpeedY = s.SpeedY;
}

// The four points the cross shot strikes besides the sight, in the order they are tried.
struct TCrossPoints {
    int32_t X[4], Y[4];
};

// Right, left, below, above, as y grows downward: (100, 200) gives (175, 200), (25, 200), (100,
// 275), (100, 125).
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
    TSightState s = SightState(*this);
    SteerSight(s, dx, dy, SightRules(*this));
    StoreSight(*this, s);
}

// The frame's step of the sight; the hit test is made where it has moved to, and the shot
// goes off there when it has left the field or a magnet has set it off.
void TGame::MoveSight() {
    TSightState s = SightState(*this);
    const TSightStep step = StepSight(s, SightRules(*this));
    // Stored before the hit test, because Fire works from the members, not from this copy.
    StoreSight(*this, s);
    const THitResult hit = HitTest(SightX, SightY);
    SightTarget = hit.Target;
    SightOnCentre = hit.Centre;
    SightOnTarget = hit.Hit;
    if (step != ssFlies) Fire();
}

void TGame::Fire() {
    AddShotMark(SightX, SightY);
    bool scored = false;
    if (SightOnTarget) {
        ScoreHit(SightTarget, SightOnCentre);
        scored = true;
    }
    // Read after the centre's hit is scored, so a cross shot won by that hit already strikes with
    // this shot.
    if (BonusTimers[bnCrossShot] > 0) {
        const TCrossPoints p = CrossPoints(SightX, SightY);
        for (int i = 0; i < 4; ++i) {
            // Tested afresh at each point: a target scored earlier in this shot is exploding and
            // no longer counts, so it pays once.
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
    TTargetRec& t = Level.Targets[n];
    PlaySound(kHitSound);
    TargetsHit += 1;
    PendingPoints += 250;
    if (centre) {  // a centre hit is a medal
        PendingPoints += 100;
        MedalsForCartridge += 1;
        Medals += 1;
    }
    // Smaller targets pay more unless enlarged: a centre hit on size 2 gives 250 + 100 + 100 =
    // 450.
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
