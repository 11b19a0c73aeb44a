// Following targets from their sightings: where a gliding or jumping target will be, and what
// became of a target that was shot at.
#include "person_tracks.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

bool AlwaysInView(float, float) { return true; }

TSeenTarget At(float x, float y) {
    TSeenTarget s;
    s.X = int(std::lround(x));
    s.Y = int(std::lround(y));
    s.Picture = 1;
    s.Radius = 19;
    return s;
}

// A target gliding to and fro between x = 100 and 300 at 4 pixels a frame, as seen every frame.
float GlidingX(int frame) {
    const int t = frame % 100;
    return t <= 50 ? 100 + 4.0f * float(t) : 300 - 4.0f * float(t - 50);
}

TEST(PersonTracks, AGliderSeenTurningIsForeseenTurningAgain) {
    TTracker tracker;
    for (int f = 0; f <= 80; ++f) tracker.Update(f, {At(GlidingX(f), 200)}, AlwaysInView);
    ASSERT_EQ(tracker.Tracks().size(), 1u) << "one target, also across its turn";
    const TTrack& t = tracker.Tracks()[0];
    EXPECT_TRUE(t.Turns);
    EXPECT_TRUE(t.Settled);
    for (int ahead : {5, 30, 60}) {
        float x, y;
        t.PositionAt(80 + ahead, x, y);
        EXPECT_NEAR(x, GlidingX(80 + ahead), 6) << ahead << " frames ahead";
        EXPECT_NEAR(y, 200, 1);
    }
}

TEST(PersonTracks, AJumperIsForeseenAtTheStopOfItsRound) {
    // Three stops of 30 frames each, seen from the start.
    const float stops[3][2] = {{100, 100}, {300, 150}, {500, 120}};
    auto place = [&](int f) { return stops[(f / 30) % 3]; };
    TTracker tracker;
    for (int f = 0; f < 130; ++f) tracker.Update(f, {At(place(f)[0], place(f)[1])}, AlwaysInView);
    ASSERT_EQ(tracker.Tracks().size(), 1u) << "a jump is the same target";
    const TTrack& t = tracker.Tracks()[0];
    EXPECT_TRUE(t.Jumps());
    EXPECT_EQ(t.Round, 3);
    for (int f : {135, 155, 185, 215, 250}) {
        float x, y;
        t.PositionAt(f, x, y);
        EXPECT_NEAR(x, place(f)[0], 1) << "frame " << f;
        EXPECT_NEAR(y, place(f)[1], 1) << "frame " << f;
    }
    EXPECT_FALSE(t.SteadyAt(149)) << "about to jump";
    EXPECT_FALSE(t.SteadyAt(150)) << "just landed";
    EXPECT_TRUE(t.SteadyAt(165));
}

TEST(PersonTracks, ATargetGoneRightAfterAShotWasHitOneStillThereWasMissed) {
    TTracker tracker;
    for (int f = 0; f < 10; ++f) tracker.Update(f, {At(100, 100), At(300, 100)}, AlwaysInView);
    ASSERT_EQ(tracker.Tracks().size(), 2u);
    tracker.FiredAt(0, 9);
    tracker.FiredAt(1, 9);
    // The first one is gone from the next frame on; the second one stays.
    for (int f = 10; f < 30; ++f) tracker.Update(f, {At(300, 100)}, AlwaysInView);
    EXPECT_TRUE(tracker.Tracks()[0].Dead);
    EXPECT_FALSE(tracker.Tracks()[1].Dead);
    EXPECT_EQ(tracker.Tracks()[1].Missed, 1);
}

TEST(PersonTracks, ABlinkingTargetIsForeseenOnlyWhileItShows) {
    // Shows for 30 frames, hidden for 40, in a cycle of 70 frames.
    auto shows = [](int f) { return f % 70 < 30; };
    TTracker tracker;
    for (int f = 0; f < 160; ++f)
        tracker.Update(
            f, shows(f) ? std::vector<TSeenTarget>{At(200, 200)} : std::vector<TSeenTarget>{},
            AlwaysInView);
    ASSERT_EQ(tracker.Tracks().size(), 1u);
    const TTrack& t = tracker.Tracks()[0];
    EXPECT_EQ(t.Period, 70);
    EXPECT_FALSE(t.Dead);
    for (int f = 160; f < 300; ++f) {
        if (t.ShowsAt(f)) {
            EXPECT_TRUE(shows(f)) << "foreseen to show at frame " << f;
        }
    }
    EXPECT_TRUE(t.ShowsAt(215)) << "in the middle of a showing";
}

}  // namespace
