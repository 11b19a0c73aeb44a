#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/recording.h"

// Plays a recording in the headless host, in the current folder, and notes its checks: the
// frame and the sounds at every `every`-th tick and at the end, and the final state (the game's
// counters and every file it wrote). At a speed above 1 only the ticks that are drawn are
// checked. False when the game did not reach its menu or stopped before the recording's end.
struct TReplayRun {
    std::vector<TRecordedCheck> Checks;
    std::string Final;
    std::vector<std::string> Warnings;
    uint32_t TicksRun = 0;
};
bool RunRecording(const TRecording& recording, uint32_t every, int speed, TReplayRun& run);

// The checkpoints a recording gets: every this many ticks, and its last tick.
constexpr uint32_t kCheckEvery = 50;
