#pragma once

// The three sizes of drawn targets and magnets: disc radius, magnet frame side and half-side.
constexpr int kDiscRadius[3] = {19, 13, 7};
constexpr int kMagnetSide[3] = {100, 76, 50};
constexpr int kMagnetHalf[3] = {50, 38, 25};
constexpr int kMagnetFrameCount = 32;
