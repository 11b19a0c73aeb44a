// The whole program on the shipped data: a level played from the editor looks and plays as a
// new game of the scenario shows it, and the keys of the window lead back to the editor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/recording.h"
#include "common/random.h"
#include "platform/keys.h"
#include "scenario/level_parse.h"
#include "scenario/scenario_file.h"
#include "screens/editor_play.h"
#include "screens/editor_session.h"
#include "shipped_program.h"

namespace {

uint64_t FrameHash(const TDirectDrawSurface& s) {
    return RecordingHash(s.Pixels().data(), s.Pixels().size() * sizeof(TColor));
}

// The frames of the first ticks of level n of main.lev: from a new game, or played from the
// editor open on that level.
std::vector<uint64_t> FirstFrames(int n, bool fromEditor) {
    TShippedProgram p;
    if (p.G().State == gsNone) return {};
    p.Host.KeepFrames = true;
    std::vector<std::string> levels;
    EXPECT_TRUE(ReadScenarioLevels(p.Host.Files(), "main.lev", levels));
    if (fromEditor) {
        EXPECT_TRUE(p.G().OpenEditor("main.lev", n));
        p.G().Editor->Level.Model = TLevelEditor(ParseLevel(levels[size_t(n) - 1]));
        RandomSeed(21);  // the level's random choices as the new game's
        EXPECT_TRUE(PlayEditedLevel(p.G(), p.G().Editor->Level.Model.Level()));
    } else {
        RandomSeed(21);
        EXPECT_TRUE(p.G().NewGame("main.lev"));
        if (n > 1) {
            // Level n as the first of its game: the scenario of that one level.
            p.G().Levels = {levels[size_t(n) - 1]};
            RandomSeed(21);
            p.G().BeginGame();
        }
    }
    std::vector<uint64_t> frames;
    for (int tick = 0; tick < 60; ++tick) {
        if (tick == 20) p.Form.FormKeyDown(VK_SPACE);  // the sight sets off
        p.Frames(1);
        frames.push_back(FrameHash(p.Host.Frame));
    }
    return frames;
}

TEST(ShippedEditorPlay, ShowsTheFramesOfANewGameOfThatLevel) {
    for (int n : {1, 5}) {
        const std::vector<uint64_t> game = FirstFrames(n, false);
        if (game.empty()) GTEST_SKIP() << "no game folder";
        EXPECT_EQ(FirstFrames(n, true), game) << "level " << n;
    }
}

TEST(ShippedEditorPlay, EscOnThePauseLeadsBackToTheEditorWithNothingWritten) {
    TShippedProgram p;
    if (p.G().State == gsNone) GTEST_SKIP() << "no game folder";
    ASSERT_TRUE(p.G().OpenEditor("main.lev", 1));
    std::vector<std::string> levels;
    ASSERT_TRUE(ReadScenarioLevels(p.Host.Files(), "main.lev", levels));
    p.G().Editor->Level.Model = TLevelEditor(ParseLevel(levels[0]));
    ASSERT_TRUE(PlayEditedLevel(p.G(), p.G().Editor->Level.Model.Level()));
    p.Frames(5);
    TWindowEvents events;
    p.Form.Connect(events);
    events.Key(VK_ESCAPE, false);
    p.Frames(2);
    EXPECT_TRUE(p.G().Paused);
    events.Key(VK_ESCAPE, false);
    p.Frames(5);
    EXPECT_EQ(p.G().State, gsEditor);
    EXPECT_EQ(p.G().Editor->Play.LastEnd, peLeft);
    EXPECT_EQ(p.G().ScenarioName, "main.lev");
    EXPECT_TRUE(p.G().Levels.empty()) << "the menu held no levels before the play";
    EXPECT_TRUE(p.Host.FilesChanged.empty()) << p.Host.FilesChanged[0];
}

}  // namespace
