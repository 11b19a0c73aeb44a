#pragma once
#include <cmath>
#include <cstdint>

// "Rounded": to the nearest integer, an exact half going to the even neighbour.
inline int32_t RoundHalfEven(double v) { return int32_t(std::nearbyint(v)); }
inline int32_t RoundHalfEven(float v) { return int32_t(std::nearbyintf(v)); }
