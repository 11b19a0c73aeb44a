/*
 * Decides on each `Poll` whether a tick is due. The first active call only sets the due time, one
 * Interval ahead; later calls fire once it is reached.
 */
#include "platform/timer.h"

void TDXTimer::SetEnabled(bool on) {
    FEnabled = on;
    FScheduled = false;
}

bool TDXTimer::Poll(uint64_t nowMs, bool active) {
    if (!FEnabled || !active) {
        FScheduled = false;  // an inactive spell is a pause, not a debt
        return false;
    }
    if (!FScheduled) {
        FScheduled = true;
        FNextDue = nowMs + uint64_t(Interval);
        return false;
    }
    if (nowMs < FNextDue) return false;
    // Counts from the due time, not from now, so small delays do not add up: due at 25 and polled
    // at 28, the next is 50.
    FNextDue += uint64_t(Interval);
    if (FNextDue <= nowMs) FNextDue = nowMs + uint64_t(Interval);  // far behind: start afresh
    // The schedule is already updated here, so a handler that calls `SetEnabled` has the last
    // word.
    if (OnTimer) OnTimer();
    return true;
}

int64_t TDXTimer::MillisecondsToNext(uint64_t nowMs) const {
    if (!FEnabled) return -1;
    if (!FScheduled) return Interval;
    return nowMs >= FNextDue ? 0 : int64_t(FNextDue - nowMs);
}
