#include "common/random.h"

#include <chrono>
#include <random>

std::mt19937& RandomGenerator() {
    static std::mt19937 generator(5489u);
    return generator;
}

namespace {
std::mt19937& Generator() { return RandomGenerator(); }
}  // namespace

namespace {
uint32_t& Seed() {
    static uint32_t seed = 5489u;
    return seed;
}
}  // namespace

void Randomize() {
    auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    RandomSeed(uint32_t(now ^ (now >> 32)));
}

void RandomSeed(uint32_t seed) {
    Seed() = seed;
    Generator().seed(seed);
}

uint32_t LastRandomSeed() { return Seed(); }

// Lemire's multiply-and-reject mapping, written out because the standard libraries differ in
// how their uniform distributions use the generator: every build draws the same numbers from
// the same seed (and the desktop's libstdc++ draws exactly these).
int32_t RandomInt(int32_t range) {
    if (range <= 0) return 0;
    const uint32_t n = uint32_t(range);
    uint64_t product = uint64_t(Generator()()) * n;
    uint32_t low = uint32_t(product);
    if (low < n) {
        const uint32_t threshold = uint32_t(0u - n) % n;
        while (low < threshold) {
            product = uint64_t(Generator()()) * n;
            low = uint32_t(product);
        }
    }
    return int32_t(product >> 32);
}
