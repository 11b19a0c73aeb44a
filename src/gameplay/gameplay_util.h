#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

#include "game/game.h"
#include "platform/dxdraw.h"

// Small rules shared by the targets, the sight, the effects and the display.

inline int FieldWidth(const TGame& g) { return g.Draw ? g.Draw->SurfaceWidth() : kFieldWidth; }
inline int FieldHeight(const TGame& g) { return g.Draw ? g.Draw->SurfaceHeight() : kFieldHeight; }

// A disc or magnet size 0..2; any other value counts as the large size 0.
inline int SizeIndex(uint8_t size) { return size <= 2 ? size : 0; }

// The size a target is drawn and hit-tested with: large while the big-targets bonus runs.
inline int TargetSizeIndex(const TGame& g, const TTargetRec& t) {
    return g.BonusTimers[bnBigTargets] > 0 ? 0 : SizeIndex(t.Size);
}

// Remainder that is never negative, for bringing a phase into its cycle before a frame is
// picked; a modulus of 0 or less gives 0.
inline int32_t WrapIndex(int64_t value, int32_t modulus) {
    if (modulus <= 0) return 0;
    const int64_t r = value % modulus;
    return int32_t(r < 0 ? r + modulus : r);
}

// A 64-bit sum brought into the 32-bit range, for placements that a level's numbers may push
// past it.
inline int32_t ClampToInt(int64_t v) {
    constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    return int32_t(v < kMin ? kMin : v > kMax ? kMax : v);
}

// A real coordinate as a whole pixel, rounded halves to even and kept within the 32-bit range
// (a non-finite value gives 0).
inline int32_t RoundToCoordinate(float v) {
    if (!std::isfinite(v)) return 0;
    constexpr float kLimit = 2147483520.0f;  // the largest float below 2^31
    if (v > kLimit) v = kLimit;
    if (v < -kLimit) v = -kLimit;
    return int32_t(std::nearbyintf(v));
}

// Whether a picture placed about (x, y) can reach the field; points far beyond it (a level text
// may give any coordinates) are not drawn, so placement sums stay in range.
inline bool NearTheField(int32_t x, int32_t y) {
    constexpr int32_t kReach = 1 << 20;
    return x > -kReach && x < kReach && y > -kReach && y < kReach;
}

// Euclidean distance of two points in single precision, as the hit and magnet tests use it.
inline float PointDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    const double dx = double(x1) - x2, dy = double(y1) - y2;
    return std::sqrt(float(dx * dx + dy * dy));
}
