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

// Sliding-window sums along one axis: out[i] = sum of in[i-r .. i+r] clipped to [0, n).
void WindowSums(const uint32_t* in, size_t stride, int n, int r, uint32_t* out) {
    uint32_t sum = 0;
    for (int i = 0; i <= std::min(r, n - 1); ++i) sum += in[size_t(i) * stride];
    for (int i = 0; i < n; ++i) {
        out[i] = sum;
        int add = i + r + 1;
        int drop = i - r;
        if (add < n) sum += in[size_t(add) * stride];
        if (drop >= 0) sum -= in[size_t(drop) * stride];
    }
}

}  // namespace

void TDIB::BoxBlur(int radius) {
    if (radius <= 0 || Empty()) return;
    const int w = FWidth, h = FHeight;
    std::vector<uint32_t> channel(size_t(w) * h), rows(size_t(w) * h), sums(std::max(w, h));
    std::vector<uint32_t> result(size_t(w) * h, 0);
    for (int shift : {16, 8, 0}) {
        for (size_t i = 0; i < channel.size(); ++i) channel[i] = (FPixels[i] >> shift) & 0xFF;
        for (int y = 0; y < h; ++y) {
            WindowSums(&channel[size_t(y) * w], 1, w, radius, sums.data());
            std::copy(sums.begin(), sums.begin() + w, rows.begin() + size_t(y) * w);
        }
        for (int x = 0; x < w; ++x) {
            WindowSums(&rows[x], w, h, radius, sums.data());
            for (int y = 0; y < h; ++y) {
                int cx = std::min(x + radius, w - 1) - std::max(x - radius, 0) + 1;
                int cy = std::min(y + radius, h - 1) - std::max(y - radius, 0) + 1;
                result[size_t(y) * w + x] |= (sums[y] / uint32_t(cx * cy)) << shift;
            }
        }
    }
    FPixels.swap(result);
}
