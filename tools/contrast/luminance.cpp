/*
 * Colour arithmetic for judging contrast: channels become linear light through a table built on
 * first use, and their weighted sum is the luminance that the ratio and the split work on.
 */
#include "luminance.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Linear light of each 8-bit sRGB channel value.
const std::array<double, 256>& LinearTable() {
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int i = 0; i < 256; ++i) {
            const double v = i / 255.0;
            t[size_t(i)] = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        }
        return t;
    }();
    return table;
}

double Linear(uint8_t channel) { return LinearTable()[channel]; }

}  // namespace

double RelativeLuminance(TColor c) {
    return 0.2126 * Linear(RedOf(c)) + 0.7152 * Linear(GreenOf(c)) + 0.0722 * Linear(BlueOf(c));
}

double ContrastRatio(double a, double b) {
    if (a < b) std::swap(a, b);
    return (a + 0.05) / (b + 0.05);
}

double ToneSplit(double darker, double lighter) {
    // The geometric mean of the offset luminances: for 0 and 1 it gives about 0.179, with a
    // contrast of about 4.58 to either side.
    return std::sqrt((darker + 0.05) * (lighter + 0.05)) - 0.05;
}

double Quantile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // A fractional index: share 0.5 of 10, 20, 30, 40 is 1.5, which interpolates to 25.
    const double at = std::clamp(share, 0.0, 1.0) * double(values.size() - 1);
    const size_t below = size_t(std::floor(at));
    const size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (at - double(below));
}
