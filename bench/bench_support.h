#pragma once
// What the benchmarks share: the cost of one frame copy, against which each figure is also
// reported, and the costliest level there is to start and draw.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "game/game.h"
#include "platform/dxdraw.h"

// One frame copy, measured once per run.
inline double FrameCopySeconds() {
    static const double seconds = [] {
        TDirectDrawSurface target(kFieldWidth, kFieldHeight), frame(target);
        frame.Fill(RGB(10, 20, 30));
        const int rounds = 2000;
        for (int i = 0; i < rounds; ++i) target.Draw(0, 0, frame, false);  // warm the caches
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < rounds; ++i) {
            target.Draw(0, 0, frame, false);
            benchmark::DoNotOptimize(target.Pixels().data());
        }
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
               rounds;
    }();
    return seconds;
}

// Reports, when it goes out of scope, the time per iteration of the benchmark loop as a number
// of frame copies ("frame_copies").
class TFrameCopies {
public:
    explicit TFrameCopies(benchmark::State& state)
        : FState(state), FStart(std::chrono::steady_clock::now()) {}
    ~TFrameCopies() {
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - FStart).count();
        if (FState.iterations() > 0)
            FState.counters["frame_copies"] =
                seconds / double(FState.iterations()) / FrameCopySeconds();
    }

private:
    benchmark::State& FState;
    std::chrono::steady_clock::time_point FStart;
};

// The measure itself, a benchmark of its own in every program that reports frame copies:
// BENCHMARK(BM_CopyFrame)->Unit(benchmark::kMicrosecond);
inline void BM_CopyFrame(benchmark::State& state) {
    TDXDraw draw;
    TDirectDrawSurface frame(kFieldWidth, kFieldHeight);
    frame.Fill(RGB(10, 20, 30));
    TFrameCopies copies(state);
    for (auto _ : state) {
        draw.Surface.Draw(0, 0, frame, false);
        benchmark::DoNotOptimize(draw.Surface.Pixels().data());
    }
}

inline int LargestBackground(const TGame& g) {
    int best = 0;
    for (int i = 1; i < g.Backgrounds.Count(); ++i)
        if (g.Backgrounds.GetSurface(i).Width() * g.Backgrounds.GetSurface(i).Height() >
            g.Backgrounds.GetSurface(best).Width() * g.Backgrounds.GetSurface(best).Height())
            best = i;
    return best;
}

// Ten visible targets of the costliest kinds, ten magnets, night, every effect and bonus icon,
// the cross shot and a blurring background.
inline std::string WorstLevelText(const TGame& g) {
    std::string t =
        "NAME=Worst\rISNIGHT=1\rISWIND=1\rWINDX=3\rWINDY=-2\rISMIRROR=1\rISTIME=1\r"
        "ISMAGNET=1\rBACKGROUNDTYPE=4\rBACKGROUNDINDEX=" +
        std::to_string(LargestBackground(g)) + "\r";
    for (int n = 1; n <= 10; ++n) {
        const std::string k = "T" + std::to_string(n) + "_";
        t += k + "VISIBLE=1\r" + k + "NEEDHIT=1\r" + k + "X=" + std::to_string(60 + 65 * n) + "\r" +
             k + "Y=" + std::to_string(150 + 20 * n) + "\r" + k + "TYPE=" + (n % 2 ? "4" : "2") +
             "\r" + k + "PICTUREINDEX=" + std::to_string(n) + "\r";
        const std::string m = "M" + std::to_string(n) + "_";
        t += m + "VISIBLE=1\r" + m + "X=" + std::to_string(60 + 65 * n) + "\r" + m + "Y=80\r";
    }
    return t;
}
