#include "backends/web/frame_pacer.h"

#include <gtest/gtest.h>

#include "support/case_print.h"

namespace {

// Runs the pacer over `seconds` of animation frames at `hertz` and counts the ticks.
int TicksOver(TFramePacer& pacer, double hertz, double seconds, double start = 0) {
    int ticks = 0;
    const int frames = int(hertz * seconds);
    for (int i = 0; i <= frames; ++i) ticks += pacer.TicksDue(start + i * 1000.0 / hertz, true);
    return ticks;
}

struct TRateCase {
    double Hertz;
};

void PrintTo(const TRateCase& c, std::ostream* out) { *out << c.Hertz << " Hz"; }

class FramePacerRates : public testing::TestWithParam<TRateCase> {};

TEST_P(FramePacerRates, HoldsFortyTicksASecond) {
    TFramePacer pacer;
    const int ticks = TicksOver(pacer, GetParam().Hertz, 10.0);
    EXPECT_GE(ticks, 399);
    EXPECT_LE(ticks, 400);
}

INSTANTIATE_TEST_SUITE_P(Displays, FramePacerRates,
                         testing::Values(TRateCase{24}, TRateCase{30}, TRateCase{50},
                                         TRateCase{59.94}, TRateCase{60}, TRateCase{75},
                                         TRateCase{120}, TRateCase{144}, TRateCase{240}));

TEST(FramePacer, FirstTickComesOneIntervalAfterStart) {
    TFramePacer pacer;
    EXPECT_EQ(pacer.TicksDue(1000, true), 0);
    EXPECT_EQ(pacer.TicksDue(1024, true), 0);
    EXPECT_EQ(pacer.TicksDue(1025, true), 1);
}

TEST(FramePacer, InactiveTimeIsAPauseNotADebt) {
    TFramePacer pacer;
    TicksOver(pacer, 60, 1.0);
    for (int i = 0; i < 600; ++i) EXPECT_EQ(pacer.TicksDue(1000 + i * 16.7, false), 0);
    // Back after ten seconds: the schedule starts afresh, with no burst of missed ticks.
    EXPECT_EQ(pacer.TicksDue(11000, true), 0);
    EXPECT_EQ(pacer.TicksDue(11016, true), 0);
    EXPECT_EQ(pacer.TicksDue(11025, true), 1);
}

TEST(FramePacer, StalledFrameRunsAtMostTwoTicks) {
    TFramePacer pacer;
    TicksOver(pacer, 60, 1.0);
    EXPECT_EQ(pacer.TicksDue(3000, true), TFramePacer::kMaxTicksPerFrame);
    // The schedule restarted from the late frame instead of replaying the stall.
    EXPECT_EQ(pacer.TicksDue(3016, true), 0);
    EXPECT_EQ(pacer.TicksDue(3025, true), 1);
}

}  // namespace
