#include "backends/web/frame_pacer.h"

int TFramePacer::TicksDue(double nowMs, bool active) {
    if (!active) {
        FRunning = false;  // an inactive spell is a pause, not a debt
        return 0;
    }
    if (!FRunning) {
        FRunning = true;
        FNextDue = nowMs + FInterval;
        return 0;
    }
    int ticks = 0;
    while (nowMs >= FNextDue && ticks < kMaxTicksPerFrame) {
        FNextDue += FInterval;
        ++ticks;
    }
    if (FNextDue <= nowMs) FNextDue = nowMs + FInterval;  // far behind: start afresh
    return ticks;
}
