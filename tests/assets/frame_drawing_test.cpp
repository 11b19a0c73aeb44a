// Drawing only reads: the game goes the same way, and shows the same frames, whether each frame
// is drawn once, drawn again after its tick, or not drawn at all (a fast replay).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/recording.h"
#include "platform/keys.h"
#include "shipped_program.h"

namespace {

// Everything a frame's steps move, as one hash.
uint64_t StateHash(const TGame& g, const std::vector<int>& sounds) {
    std::vector<int64_t> v = {g.State,
                              g.SightX,
                              g.SightY,
                              g.Points,
                              g.PendingPoints,
                              g.Cartridges,
                              g.Level.TimeLimit,
                              g.ScrollOffset,
                              g.LevelNameFrame,
                              g.AnimPhase,
                              g.TransitionFrame,
                              g.Level.BackgroundPhase1,
                              g.Level.BackgroundPhase2,
                              g.LevelNumber,
                              g.ColumnFirstPicture};
    for (int n = 1; n <= kTargetCount; ++n) {
        const TTargetRec& t = g.Level.Targets[n];
        v.insert(v.end(), {t.X, t.Y, t.Phase1, t.Type, t.Visible});
    }
    for (int n = 1; n <= kMagnetCount; ++n) v.push_back(g.Level.Magnets[n].Phase);
    for (const TShotMark& m : g.ShotMarks) v.push_back(m.Age);
    for (int i = 1; i <= kMenuSlots; ++i) v.push_back(g.MenuItems[i].PulseFrame);
    for (const auto& row : g.CoverGrid)
        for (uint8_t square : row) v.push_back(square);
    for (int s : sounds) v.push_back(s);
    return RecordingHash(v.data(), v.size() * sizeof(int64_t));
}

uint64_t FrameHash(const TDirectDrawSurface& s) {
    return RecordingHash(s.Pixels().data(), s.Pixels().size() * sizeof(TColor));
}

enum TDrawing { dwOnce, dwTwice, dwNever };

struct TRun {
    std::vector<uint64_t> States;
    std::vector<uint64_t> Frames;
};

// The menu for a while, then a level played with shots now and then, the frame drawn as asked.
TRun Play(int level, TDrawing drawing) {
    TShippedProgram p;
    p.Host.KeepFrames = true;
    p.Host.KeepSounds = true;
    TRun run;
    auto tick = [&](int k) {
        if (k % 37 == 5) p.Form.FormKeyDown(VK_SPACE);
        if (k % 53 == 9) p.Form.FormKeyDown(VK_RIGHT);
        TGame& g = p.G();
        g.Frame(drawing != dwNever);
        if (drawing != dwNever) run.Frames.push_back(FrameHash(p.Host.Frame));
        if (drawing == dwTwice) g.DrawFrame();
        g.Tick();
        if (drawing == dwTwice) g.DrawFrame();
        run.States.push_back(StateHash(g, p.Host.SoundsPlayed));
    };
    for (int k = 0; k < 45; ++k) {  // the menu's pulse
        p.G().Frame(drawing != dwNever);
        if (drawing == dwTwice) p.G().DrawFrame();
        run.States.push_back(StateHash(p.G(), p.Host.SoundsPlayed));
    }
    if (!p.StartLevel(level)) return run;
    for (int k = 0; k < 600; ++k) tick(k);
    return run;
}

TEST(FrameDrawing, DrawnTwiceOrNotAtAllTheGameGoesTheSameWay) {
    for (int level : {18, 21, 23, 29}) {  // wind, night, magnets, time and bonuses
        const TRun once = Play(level, dwOnce);
        ASSERT_GT(once.States.size(), 600u) << "no game folder";
        const TRun twice = Play(level, dwTwice);
        const TRun never = Play(level, dwNever);
        EXPECT_EQ(twice.States, once.States) << "level " << level;
        EXPECT_EQ(twice.Frames, once.Frames) << "level " << level;
        EXPECT_EQ(never.States, once.States) << "level " << level;
    }
}

}  // namespace
