#pragma once
#include <cstdint>
#include <functional>

// The frame timer. The loop calls Poll with the current time in milliseconds; the timer fires
// at most once per call, only while enabled and while the window is active, and keeps a steady
// schedule of one tick per Interval without ever running a burst of ticks to catch up.
class TDXTimer {
public:
    int Interval = 25;
    std::function<void()> OnTimer;

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool on);

    // Fires OnTimer if a tick is due; true if it fired.
    bool Poll(uint64_t nowMs, bool active);
    // Milliseconds from now until the next tick is due (0 if due now); -1 while idle.
    int64_t MillisecondsToNext(uint64_t nowMs) const;

private:
    bool FEnabled = false;
    bool FScheduled = false;
    uint64_t FNextDue = 0;
};
