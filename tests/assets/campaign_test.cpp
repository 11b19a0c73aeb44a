// The shipped campaign as a player meets it: every level name fits at the top right beside the
// medals, drawn with the game's own font, and the first level is cleared within three seconds
// by a player who only ever presses Space.
#include <gtest/gtest.h>

#include "app/form1.h"
#include "asset_files.h"
#include "common/encoding.h"
#include "common/media_table.h"
#include "common/play_measures.h"
#include "platform/keys.h"
#include "shipped_program.h"

namespace {

constexpr int kFramesPerSecond = 40;
constexpr int kMedalPicture = 4;
constexpr int kMostMedalsShown = 6;  // seven turn into a cartridge
constexpr int kNameMargin = 5;       // between the name and the field's right edge
constexpr int kClearance = 6;        // kept free between the medals and the name

TEST(Campaign, EveryLevelNameFitsBesideTheMedals) {
    TShippedProgram game;
    ASSERT_EQ(game.G().State, gsMenu) << "the built font did not load";
    const int medalsEnd = 5 + 10 * (kMostMedalsShown - 1) + kPictureSpecs[kMedalPicture].Width;
    for (const char* scenario : {"main.lev", "training.lev"}) {
        ASSERT_TRUE(game.G().LoadScenarioLevels(scenario)) << scenario;
        for (size_t i = 0; i < game.G().Levels.size(); ++i) {
            const std::string name = LevelKeys(game.G().Levels[i])["NAME"];
            const int width = game.G().FontTextWidth(MakeText(name, tsShadowed));
            EXPECT_GE(kFieldWidth - kNameMargin - width, medalsEnd + kClearance)
                << scenario << " level " << i + 1 << ": " << Cp1251ToUtf8(name) << " is " << width
                << " pixels wide";
        }
    }
}

TEST(Campaign, TheFirstLevelIsClearedWithinThreeSecondsBySpaceAlone) {
    TShippedProgram game;
    TGame& g = game.G();
    ASSERT_EQ(g.State, gsMenu);
    ASSERT_TRUE(g.NewGame("main.lev"));
    // A player who reacts a quarter of a second late: to the level, and to the sight turning to
    // its look over a target.
    constexpr int kReaction = kFramesPerSecond / 4;
    int frame = 0, onTarget = -1;
    for (; frame < kReaction; ++frame) game.Form.DXTimerTimer();
    game.Form.FormKeyDown(VK_SPACE);  // sets the sight off
    for (; g.State == gsPlaying && frame < 10 * kFramesPerSecond; ++frame) {
        game.Form.DXTimerTimer();
        if (onTarget < 0 && g.SightOnTarget) onTarget = frame;
        if (onTarget >= 0 && frame == onTarget + kReaction) game.Form.FormKeyDown(VK_SPACE);
    }
    EXPECT_EQ(g.State, gsLevelCleared);
    EXPECT_EQ(g.Misses, 0);
    EXPECT_LT(frame, 3 * kFramesPerSecond);
}

}  // namespace
