#pragma once

// Turns the browser's animation frames into the game's 25 ms ticks. The schedule is the desktop
// timer's: one tick per interval, 40 a second, only while the page is active, and time spent
// inactive or stalled is a pause, never a debt paid back in a burst. Displays refresh at 30, 60
// or 144 Hz, so a frame runs no tick, one, or (below 40 Hz) two.
class TFramePacer {
public:
    static constexpr int kMaxTicksPerFrame = 2;

    explicit TFramePacer(double intervalMs = 25.0) : FInterval(intervalMs) {}

    // The number of ticks to run in the frame drawn at nowMs (milliseconds, steadily rising).
    int TicksDue(double nowMs, bool active);

private:
    double FInterval;
    bool FRunning = false;
    double FNextDue = 0;
};
