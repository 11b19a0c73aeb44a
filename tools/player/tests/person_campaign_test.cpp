// Whole games from level 1: the person's cartridges, points and medals carry over, a run ends
// where the game ends it, and the table's figures are the runs' own.
#include "person_campaign.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "person.h"
#include "shipped_program.h"
#include "support/gameplay_pictures.h"
#include "support/headless_game.h"

namespace {

// A large target on the sight's first diagonal: a level a person clears with two presses.
const char* const kEasyLevel =
    "NAME=Range\rBACKGROUNDINDEX=0\rT1_VISIBLE=1\rT1_NEEDHIT=1\rT1_X=115\rT1_Y=389\r"
    "T1_SIZE=0\rT1_PICTUREINDEX=2\r";

std::string WriteScenario(int levels) {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("zop-campaign-" + std::to_string(getpid()) + ".lev"))
                                 .string();
    WriteFile(path, ScenarioBytes(std::vector<std::string>(size_t(levels), kEasyLevel)));
    return path;
}

TEST(PersonCampaign, PlaysEveryLevelInOneGameAndCarriesTheCartridgesOver) {
    TShippedProgram game;
    ASSERT_EQ(game.G().State, gsMenu) << "no built game folder";
    const std::string scenario = WriteScenario(3);
    TPerson person(game.Form);
    const TCampaignRun run = PlayCampaign(game.Form, person, scenario, dfNormal, 1, 2400, false);
    EXPECT_TRUE(run.Finished);
    EXPECT_EQ(run.Cleared, 3);
    EXPECT_EQ(run.EndLevel, 3);
    // One game: its result counts the targets of every level.
    EXPECT_EQ(game.G().LastResult.LevelNumber, 3);
    EXPECT_EQ(game.G().LastResult.TargetsHit, 3);

    // A level not cleared in time ends the run on it, with nothing cleared.
    const TCampaignRun stopped = PlayCampaign(game.Form, person, scenario, dfNormal, 1, 5, false);
    EXPECT_FALSE(stopped.Finished);
    EXPECT_EQ(stopped.Cleared, 0);
    EXPECT_EQ(stopped.EndLevel, 1);
    std::filesystem::remove(scenario);
}

TEST(PersonCampaign, QuartilesAndEndsAreTheRunsOwn) {
    struct {
        std::vector<int> Values;
        double Lower, Median, Upper;
    } cases[] = {
        {{5}, 5, 5, 5},
        {{1, 2, 3, 4}, 1.75, 2.5, 3.25},
        {{30, 10, 20}, 15, 20, 25},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(Quantile(c.Values, 0.25), c.Lower);
        EXPECT_DOUBLE_EQ(Quantile(c.Values, 0.5), c.Median);
        EXPECT_DOUBLE_EQ(Quantile(c.Values, 0.75), c.Upper);
    }
    std::vector<TCampaignRun> runs =
        {
            {1, dfNormal, 3, 3, true, 0},   {2, dfNormal, 1, 2, false, 0},
            {3, dfNormal, 1, 2, false, 0},  {1, dfSuper, 0, 1, false, 0},
            {2, dfSuper, 99, 99, false, 0},  // an end past the last level is counted on the last
        };
    const std::vector<TCampaignSummary> s = SummariseCampaigns(runs, 3);
    ASSERT_EQ(s.size(), 2u);  // no children's runs, no row for them
    EXPECT_EQ(s[0].Difficulty, dfNormal);
    EXPECT_EQ(s[0].Runs, 3);
    EXPECT_EQ(s[0].Finished, 1);
    EXPECT_EQ(s[0].EndedAt, (std::vector<int>{0, 2, 0}));  // the finished run ended nowhere
    EXPECT_EQ(s[1].EndedAt, (std::vector<int>{1, 0, 1}));
    const std::string table = CampaignTable(s, 3, 3);
    EXPECT_NE(table.find("| normal | 3 | 1 / 1 / 2 | 33 % |"), std::string::npos) << table;
    EXPECT_NE(table.find("| 2 | 2 ▮▮ | |"), std::string::npos) << table;
}

}  // namespace
