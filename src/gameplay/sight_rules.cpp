/*
 * Works out how the sight moves, steers and is pulled, using only a sight state and a set of
 * rules, both copied from the game. A step moves the sight, tests the edges, then applies magnets,
 * wind and edge pull, and tells the caller whether the shot goes off. Firing itself is left to the
 * caller.
 */
#include "gameplay/sight_rules.h"

#include <algorithm>

#include "gameplay/gameplay_util.h"

namespace {

// Strengths of the effects by difficulty (normal, children, super).
constexpr float kWindDivisor[] = {50.0f, 70.0f, 30.0f};
constexpr float kEdgePull[] = {0.05f, 0.03f, 0.1f};
constexpr float kMagnetPull[] = {0.1f, 0.06f, 0.18f};

// An unknown difficulty counts as normal, which keeps the table lookups in range.
int DifficultyIndex(TDifficulty d) { return d <= dfSuper ? d : dfNormal; }

// The margin itself is still inside: in a field 640 wide, x = 630 flies on and 631 is beyond.
bool BeyondEdges(const TSightState& s, const TSightRules& rules) {
    return s.X > rules.FieldWidth - kSightEdgeMargin || s.Y < kSightEdgeMargin ||
           s.X < kSightEdgeMargin || s.Y > rules.FieldHeight - kSightEdgeMargin;
}

}  // namespace

TSightState SightState(const TGame& game) {
    return {game.SightX, game.SightY, game.SightSpeedX, game.SightSpeedY, game.SightFlying != 1};
}

TSightRules SightRules(const TGame& game) {
    TSightRules rules;
    rules.Difficulty = game.Difficulty;
    rules.Mirror = game.Level.IsMirror;
    rules.Wind = game.Level.IsWind;
    rules.WindX = game.Level.WindX;
    rules.WindY = game.Level.WindY;
    rules.MagneticEdges = game.Level.IsMagnet;
    std::copy(std::begin(game.Level.Magnets), std::end(game.Level.Magnets),
              std::begin(rules.Magnets));
    rules.FieldWidth = FieldWidth(game);
    rules.FieldHeight = FieldHeight(game);
    return rules;
}

// On normal, slowing 1.4 gives 1 rather than 0.4, and speeding up 8.5 gives 9. A speed the wind
// has driven to -3 can only be steered upward, to -2.
float SteerSpeed(float speed, int direction, TDifficulty difficulty) {
    const float floor = difficulty == dfChildren ? 0.0f : 1.0f;
    if (direction > 0) return speed > kTopSightSpeed - 1.0f ? kTopSightSpeed : speed + 1.0f;
    if (direction < 0) {
        if (speed >= floor + 1.0f) return speed - 1.0f;
        if (speed > floor) return floor;
    }
    return speed;
}

void SteerSight(TSightState& s, int dx, int dy, const TSightRules& rules) {
    if (rules.Mirror) {
        dx = -dx;
        dy = -dy;
    }
    s.SpeedX = SteerSpeed(s.SpeedX, dx, rules.Difficulty);
    s.SpeedY = SteerSpeed(s.SpeedY, dy, rules.Difficulty);
}

bool ApplySightEffects(TSightState& s, const TSightRules& rules) {
    const int level = DifficultyIndex(rules.Difficulty);
    const float m = kMagnetPull[level];
    for (int n = 1; n <= kMagnetCount; ++n) {
        const TMagnetRec& magnet = rules.Magnets[n];
        if (!magnet.Visible) continue;
        const float c = float(kMagnetSide[SizeIndex(magnet.Size)]);
        const float d = PointDistance(magnet.X, magnet.Y, s.X, s.Y);
        // For a side of 100, a distance under 45 fires and one from 45 to just under 100 pulls.
        // Pulls already added by earlier magnets stay in the state.
        if (kMagnetFiringShare * c > d) return true;
        if (c > d) {
            // Towards the magnet; one exactly level pulls up, one exactly in line pulls left.
            s.SpeedX += int64_t(magnet.X) - s.X > 0 ? m : -m;
            // SpeedY counts upward while Y grows downward, hence the signs opposite to SpeedX.
            s.SpeedY += int64_t(magnet.Y) - s.Y > 0 ? -m : m;
        }
    }
    if (s.Waiting) return false;
    if (rules.Wind) {
        s.SpeedX += rules.WindX / kWindDivisor[level];
        s.SpeedY += rules.WindY / kWindDivisor[level];
    }
    if (rules.MagneticEdges) {
        // Towards the nearest side edge and the nearest top or bottom edge.
        const float e = kEdgePull[level];
        s.SpeedX += s.X - rules.FieldWidth / 2 > 0 ? e : -e;
        s.SpeedY += s.Y - rules.FieldHeight / 2 > 0 ? -e : e;
    }
    return false;
}

TSightStep StepSight(TSightState& s, const TSightRules& rules) {
    if (!s.Waiting) {
        // A speed of 1.9 moves one pixel, but the fraction stays in the speed, so small pulls add
        // up over frames.
        s.X += int32_t(s.SpeedX);  // the fraction is dropped toward zero
        s.Y -= int32_t(s.SpeedY);
    }
    if (BeyondEdges(s, rules)) return ssLeftField;
    if (ApplySightEffects(s, rules)) return ssMagnetFired;
    // Limited only after all effects are summed, so opposing pulls can cancel first.
    s.SpeedX = std::clamp(s.SpeedX, -kTopSightSpeed, kTopSightSpeed);
    s.SpeedY = std::clamp(s.SpeedY, -kTopSightSpeed, kTopSightSpeed);
    return ssFlies;
}
