#include "common/random.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// The numbers every build must draw from the default seed, range by range in this order: the
// browser build's standard library maps generator output differently from the desktop's, so the
// mapping is the game's own and pinned here.
struct TDrawCase {
    int32_t Range;
    std::array<int32_t, 6> Values;
};

constexpr TDrawCase kDraws[] = {
    {1, {0, 0, 0, 0, 0, 0}},
    {2, {1, 0, 1, 0, 0, 1}},
    {13, {3, 2, 7, 12, 12, 12}},
    {750, {723, 725, 118, 544, 727, 735}},
    {1000, {957, 109, 485, 798, 800, 297}},
    {2147483647, {304698605, 10272454, 905725464, 241515708, 1966527062, 1373881346}},
};

TEST(RandomInt, DrawsTheSameNumbersInEveryBuild) {
    RandomSeed(5489u);
    for (const TDrawCase& c : kDraws)
        for (int32_t expected : c.Values) EXPECT_EQ(RandomInt(c.Range), expected) << c.Range;
}

TEST(RandomInt, EmptyRangeGivesZeroWithoutDrawing) {
    RandomSeed(7u);
    const uint32_t first = RandomGenerator()();
    RandomSeed(7u);
    EXPECT_EQ(RandomInt(0), 0);
    EXPECT_EQ(RandomInt(-5), 0);
    EXPECT_EQ(RandomGenerator()(), first);
}

}  // namespace
