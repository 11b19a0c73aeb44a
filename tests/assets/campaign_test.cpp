// The shipped campaign as a player meets it: every level name fits at the top right beside the
// medals, drawn with the game's own font, and the first level is cleared within three seconds
// by a player who only ever presses Space.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/form1.h"
#include "asset_files.h"
#include "common/media_table.h"
#include "common/play_measures.h"
#include "platform/encoding.h"
#include "platform/headless/headless_host.h"
#include "platform/keys.h"
#include "platform/random.h"
#include "resources/embedded_media.h"

namespace {

constexpr int kFramesPerSecond = 40;
constexpr int kMedalPicture = 4;
constexpr int kMostMedalsShown = 6;  // seven turn into a cartridge
constexpr int kNameMargin = 5;       // between the name and the field's right edge
constexpr int kClearance = 6;        // kept free between the medals and the name

// The real program in the built game folder on the headless backend, its graphics built.
class TShippedGame {
public:
    TShippedGame() : Form(Host, {}), Previous(std::filesystem::current_path()) {
        std::filesystem::current_path(GameDir());
        Host.KeepFrames = false;
        Host.Attach(&Form);
        LoadEmbeddedMedia(Form.DXMainGraphics, Form.DXWaveList);
        Form.FormCreate();
        RandomSeed(1);
        Form.DXDrawInitialize();
        for (int step = 0; step < 1000 && Form.Loading(); ++step) Host.Step();
    }
    ~TShippedGame() { std::filesystem::current_path(Previous); }
    TGame& G() { return *Form.Game; }

    THeadlessHost Host;
    TForm1 Form;

private:
    std::filesystem::path Previous;
};

TEST(Campaign, EveryLevelNameFitsBesideTheMedals) {
    TShippedGame game;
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
    TShippedGame game;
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
