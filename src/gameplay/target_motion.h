#pragma once
#include <cstdint>

#include "game/game.h"

// One frame of a target's disc animation and, unless time stands still, of its motion along
// its path. A player looking ahead steps copies of the targets with the same rules.
void StepTarget(TTargetRec& t, bool timeStop);
// The first of the ten targets (1..10) that counts at a point, with its centre flag.
THitResult HitTestTargets(const TTargetRec (&targets)[kTargetCount + 1], bool bigTargets, int32_t x,
                          int32_t y);
