#include "resources/window_icon.h"

#include <algorithm>
#include <cmath>

namespace {

struct TRgb {
    double R, G, B;
};

constexpr TRgb kRed{220, 36, 32}, kWhite{245, 240, 230}, kRim{40, 16, 16};
constexpr TRgb kSightLine{210, 242, 255}, kSightRim{14, 18, 30};

TRgb Mix(TRgb a, TRgb b, double t) {
    return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t};
}

// How far (u, v) lies from the sight's lines, in units of the icon's side: the ring, the four
// ticks and the dot in the middle.
double SightDistance(double u, double v) {
    const double sx = u - 0.64, sy = v - 0.38;
    const double s = std::hypot(sx, sy);
    double d = std::abs(s - 0.19);
    auto tick = [](double along, double across) {
        const double a = std::abs(along);
        const double outside = a < 0.08 ? 0.08 - a : a > 0.27 ? a - 0.27 : 0;
        return std::hypot(outside, across);
    };
    d = std::min({d, tick(sx, sy), tick(sy, sx), s - 0.004});
    return d;
}

// The picture at point (u, v) of the unit square, v downward.
TRgb IconAt(double u, double v) {
    TRgb c = Mix(TRgb{24, 36, 72}, TRgb{8, 12, 30}, v);  // night sky
    // The target: red and white rings with a dark rim.
    const double d = std::hypot(u - 0.42, v - 0.58);
    if (d < 0.36) c = kRim;
    if (d < 0.34) c = int(d / 0.068) % 2 == 0 ? kRed : kWhite;
    // The sight: a pale line between dark rims.
    const double s = SightDistance(u, v);
    if (s < 0.036) c = kSightRim;
    if (s < 0.02) c = kSightLine;
    return c;
}

// Whether (u, v) of the unit square lies in the rounded square of the sky (the SVG icon's
// corner radius, 28 of 256).
bool InRoundedSquare(double u, double v) {
    constexpr double r = 28.0 / 256;
    const double du = u < r ? r - u : u > 1 - r ? u - (1 - r) : 0;
    const double dv = v < r ? r - v : v > 1 - r ? v - (1 - r) : 0;
    return du * du + dv * dv <= r * r;
}

}  // namespace

TDirectDrawSurface DrawWindowIcon(int size) {
    // Each pixel averages a 4 x 4 grid of samples, for smooth edges.
    TDirectDrawSurface icon(size, size);
    constexpr int kSamples = 4;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            TRgb sum{0, 0, 0};
            for (int j = 0; j < kSamples; ++j)
                for (int i = 0; i < kSamples; ++i) {
                    const TRgb c = IconAt((x + (i + 0.5) / kSamples) / size,
                                          (y + (j + 0.5) / kSamples) / size);
                    sum = {sum.R + c.R, sum.G + c.G, sum.B + c.B};
                }
            auto channel = [](double v) {
                return uint8_t(std::clamp(v / (kSamples * kSamples), 0.0, 255.0) + 0.5);
            };
            icon.SetPixel(x, y, RGB(channel(sum.R), channel(sum.G), channel(sum.B)));
        }
    return icon;
}

std::vector<uint8_t> WindowIconCoverage(int size) {
    std::vector<uint8_t> coverage(size_t(std::max(size, 0)) * size_t(std::max(size, 0)));
    constexpr int kSamples = 4;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            int inside = 0;
            for (int j = 0; j < kSamples; ++j)
                for (int i = 0; i < kSamples; ++i)
                    inside += InRoundedSquare((x + (i + 0.5) / kSamples) / size,
                                              (y + (j + 0.5) / kSamples) / size);
            coverage[size_t(y) * size + x] = uint8_t((inside * 255 + 8) / (kSamples * kSamples));
        }
    return coverage;
}
