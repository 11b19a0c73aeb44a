/*
 * Checks how a game moves between its states: a cleared level, the transition, the next level or
 * victory, defeat, and a new game. LevelCleared adds a reward to PendingPoints and starts the
 * transition, which Frame advances and Tick accompanies by counting pending points into Points.
 * When the transition ends, LevelNumber and the size of Levels decide between the next level and
 * Victory. Both endings settle what is still pending and fill LastResult. Tests therefore call
 * Playing first, since it sets the level number and count that all this depends on.
 */
#include <string>
#include <vector>

#include "common/media_table.h"
#include "common/text_table.h"
#include "gameplay/gameplay_fixture.h"
#include "support/case_print.h"

namespace {

class ProgressionTest : public GameplayTest {
protected:
    // A game in play on level n of a scenario of count levels, with a white field.
    void Playing(uint8_t n, size_t count, int32_t cartridges = 3) {
        // The level texts are empty, as only their number matters to these tests.
        g->Levels.assign(count, std::string());
        g->LevelNumber = n;
        g->Cartridges = cartridges;
        g->State = gsPlaying;
        // A plain white field lets a test tell covered squares, which are black, from open ones by
        // a single pixel.
        g->Level.IsUniformBackground = 1;
        g->Level.BackgroundColor = 0x00FFFFFF;
    }
    // Runs frames without Tick, so no pending points are counted meanwhile.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) g->Frame();
    }
};

struct TClearCase {
    uint8_t Level;
    int32_t Cartridges, CartridgesAfter, Pending;
};

void PrintTo(const TClearCase& c, std::ostream* out) {
    *out << "level " << int(c.Level) << ", " << c.Cartridges << " cartridges";
}

class LevelClearing : public ProgressionTest, public ::testing::WithParamInterface<TClearCase> {};

TEST_P(LevelClearing, PaysForTheCartridgesLeftAndAddsOneOnEvenLevels) {
    const TClearCase c = GetParam();
    Playing(c.Level, 5, c.Cartridges);
    g->LevelCleared();
    EXPECT_EQ(g->State, gsLevelCleared);
    EXPECT_EQ(g->TransitionFrame, 1);
    EXPECT_EQ(g->Cartridges, c.CartridgesAfter);
    EXPECT_EQ(g->PendingPoints, c.Pending);
}

// The reward is 1000 plus 25 for each cartridge, counted after the extra one is added: level 2
// with 3 cartridges has 4 and pays 1100, level 3 keeps 3 and pays 1075. On level 4 a count of -1
// becomes 0 and pays no cartridge bonus.
INSTANTIATE_TEST_SUITE_P(Levels, LevelClearing,
                         ::testing::Values(TClearCase{2, 3, 4, 1100}, TClearCase{3, 3, 3, 1075},
                                           TClearCase{1, 0, 0, 1000}, TClearCase{4, -1, 0, 1000}));

// LevelCleared sets TransitionFrame to 1, so 14 frames bring it to 15 and the next one ends the
// transition. With a single level there is nothing to go on to.
TEST_F(ProgressionTest, LastLevelEndsInVictoryAfterFifteenTransitionFrames) {
    Playing(1, 1);
    g->LevelCleared();
    Frames(14);
    EXPECT_EQ(g->State, gsLevelCleared);
    EXPECT_EQ(g->TransitionFrame, 15);
    Frames(1);
    EXPECT_EQ(g->State, gsVictory);
    EXPECT_EQ(g->LastResult.LevelNumber, 1);
    EXPECT_EQ(g->LastResult.Won, 1);
}

TEST_F(ProgressionTest, TransitionStartsTheNextLevelAfresh) {
    Playing(1, 2);
    g->BonusTimers[bnLight] = 300;
    g->AddShotMark(100, 100);
    g->SightX = 400;
    g->SightFlying = 1;
    g->LevelCleared();
    Frames(15);
    EXPECT_EQ(g->State, gsPlaying);
    EXPECT_EQ(g->LevelNumber, 2);
    EXPECT_EQ(g->BonusTimers[bnLight], 0);
    EXPECT_EQ(MarksInUse(), 0);
    EXPECT_EQ(g->SightX, 15);
    EXPECT_FALSE(g->SightFlying);
}

// The scenario has 300 levels, so a next one exists, but the level number is a uint8_t and 255 + 1
// would wrap to 0. The game is won at 255 instead.
TEST_F(ProgressionTest, LevelNumberThatCannotGrowEndsTheGame) {
    Playing(255, 300);
    g->LevelCleared();
    Frames(15);
    EXPECT_EQ(g->State, gsVictory);
    EXPECT_EQ(g->LastResult.LevelNumber, 255);
}

TEST_F(ProgressionTest, CoveredSquaresTurnBlackAndGrowFrameByFrame) {
    Playing(1, 1);
    g->LevelCleared();
    int coveredBefore = 0;
    for (int frame = 1; frame <= 14; ++frame) {
        Frames(1);
        int covered = 0;
        for (int i = 0; i < kCoverColumns; ++i) {
            for (int j = 0; j < kCoverRows; ++j) {
                // Counted before the skip below, so the totals include squares whose pixels cannot
                // be checked.
                covered += g->CoverGrid[i][j];
                // squares clear of the display: covered ones black, the others the field
                if (j > 13 || 32 * i + 16 >= kFieldWidth) continue;
                // Squares are 32 pixels wide, so adding 16 samples the middle of each.
                const TColor p = PixelAt(*g, 32 * i + 16, 32 * j + 16);
                ASSERT_EQ(p, g->CoverGrid[i][j] ? clBlack : clWhite) << i << "," << j;
            }
        }
        if (frame == 1) {
            EXPECT_GT(covered, 5);  // about 5 % of 475 squares
            EXPECT_LT(covered, 50);
        }
        // The count may stay the same but never drop: a covered square is not opened again.
        EXPECT_GE(covered, coveredBefore);
        coveredBefore = covered;
    }
    EXPECT_GT(coveredBefore, 400);
}

TEST_F(ProgressionTest, TransitionShowsNoSightMagnetsOrNight) {
    Playing(1, 1);
    g->Level.IsNight = 1;
    PlaceMagnet(1, 600, 200);
    g->SightX = 300;
    g->SightY = 300;
    Place(1, 400, 300, ttExploding);
    g->LevelCleared();
    Frames(1);
    EXPECT_EQ(g->Level.Magnets[1].Phase, 0);
    const TColor sight = g.Images.Items[kSightPicture].Surface.GetPixel(0, 0);
    // The sight's picture would start 16 pixels left of and above its position, so its first pixel
    // would show here if it were drawn.
    EXPECT_NE(PixelAt(*g, 300 - 16, 300 - 16), sight);
    EXPECT_EQ(g->Level.Targets[1].Phase1, 1);  // targets go on animating
    int lit = 0;
    for (int i = 0; i < kCoverColumns; ++i)
        for (int j = 0; j < 10; ++j) lit += PixelAt(*g, 32 * i + 16, 32 * j + 16) == clWhite;
    // A night disc reaching 119 pixels would leave only about 43 square centres lit (44488 /
    // 1024), so more than 200 white ones rule out darkness. A few may already be covered by the
    // transition.
    EXPECT_GT(lit, 200);  // not darkened beyond 120 pixels of the sight
}

// At normal difficulty each tick moves 75 points and plays the sound once: ten ticks count 750 of
// the 1075 and leave 325.
TEST_F(ProgressionTest, PointsAreCountedWithTheTickSoundDuringTheTransition) {
    Playing(1, 1);
    g->LevelCleared();  // 1075 pending
    for (int frame = 0; frame < 10; ++frame) {
        g->Frame();
        g->Tick();
    }
    EXPECT_EQ(g.Sounds.PlayCount(kCountingSound), 10);
    EXPECT_EQ(g->Points, 750);
    EXPECT_EQ(g->PendingPoints, 325);
}

// The expected amounts are what the ending adds to Points, after the difficulty has scaled them.
struct TEndCase {
    TDifficulty Difficulty;
    int32_t Pending;
    int32_t VictoryPoints;   // with 5 cartridges: 11250 more
    int32_t GameOverPoints;  // no bonus
};

void PrintTo(const TEndCase& c, std::ostream* out) {
    *out << DifficultyName(c.Difficulty) << ", " << c.Pending << " pending";
}

class GameEnd : public ProgressionTest, public ::testing::WithParamInterface<TEndCase> {};

TEST_P(GameEnd, VictoryCountsEverythingPendingAtOnce) {
    const TEndCase c = GetParam();
    Playing(3, 3, 5);
    g->Difficulty = c.Difficulty;
    g->Points = 1000;
    g->PendingPoints = c.Pending;
    g->TargetsHit = 12;
    g->Medals = 4;
    g->Misses = 2;
    g->ScrollOffset = -77;
    g->Victory();
    EXPECT_EQ(g->State, gsVictory);
    EXPECT_EQ(g->Points, 1000 + c.VictoryPoints);
    EXPECT_EQ(g->PendingPoints, 0);
    EXPECT_EQ(g->ScrollOffset, 0);
    const TScoreRec& r = g->LastResult;
    EXPECT_EQ(r.Points, g->Points);
    EXPECT_EQ(r.TargetsHit, 12);
    EXPECT_EQ(r.Medals, 4);
    EXPECT_EQ(r.Misses, 2);
    EXPECT_EQ(r.LevelNumber, 3);
    EXPECT_EQ(r.Difficulty, c.Difficulty);
    EXPECT_EQ(r.Used, 1);
    EXPECT_EQ(r.Won, 1);
}

TEST_P(GameEnd, DefeatCountsWhatIsPendingAndRecordsTheLevelReached) {
    const TEndCase c = GetParam();
    Playing(4, 9, 0);
    g->Difficulty = c.Difficulty;
    Place(1, 300, 300);
    // Below zero, not zero, is what ends the game, so the last cartridge can still be played out.
    g->Cartridges = -1;
    g->PendingPoints = c.Pending + 75;  // the tick counts one step first
    g->Tick();
    EXPECT_EQ(g->State, gsGameOver);
    EXPECT_EQ(g->PendingPoints, 0);
    // The regular counting step takes 75 pending points but adds 75, 40 or 110 by difficulty.
    // These are fixed amounts, not the factors of one half and one and a half used for the
    // remainder at the end.
    const int32_t step = c.Difficulty == dfNormal ? 75 : c.Difficulty == dfChildren ? 40 : 110;
    EXPECT_EQ(g->Points, step + c.GameOverPoints);
    EXPECT_EQ(g->LastResult.LevelNumber, 4);
    EXPECT_EQ(g->LastResult.Won, 0);
    EXPECT_EQ(g->LastResult.Used, 1);
}

// dfChildren halves and drops the fraction, so 11251 becomes 5625 and 77 becomes 38. dfSuper
// multiplies by 1.5 and rounds halves to the even number, so 1.5 becomes 2 but 4.5 becomes 4.
INSTANTIATE_TEST_SUITE_P(ByDifficulty, GameEnd,
                         ::testing::Values(TEndCase{dfNormal, 1, 11251, 1},
                                           TEndCase{dfChildren, 1, 5625, 0},
                                           TEndCase{dfSuper, 1, 16876, 2},  // 16876.5 to even
                                           TEndCase{dfSuper, 3, 16880, 4},  // 4.5 to even
                                           TEndCase{dfChildren, 77, 5663, 38}));

// A failed load must leave the running state alone, so NewGame may reset nothing before the
// scenario has been read. The temporary directory holds no file of that name.
TEST_F(ProgressionTest, NewGameWithAnUnreadableScenarioChangesNothing) {
    TTempDir dir;
    g->State = gsMenu;
    g->Cartridges = 42;
    EXPECT_FALSE(g->NewGame("missing.lev"));
    EXPECT_EQ(g->State, gsMenu);
    EXPECT_EQ(g->Cartridges, 42);
}

// These read a scenario file written here.
class NewGameFromFile : public ProgressionTest {
protected:
    // This is in SetUp and not in a constructor because the ASSERT macros return from the
    // function, which a constructor does not allow.
    void SetUp() override {
        WriteFile("one.lev", ScenarioBytes({"NAME=One\r"}));
        WriteFile("none.lev", ScenarioBytes({}));
        ASSERT_TRUE(g->LoadScenarioLevels("one.lev"));
        ASSERT_EQ(g->Levels.size(), 1u);
        g->State = gsMenu;
    }
    TTempDir Dir;
};

TEST_F(NewGameFromFile, StartsLevelOneWithTheDifficultysCartridges) {
    for (auto [difficulty, cartridges] : {std::pair{dfNormal, 7}, {dfChildren, 10}, {dfSuper, 4}}) {
        g->Difficulty = difficulty;
        // Nonzero before every pass, so the zero sum below proves that NewGame cleared the
        // counters and did not just find them empty.
        g->Points = g->TargetsHit = g->Medals = g->Misses = g->MedalsForCartridge = 9;
        ASSERT_TRUE(g->NewGame("one.lev"));
        EXPECT_EQ(g->State, gsPlaying);
        EXPECT_EQ(g->LevelNumber, 1);
        EXPECT_EQ(g->Cartridges, cartridges);
        EXPECT_EQ(g->Points + g->TargetsHit + g->Medals + g->Misses + g->MedalsForCartridge, 0);
    }
}

// Unlike a missing file, this one can be read but holds no levels: the player gets exactly one
// message and stays in the menu.
TEST_F(NewGameFromFile, ScenarioWithoutLevelsIsReported) {
    EXPECT_FALSE(g->NewGame("none.lev"));
    ASSERT_EQ(g.Host.Messages.size(), 1u);
    EXPECT_EQ(g.Host.Messages[0], Text(txNoLevels));
    EXPECT_EQ(g->State, gsMenu);
}

}  // namespace
