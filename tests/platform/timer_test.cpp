#include "platform/timer.h"

#include <gtest/gtest.h>

namespace {

// Runs a loop that wakes once per display frame of the given rate for one simulated second
// and returns how many ticks fired. The loop also wakes when the next tick is due, as the real
// one does by waiting with a timeout.
int TicksInOneSecond(double refreshHz, bool wakesForTicks) {
    TDXTimer timer;
    int ticks = 0;
    timer.OnTimer = [&ticks] { ++ticks; };
    timer.SetEnabled(true);
    const double frame = 1000.0 / refreshHz;
    double now = 0, nextFrame = 0;
    timer.Poll(0, true);
    while (now < 1000.0) {
        nextFrame += frame;
        double due = now + double(timer.MillisecondsToNext(uint64_t(now)));
        now = wakesForTicks ? std::min(nextFrame, due) : nextFrame;
        if (now == due) nextFrame -= frame;  // woke for the tick, not for the display
        timer.Poll(uint64_t(now), true);
    }
    return ticks;
}

TEST(Timer, FortyTicksASecondWhateverTheDisplayRate) {
    for (double hz : {30.0, 60.0, 144.0}) {
        int ticks = TicksInOneSecond(hz, true);
        EXPECT_GE(ticks, 39) << hz;
        EXPECT_LE(ticks, 40) << hz;
    }
}

TEST(Timer, FiresAtMostOncePerPollAndNeverCatchesUpInABurst) {
    TDXTimer timer;
    int ticks = 0;
    timer.OnTimer = [&ticks] { ++ticks; };
    timer.SetEnabled(true);
    timer.Poll(0, true);
    EXPECT_TRUE(timer.Poll(1000, true));  // a long stall: one tick
    EXPECT_FALSE(timer.Poll(1001, true));
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(timer.MillisecondsToNext(1001), 24);
}

TEST(Timer, DoesNotTickWhileInactiveOrDisabled) {
    TDXTimer timer;
    int ticks = 0;
    timer.OnTimer = [&ticks] { ++ticks; };
    EXPECT_FALSE(timer.Poll(100, true));  // not enabled yet
    timer.SetEnabled(true);
    for (uint64_t t = 0; t < 1000; t += 5) timer.Poll(t, false);
    EXPECT_EQ(ticks, 0);
    timer.Poll(1000, true);  // focus back: the schedule starts afresh
    timer.Poll(1010, true);
    EXPECT_EQ(ticks, 0);
    timer.Poll(1025, true);
    EXPECT_EQ(ticks, 1);
}

}  // namespace
