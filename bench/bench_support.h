#pragma once
// What the benchmarks share: the cost of one frame copy, against which each figure is also
// reported, and the costliest level there is to start and draw.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "backends/headless/headless_host.h"
#include "common/random.h"
#include "common/text_table.h"
#include "game/game.h"
#include "platform/dxdraw.h"
#include "platform/image_list.h"
#include "platform/wave_list.h"
#include "resources/embedded_media.h"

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

// The game with the shipped pictures, built once from the game folder (ZOP_GAME_DIR) and read
// through a headless host's files, the menu laid out.
struct TShippedGame {
    TShippedGame() {
        if (const char* dir = std::getenv("ZOP_GAME_DIR")) std::filesystem::current_path(dir);
        SetupTextTable();
        RandomSeed(3);
        LoadEmbeddedMedia(Images, Sounds);
        Draw.Initialize();
        Game.SetDraw(&Draw);
        Game.Images = &Images;
        Game.Sounds = &Sounds;
        Game.Host = &Host;
        Host.KeepFrames = false;
        Host.KeepSounds = false;
        Game.BuildGraphics();
        Ok = Game.LoadError == 0;
        Game.BuildMenu();
    }
    THeadlessHost Host;
    TDXDraw Draw;
    TDXImageList Images;
    TDXWaveList Sounds;
    TGame Game;
    bool Ok = false;
};
