// Playing frames rendered headless; with ZOP_FRAME_DIR set they are written there as PNGs.
#include "gameplay/gameplay_fixture.h"

namespace {

// Sets up one busy scene, with eight targets of different types, two magnets, wind, a time limit
// and running bonuses, which each test then plays for a few frames, saves as a picture and checks
// by pixels or game state.
class FramesTest : public GameplayTest {
protected:
    FramesTest() {
        MakeNightMask(g.Images);
        g->State = gsPlaying;
        g->LevelNumber = 3;
        // Four levels with the third in play, so clearing it does not finish the scenario.
        g->Levels.assign(4, std::string());
        g->Cartridges = 6;
        g->Points = 12345;
        g->MedalsForCartridge = 4;
        g->Level.Name = "Range";
        g->Level.BackgroundIndex = 0;
        g->Level.BackgroundColor = 0x00302010;

        // Place clears the whole record before filling it, so phases, paths and other pictures
        // have to be set on the reference it returns.
        Place(1, 120, 200, ttPlain, 0);
        Place(2, 220, 200, ttGlint, 1).Phase1 = 0;
        Place(3, 320, 200, ttRing, 0);
        Place(4, 420, 200, ttColourCycle, 2).Phase1 = 20;
        Place(5, 520, 200, ttFading, 0).Phase1 = 28;
        Place(6, 620, 200, ttPictureOnly, 0).PictureIndex = 1;
        TTargetRec& glider = Place(7, 150, 330, ttDissolving, 1);
        glider.Phase1 = 8;
        glider.GoType = gtGlide;
        glider.Path[0] = {150, 330, 60};
        glider.Path[1] = {450, 330, 60};
        Place(8, 560, 330, ttExploding, 0).Phase1 = 3;
        for (int n = 1; n <= 8; ++n) FillOwnFrames(*g, n);

        PlaceMagnet(1, 640, 400, 0).Phase = 5;
        PlaceMagnet(2, 700, 110, 2);

        g->Level.IsTime = 1;
        g->Level.TimeLimit = 1800;
        g->Level.IsWind = 1;
        g->Level.WindX = 6.0f;
        g->Level.WindY = -3.0f;
        g->BonusTimers[bnCrossShot] = 640;
        g->BonusTimers[bnBigTargets] = 45;  // blinking out: hidden on this frame
        g->BonusTimers[bnPoints] = 30;
    }

    // n playing frames with the sight flying from (sx, sy).
    void Play(int sx, int sy, int n) {
        // Zero speeds replace the starting ones, so the sight stays near (sx, sy). Wind still
        // pushes it, but WindX 6 adds only 0.12 a frame, less than a pixel of drift in three
        // frames.
        g->SightX = sx;
        g->SightY = sy;
        g->SightFlying = 1;
        g->SightSpeedX = 0.0f;
        g->SightSpeedY = 0.0f;
        for (int i = 0; i < n; ++i) g->Frame();
    }

    int CountColour(TColor c) const {
        int n = 0;
        for (TColor p : g.Game->Draw->Surface.Pixels()) n += p == c;
        return n;
    }
};

TEST_F(FramesTest, DayFrameWithWindMagnetsTimeLimitAndCrossShot) {
    g->AddShotMark(300, 420);
    Play(320, 215, 3);  // the sight over the ring target's outer ring
    SaveFrame(g.Draw, "play_day");
    EXPECT_TRUE(g->SightOnTarget);
    EXPECT_GT(CountColour(clRed), 20);  // bonus and status bars
}

TEST_F(FramesTest, NightFrameShowsOnlyTheDiscAroundTheSight) {
    g->Level.IsNight = 1;
    Play(400, 260, 2);
    SaveFrame(g.Draw, "play_night");
    EXPECT_EQ(PixelAt(*g, 100, 100), clBlack);
    EXPECT_NE(PixelAt(*g, 400, 200), clBlack);
}

// From x = 245 the right-hand point lands at 245 + 75 = 320, the centre of target 3, while target
// 2 is 25 pixels to the left and is not hit. Each of the five points leaves a mark, hit or miss.
TEST_F(FramesTest, CrossShotScoresAndLeavesFiveMarks) {
    Play(245, 200, 1);
    g->Fire();  // the main point misses; the point 75 pixels right hits target 3
    g->Frame();
    SaveFrame(g.Draw, "play_cross_shot");
    EXPECT_EQ(g->TargetsHit, 1);
    EXPECT_EQ(g->Level.Targets[3].Type, ttExploding);
    EXPECT_EQ(MarksInUse(), 5);
}

TEST_F(FramesTest, LevelClearedTransitionCoversTheField) {
    Play(320, 300, 2);
    g->LevelCleared();
    // About half of the 15 transition frames, by which time more than a quarter of the field must
    // be black.
    for (int i = 0; i < 7; ++i) g->Frame();
    SaveFrame(g.Draw, "level_cleared");
    EXPECT_EQ(g->State, gsLevelCleared);
    EXPECT_GT(CountColour(clBlack), kFieldWidth * kFieldHeight / 4);
}

}  // namespace
