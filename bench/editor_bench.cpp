// The level editor's switches on the shipped data, each to its first frame drawn: the editor
// opening on a shipped level, the Play key to the first frame of play, and the end of the play
// back to the editor's first frame; beside them the parts of the level start the Play key
// runs. Run it in the game folder (or with ZOP_GAME_DIR naming it); the counter
// "frame_copies" is each result divided by a frame copy measured in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "backends/headless/headless_host.h"
#include "bench_support.h"
#include "common/random.h"
#include "common/text_table.h"
#include "game/game.h"
#include "platform/dxdraw.h"
#include "platform/image_list.h"
#include "platform/keys.h"
#include "platform/wave_list.h"
#include "resources/embedded_media.h"
#include "scenario/level_parse.h"
#include "scenario/scenario_file.h"
#include "scenario/text_file.h"
#include "screens/editor_play.h"
#include "screens/editor_session.h"

namespace {

// The shipped game on the menu of main.lev.
struct TShippedEditorGame : TShippedGame {
    TShippedEditorGame() {
        Game.SetScenario("main.lev");
        Game.BuildMenu();
        Game.State = gsMenu;
    }
};

TShippedEditorGame& Shipped() {
    static TShippedEditorGame* game = new TShippedEditorGame();
    return *game;
}

// The level the Play key plays: 0 the first level of main.lev, 1 the costliest level there is
// to start (ten dissolving and fading targets over a blurring background).
std::string PlayedLevelText(const TGame& g, int which) {
    if (which == 1) return WorstLevelText(g);
    std::vector<std::string> levels;
    if (!g.Files() || !ReadScenarioLevels(*g.Files(), "main.lev", levels) || levels.empty())
        return "";
    return levels[0];
}

// The editor open on that level, as its level page holds it.
bool OpenEditorOn(TGame& g, int which) {
    if (g.State != gsEditor && !g.OpenEditor("main.lev", 1)) return false;
    g.Editor->Level.Model = TLevelEditor(ParseLevel(PlayedLevelText(g, which)));
    return true;
}

void LevelArguments(benchmark::internal::Benchmark* b) {
    b->ArgName("costliest")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime();
}

// Times the part of an iteration that the figure is of (the benchmark's manual time: what sets
// the stage is left out) and reports it also as a number of frame copies.
class TTimedPart {
public:
    explicit TTimedPart(benchmark::State& state) : FState(state) {}
    ~TTimedPart() {
        if (FState.iterations() > 0)
            FState.counters["frame_copies"] =
                FSeconds / double(FState.iterations()) / FrameCopySeconds();
    }
    template <class TPart>
    void Time(TPart part) {
        const auto start = std::chrono::steady_clock::now();
        part();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        FState.SetIterationTime(seconds);
        FSeconds += seconds;
    }

private:
    benchmark::State& FState;
    double FSeconds = 0;
};

BENCHMARK(BM_CopyFrame)->Unit(benchmark::kMicrosecond);

// From the menu: the editor opens on level 1 of the shipped scenario and draws its first frame.
void BM_OpenEditor(benchmark::State& state) {
    TShippedEditorGame& s = Shipped();
    if (!s.Ok) return state.SkipWithError("no shipped data in this folder");
    TTimedPart timed(state);
    for (auto _ : state) {
        bool opened = false;
        timed.Time([&] {
            opened = s.Game.OpenEditor("main.lev", 1);
            s.Game.Frame();
        });
        if (!opened) return state.SkipWithError("main.lev unreadable");
        s.Game.CloseEditor();
    }
}
BENCHMARK(BM_OpenEditor)->Unit(benchmark::kMillisecond)->UseManualTime();

// The Play key: the level as edited starts as a game and its first frame of play is drawn.
void BM_PlayFromEditor(benchmark::State& state) {
    TShippedEditorGame& s = Shipped();
    if (!s.Ok) return state.SkipWithError("no shipped data in this folder");
    if (!OpenEditorOn(s.Game, int(state.range(0))))
        return state.SkipWithError("main.lev unreadable");
    TTimedPart timed(state);
    for (auto _ : state) {
        timed.Time([&] {
            PlayEditedLevel(s.Game, s.Game.Editor->Level.Model.Level());
            s.Game.Frame();
        });
        s.Game.PauseGame();
        s.Game.PauseKey(VK_ESCAPE);
    }
    s.Game.CloseEditor();
}
BENCHMARK(BM_PlayFromEditor)->Apply(LevelArguments);

// The end of the play (Esc on the pause) and the editor's first frame after it.
void BM_BackToEditor(benchmark::State& state) {
    TShippedEditorGame& s = Shipped();
    if (!s.Ok) return state.SkipWithError("no shipped data in this folder");
    if (!OpenEditorOn(s.Game, int(state.range(0))))
        return state.SkipWithError("main.lev unreadable");
    TTimedPart timed(state);
    for (auto _ : state) {
        PlayEditedLevel(s.Game, s.Game.Editor->Level.Model.Level());
        s.Game.Frame();
        s.Game.PauseGame();
        timed.Time([&] {
            s.Game.PauseKey(VK_ESCAPE);
            s.Game.Frame();
        });
    }
    s.Game.CloseEditor();
}
// Each iteration starts a play untimed first: a fixed count keeps the run short.
BENCHMARK(BM_BackToEditor)->Apply(LevelArguments)->Iterations(300);

// Where the Play key's time goes: each step on its own (the level's text written as a scenario
// stores it, its reading for play, its background frames, its targets' frames) and the first
// frame of play.
enum TStartPart : uint8_t { spText, spRead, spBackgroundFrames, spTargetFrames, spFirstFrame };

void BM_PlayStartPart(benchmark::State& state) {
    TShippedEditorGame& s = Shipped();
    if (!s.Ok) return state.SkipWithError("no shipped data in this folder");
    if (!OpenEditorOn(s.Game, int(state.range(1))))
        return state.SkipWithError("main.lev unreadable");
    PlayEditedLevel(s.Game, s.Game.Editor->Level.Model.Level());
    const auto part = TStartPart(state.range(0));
    TTimedPart timed(state);
    for (auto _ : state) {
        if (part == spFirstFrame) s.Game.StartLevel(1);
        timed.Time([&] {
            switch (part) {
                case spText:
                    benchmark::DoNotOptimize(LevelTextFromLines(
                        SplitTextFile(WriteLevel(s.Game.Editor->Level.Model.Level()))));
                    break;
                case spRead:
                    s.Game.ParseLevelDescription();
                    break;
                case spBackgroundFrames:
                    s.Game.BuildBackgroundFrames();
                    break;
                case spTargetFrames:
                    s.Game.BuildPerTargetFrames();
                    break;
                case spFirstFrame:
                    s.Game.Frame();
                    break;
            }
        });
    }
    s.Game.PauseGame();
    s.Game.PauseKey(VK_ESCAPE);
    s.Game.CloseEditor();
}
BENCHMARK(BM_PlayStartPart)
    ->ArgNames({"part", "costliest"})
    ->ArgsProduct({{spText, spRead, spBackgroundFrames, spTargetFrames, spFirstFrame}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

}  // namespace
