/*
 * Seeding and drawing share one Mersenne Twister, so a reseed changes every later draw, including
 * those made directly through `RandomGenerator`.
 */
#include "platform/random.h"

#include <chrono>
#include <random>

std::mt19937& RandomGenerator() {
    static std::mt19937 generator(5489u);
    return generator;
}

namespace {
std::mt19937& Generator() { return RandomGenerator(); }
}  // namespace

void Randomize() {
    auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    Generator().seed(uint32_t(now ^ (now >> 32)));
}

void RandomSeed(uint32_t seed) { Generator().seed(seed); }

int32_t RandomInt(int32_t range) {
    if (range <= 0) return 0;
    // The distribution includes both ends, hence the - 1: range 6 gives 0 to 5.
    return int32_t(std::uniform_int_distribution<uint32_t>(0, uint32_t(range) - 1)(Generator()));
}
