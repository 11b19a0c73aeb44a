// Draws the desktop icon of Zop, a shooting target under the sight, as PNG files.
// Usage: zop_make_icon SIZE OUT.png [SIZE OUT.png ...]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/png_writer.h"
#include "platform/surface.h"

namespace {

struct TRgb {
    double R, G, B;
};

constexpr TRgb kRed{220, 36, 32}, kWhite{245, 240, 230}, kRim{40, 16, 16};
constexpr TRgb kSight{70, 180, 255};

TRgb Mix(TRgb a, TRgb b, double t) {
    return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t};
}

// The picture at point (u, v) of the unit square, v downward.
TRgb IconAt(double u, double v) {
    TRgb c = Mix(TRgb{24, 36, 72}, TRgb{8, 12, 30}, v);  // night sky
    // The target: red and white rings with a dark rim.
    double d = std::hypot(u - 0.42, v - 0.58);
    if (d < 0.36) c = kRim;
    if (d < 0.34) {
        int ring = int(d / 0.068);
        c = ring % 2 == 0 ? kRed : kWhite;
    }
    // The sight: a ring with four ticks and a dot in the middle.
    double sx = u - 0.64, sy = v - 0.38;
    double s = std::hypot(sx, sy);
    bool ring = std::abs(s - 0.19) < 0.022;
    bool tickX = std::abs(sy) < 0.018 && std::abs(sx) > 0.08 && std::abs(sx) < 0.27;
    bool tickY = std::abs(sx) < 0.018 && std::abs(sy) > 0.08 && std::abs(sy) < 0.27;
    if (ring || tickX || tickY || s < 0.025) c = kSight;
    return c;
}

// Each pixel averages a 4 x 4 grid of samples, for smooth edges.
TDirectDrawSurface DrawIcon(int size) {
    TDirectDrawSurface icon(size, size);
    constexpr int kSamples = 4;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            TRgb sum{0, 0, 0};
            for (int j = 0; j < kSamples; ++j)
                for (int i = 0; i < kSamples; ++i) {
                    TRgb c = IconAt((x + (i + 0.5) / kSamples) / size,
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

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc % 2 == 0) {
        std::fprintf(stderr, "usage: %s SIZE OUT.png [SIZE OUT.png ...]\n", argv[0]);
        return 2;
    }
    for (int k = 1; k + 1 < argc; k += 2) {
        int size = std::atoi(argv[k]);
        if (size < 16 || size > 1024 || !WritePng(argv[k + 1], DrawIcon(size))) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[k + 1]);
            return 1;
        }
    }
    return 0;
}
