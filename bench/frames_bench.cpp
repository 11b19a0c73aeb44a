// The costliest frames of every screen, the costliest level start and the graphics start-up on
// the shipped data, each beside the cost of copying one 750 x 519 frame. Run it in the game
// folder (or with ZOP_GAME_DIR naming it); the counter "frame_copies" is each result divided
// by the copy measured in the same run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench_support.h"
#include "common/random.h"
#include "common/text_table.h"
#include "game/game.h"
#include "graphics/graphics_build.h"
#include "platform/dxdraw.h"
#include "platform/image_list.h"
#include "platform/wave_list.h"
#include "resources/embedded_media.h"

namespace {

TShippedGame& Shipped() {
    static TShippedGame* game = new TShippedGame();
    return *game;
}

void StartWorstLevel(TGame& g) {
    g.Levels = {WorstLevelText(g)};
    g.Difficulty = dfNormal;
    g.Cartridges = 5;
    g.StartLevel(1);
    for (int i = 1; i <= 7; ++i) g.BonusTimers[i] = 400;
    g.BonusTimers[bnLight] = 0;     // night stays dark
    g.BonusTimers[bnTimeStop] = 0;  // targets move
    g.MedalsForCartridge = 6;
}

BENCHMARK(BM_CopyFrame)->Unit(benchmark::kMicrosecond);

void BM_WorstPlayingFrame(benchmark::State& state) {
    TShippedGame& s = Shipped();
    if (!s.Ok) return state.SkipWithError("no shipped data in this folder");
    StartWorstLevel(s.Game);
    int frame = 0;
    TFrameCopies copies(state);
    for (auto _ : state) {
        // Half the targets explode, turning and fading, the rest dissolve and fade.
        for (int n = 1; n <= 10; ++n) {
            TTargetRec& t = s.Game.Level.Targets[n];
            t.Visible = 1;
            if (n % 3 == 0) t.Type = ttExploding, t.Phase1 = frame % 9;
        }
        s.Game.LevelNameFrame = 50;
        s.Game.State = gsPlaying;
        s.Game.Frame();
        ++frame;
    }
}
BENCHMARK(BM_WorstPlayingFrame)->Unit(benchmark::kMicrosecond);

void BM_LevelClearedFrame(benchmark::State& state) {
    TShippedGame& s = Shipped();
    if (!s.Ok) return state.SkipWithError("no shipped data in this folder");
    StartWorstLevel(s.Game);
    TFrameCopies copies(state);
    for (auto _ : state) {
        s.Game.State = gsLevelCleared;
        s.Game.TransitionFrame = 8;
        for (auto& column : s.Game.CoverGrid)
            for (auto& square : column) square = 0;
        s.Game.Frame();
    }
}
BENCHMARK(BM_LevelClearedFrame)->Unit(benchmark::kMicrosecond);

void BM_MenuFrame(benchmark::State& state) {
    TShippedGame& s = Shipped();
    if (!s.Ok) return state.SkipWithError("no shipped data in this folder");
    s.Game.State = gsMenu;
    s.Game.SetMousePos(400, 330);
    TFrameCopies copies(state);
    for (auto _ : state) s.Game.Frame();
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMicrosecond);

// The victory screen: the scrolling columns and its shimmering title.
void BM_VictoryFrame(benchmark::State& state) {
    TShippedGame& s = Shipped();
    if (!s.Ok) return state.SkipWithError("no shipped data in this folder");
    s.Game.State = gsVictory;
    TFrameCopies copies(state);
    for (auto _ : state) s.Game.Frame();
}
BENCHMARK(BM_VictoryFrame)->Unit(benchmark::kMicrosecond);

void BM_ShimmerTitles(benchmark::State& state) {
    TShippedGame& s = Shipped();
    if (!s.Ok) return state.SkipWithError("no shipped data in this folder");
    TTextRec titles[3] = {MakeText(Text(txVictoryTitle), tsShimmer, 200, 200),
                          MakeText(Text(txGameOverTitle), tsShimmer, 200, 260),
                          MakeText(Text(txRecordsTitle), tsShimmer, 200, 320)};
    int phase = 0;
    TFrameCopies copies(state);
    for (auto _ : state) {
        for (TTextRec& t : titles) {
            t.Color1 = clRed;
            t.Color2 = clWhite;
            t.Phase = phase;
            s.Game.DrawFontText(t);
        }
        phase = (phase + 7) % 300;
    }
}
BENCHMARK(BM_ShimmerTitles)->Unit(benchmark::kMicrosecond);

void BM_StartCostliestLevel(benchmark::State& state) {
    TShippedGame& s = Shipped();
    if (!s.Ok) return state.SkipWithError("no shipped data in this folder");
    s.Game.Levels = {WorstLevelText(s.Game)};
    TFrameCopies copies(state);
    for (auto _ : state) s.Game.StartLevel(1);
}
BENCHMARK(BM_StartCostliestLevel)->Unit(benchmark::kMillisecond);

void BM_BuildGraphicsShipped(benchmark::State& state) {
    TShippedGame& s = Shipped();
    if (!s.Ok) return state.SkipWithError("no shipped data in this folder");
    TFrameCopies copies(state);
    for (auto _ : state) s.Game.BuildGraphics();
}
BENCHMARK(BM_BuildGraphicsShipped)->Unit(benchmark::kMillisecond);

// The graphics build a step at a time, as a host without threads runs it once a tick: the
// longest step is what one loading tick costs there ("longest_step_copies": the mean over the
// runs of each run's longest step, in frame copies).
void BM_GraphicsBuildLongestStep(benchmark::State& state) {
    TShippedGame& s = Shipped();
    if (!s.Ok) return state.SkipWithError("no shipped data in this folder");
    double longestSum = 0;
    int steps = 0;
    TFrameCopies copies(state);
    for (auto _ : state) {
        TGraphicsBuild build(s.Game);
        double longest = 0;
        steps = 0;
        for (bool more = true; more; ++steps) {
            const auto start = std::chrono::steady_clock::now();
            more = build.Step();
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            longest = std::max(longest, took.count());
        }
        longestSum += longest;
    }
    state.counters["steps"] = steps;
    if (state.iterations() > 0)
        state.counters["longest_step_copies"] =
            longestSum / double(state.iterations()) / FrameCopySeconds();
}
BENCHMARK(BM_GraphicsBuildLongestStep)->Unit(benchmark::kMillisecond);

}  // namespace
