/*
 * Replays a recorded game without a display and condenses what happened into hashes and one line
 * of text, so that two runs can be compared cheaply. RunRecording steps the host until the form's
 * tick count reaches the recording's end, the program closes or nothing moves any more. The checks
 * hash the current frame and all sounds played so far, so an early difference in sound also shows
 * in later checks.
 */
#include "replay_run.h"

#include <cstdio>

#include "app/form1.h"
#include "backends/headless/headless_host.h"
#include "resources/bytes.h"
#include "resources/embedded_media.h"

namespace {

uint64_t FrameHash(const TDirectDrawSurface& frame) {
    const std::vector<TColor>& pixels = frame.Pixels();
    return RecordingHash(pixels.data(), pixels.size() * sizeof(TColor));
}

uint64_t SoundsHash(const std::vector<int>& sounds) {
    return RecordingHash(sounds.data(), sounds.size() * sizeof(int));
}

std::string Hex16(uint64_t v) {
    // Sixteen hex digits and the terminating zero.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", (unsigned long long)v);
    return text;
}

// The game's counters and, for every file it wrote, its name and a hash of what it holds now.
std::string FinalState(const TGame& g, const THeadlessHost& host) {
    char line[256];
    std::snprintf(line, sizeof line,
                  "state %d level %d points %d cartridges %d targets %d medals %d misses %d "
                  "sounds %zu messages %zu about %d",
                  int(g.State), int(g.LevelNumber), g.Points, g.Cartridges, g.TargetsHit, g.Medals,
                  g.Misses, host.SoundsPlayed.size(), host.Messages.size(), host.AboutBoxes);
    std::string text = line;
    for (const std::string& name : host.FilesChanged) {
        std::string bytes;
        ReadFileToString(name, bytes, kScenarioFileLimit);  // records and certificates are small
        std::string shown;
        // Spaces, control and non-ASCII bytes become underscores, so a name stays one word in the
        // space-separated line.
        for (unsigned char c : name) shown += c > ' ' && c < 0x7f ? char(c) : '_';
        text += " file " + shown + " " + Hex16(RecordingHash(bytes.data(), bytes.size()));
    }
    return text;
}

}  // namespace

bool RunRecording(const TRecording& recording, uint32_t every, int speed, TReplayRun& run) {
    THeadlessHost host;
    TForm1 form(host, {});
    host.MouseX = host.MouseY = -100;
    host.Attach(&form);
    LoadEmbeddedMedia(form.DXMainGraphics, form.DXWaveList);
    form.FormCreate();
    form.Replay(recording, false);
    form.SetReplaySpeed(speed);
    form.DXDrawInitialize();
    for (int step = 0; step < 1000 && form.Loading(); ++step) host.Step();
    run.Warnings = form.ReplayWarnings();
    // On this return only the warnings have been filled in.
    if (!form.Game || form.Game->State != gsMenu) return false;
    const uint32_t end = recording.EndTick;
    uint32_t nextCheck = every;
    // Only 100 failed steps in a row end the run, as a successful one resets the count.
    for (int idle = 0; form.Ticks() < end && host.Closes == 0 && idle < 100;) {
        if (!host.Step()) {
            ++idle;
            continue;
        }
        idle = 0;
        // A step may pass several ticks: going from 48 to 52 with every = 50 skips check 50 and
        // waits for 100. A zero interval would loop forever.
        while (nextCheck <= form.Ticks()) {
            // The end tick is left to the push after the loop, so it isn't noted twice when it is
            // a multiple of the interval.
            if (nextCheck == form.Ticks() && nextCheck < end)
                run.Checks.push_back(
                    {nextCheck, FrameHash(host.Frame), SoundsHash(host.SoundsPlayed)});
            nextCheck += every;
        }
    }
    run.TicksRun = form.Ticks();
    if (run.TicksRun == end)
        run.Checks.push_back({end, FrameHash(host.Frame), SoundsHash(host.SoundsPlayed)});
    run.Final = FinalState(*form.Game, host);
    // A program that closed itself early also counts as success, but without a check at the end
    // tick.
    return run.TicksRun == end || host.Closes > 0;
}
