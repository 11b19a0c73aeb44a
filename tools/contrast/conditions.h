#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The ways a background is seen: at full backdrop brightness, at the menu's lowest, at night.
struct TCondition {
    const char* Name;
    uint8_t Brightness;
    bool Night;
};
inline constexpr TCondition kConditions[] = {
    {"100 %", 100, false}, {"20 %", 20, false}, {"night", 100, true}};
inline constexpr int kConditionCount = 3;

// How one figure came out over many positions of one background.
struct TSpread {
    double Share = 0;  // of the positions at or above the target
    double Low = 0;    // the figure that 95 % of the positions reach
    double Least = 0;
};
TSpread SpreadOf(const std::vector<double>& figures, double target);

// The names of the backgrounds in back.ccg, in container order (empty when it cannot be read).
std::vector<std::string> BackgroundNames();
