#pragma once
#include <string>
#include <vector>

#include "conditions.h"
#include "scene.h"

// The sight over every shipped background: at each position of a grid over the field where the
// sight can fly, how well its outline stands out from the background under it.
inline constexpr double kSightTarget = 3.0;  // contrast ratio
inline constexpr double kSightShare = 0.95;  // of the positions, on every background

struct TSightRow {
    std::string Background;
    TSpread Figures[2][kConditionCount];  // [0] the sight, [1] the sight over a target
};

std::vector<TSightRow> MeasureSights(TScene& scene);
