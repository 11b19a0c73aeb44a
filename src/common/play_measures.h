#pragma once

// Measures of play, in pixels, that every layer shares.

// The playing field: the window's one drawing surface, x to the right and y downward.
constexpr int kFieldWidth = 750;
constexpr int kFieldHeight = 519;

// Discs and magnets come in three sizes: 0 large, 1 medium, 2 small.
constexpr int kDiscSizes = 3;
constexpr int kLargeDisc = 0, kSmallDisc = 2;
// A disc's radius; a shot this near its centre or nearer hits it.
constexpr int kDiscRadius[kDiscSizes] = {19, 13, 7};
// A magnet's side; it pulls the sight within this distance of its centre.
constexpr int kMagnetSide[kDiscSizes] = {100, 76, 50};

// At night only a circle of this radius around the sight is seen.
constexpr int kNightRadius = 120;
constexpr int kMagnetFrameCount = 32;  // a magnet spins through this many frames
