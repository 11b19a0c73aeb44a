#include "platform/dib.h"

#include <algorithm>

void TDIB::SetSize(int width, int height, int bitCount) {
    FWidth = std::max(width, 0);
    FHeight = std::max(height, 0);
    FBitCount = bitCount;
    FPixels.assign(size_t(FWidth) * FHeight, 0);
}

void TDIB::Fill(TColor c) { std::fill(FPixels.begin(), FPixels.end(), c & 0xFFFFFF); }

namespace {

// floor(n / d) for the sums of a blur (n < 2^24, d <= 2^16) as a multiply and a shift.
struct TDivider {
    uint64_t Multiplier;
    explicit TDivider(uint32_t d) : Multiplier(((uint64_t(1) << 40) + d - 1) / d) {}
    uint32_t operator()(uint32_t n) const { return uint32_t((n * Multiplier) >> 40); }
};

// Sliding-window sums of the three channels along one row: out[x] = sum over [x-r, x+r].
void RowSums(const TColor* in, int w, int r, uint32_t* out) {
    uint32_t sr = 0, sg = 0, sb = 0;
    auto add = [&](TColor c, int sign) {
        sr += uint32_t(sign * int(RedOf(c)));
        sg += uint32_t(sign * int(GreenOf(c)));
        sb += uint32_t(sign * int(BlueOf(c)));
    };
    for (int i = 0; i <= std::min(r, w - 1); ++i) add(in[i], 1);
    for (int x = 0; x < w; ++x) {
        out[3 * x] = sr;
        out[3 * x + 1] = sg;
        out[3 * x + 2] = sb;
        if (x + r + 1 < w) add(in[x + r + 1], 1);
        if (x - r >= 0) add(in[x - r], -1);
    }
}

}  // namespace

void TDIB::BoxBlur(int radius) {
    if (radius <= 0 || Empty()) return;
    const int w = FWidth, h = FHeight, r = radius;
    // Horizontal sums of every row, then a running vertical window over them.
    std::vector<uint32_t> rows(size_t(w) * h * 3), column(size_t(w) * 3, 0);
    for (int y = 0; y < h; ++y) RowSums(Row(y), w, r, &rows[size_t(y) * w * 3]);
    std::vector<int> countX(w);
    for (int x = 0; x < w; ++x) countX[x] = std::min(x + r, w - 1) - std::max(x - r, 0) + 1;
    auto addRow = [&](int y, int sign) {
        const uint32_t* src = &rows[size_t(y) * w * 3];
        for (int i = 0; i < w * 3; ++i) column[i] += uint32_t(sign) * src[i];
    };
    for (int y = 0; y <= std::min(r, h - 1); ++y) addRow(y, 1);
    // One divider per possible window size, made once.
    const int side = 2 * r + 1;
    std::vector<TDivider> dividers;
    for (int n = 0; n <= side * side; ++n) dividers.emplace_back(uint32_t(std::max(n, 1)));
    for (int y = 0; y < h; ++y) {
        const int countY = std::min(y + r, h - 1) - std::max(y - r, 0) + 1;
        TColor* out = Row(y);
        for (int x = 0; x < w; ++x) {
            const TDivider& d = dividers[countX[x] * countY];
            out[x] = RGB(uint8_t(d(column[3 * x])), uint8_t(d(column[3 * x + 1])),
                         uint8_t(d(column[3 * x + 2])));
        }
        if (y + r + 1 < h) addRow(y + r + 1, 1);
        if (y - r >= 0) addRow(y - r, -1);
    }
}
