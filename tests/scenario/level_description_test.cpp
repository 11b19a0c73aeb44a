/*
 * Checks how a level's text of KEY=value lines, parted by carriage returns, becomes the fields of
 * the game's Level. Each test hands a text to the fixture's Parse, which makes it the only level
 * of a headless game and runs ParseLevelDescription, and then reads the fields and LoadError back.
 * The picture sets must be filled before the parse, because their sizes decide which indexes are
 * valid and what the random choice can give. The game lives as long as one test, so a second Parse
 * in the same test starts from what the first left behind. Tables of cases cover ranges, number
 * forms, flags, difficulty and picture indexes.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "common/random.h"
#include "support/case_print.h"
#include "support/headless_game.h"

namespace {

// A game with a given number of backgrounds and target pictures that parses one level text.
class LevelTest : public testing::Test {
protected:
    // Replaces both sets, so a test may call it again after SetUp to get other sizes. Only the
    // number of surfaces matters to these tests; 2 by 2 is just a small picture.
    void SetPictures(int backgrounds, int targets) {
        game->Backgrounds.Clear();
        game->TargetPictures.Clear();
        for (int i = 0; i < backgrounds; ++i)
            game->Backgrounds.AddSurface(TDirectDrawSurface(2, 2));
        for (int i = 0; i < targets; ++i) game->TargetPictures.AddSurface(TDirectDrawSurface(2, 2));
    }
    // Tests that don't choose sizes rely on these: background indexes 0..2 and target pictures
    // 0..4. As the sizes differ, an index checked against the wrong set can show up.
    void SetUp() override { SetPictures(3, 5); }

    // Returns the fixture's own game, not a copy, so a later call also changes what an earlier
    // reference shows.
    TGame& Parse(const std::string& text, TDifficulty difficulty = dfNormal) {
        game->Levels = {text};
        // Level numbers count from 1, so this picks the one text in Levels.
        game->LevelNumber = 1;
        game->Difficulty = difficulty;
        // Cleared first, so that an error seen afterwards comes from this parse and not from an
        // earlier one.
        game->LoadError = 0;
        game->ParseLevelDescription();
        return *game;
    }

    THeadlessGame game;
};

// Expects a target as the reset leaves it; pictures is the size of the target picture set. The
// default picture is random but never the first while there is another: 5 pictures give 1..4,
// while 0 or 1 picture gives 0.
void ExpectDefaultTarget(const TTargetRec& t, int pictures) {
    EXPECT_EQ(t.Visible, 0);
    EXPECT_EQ(t.NeedHit, 0);
    EXPECT_EQ(t.X, 0);
    EXPECT_EQ(t.Size, 0);
    EXPECT_EQ(t.GoType, gtStand);
    // The path index starts at -1, not at 0, which would already be the index of the first path
    // point.
    EXPECT_EQ(t.PathIndex, -1);
    EXPECT_EQ(t.Path[0].X, 0);
    if (pictures >= 2) {
        EXPECT_GE(t.PictureIndex, 1);
        EXPECT_LT(t.PictureIndex, pictures);
    } else {
        EXPECT_EQ(t.PictureIndex, 0);
    }
}

// Neither line has an equals sign, so no key is found and each field checked here keeps its
// default. That is not an error: LoadError stays 0.
TEST_F(LevelTest, TextWithoutKeysGivesDefaults) {
    TGame& g = Parse("just a line\rand another");
    EXPECT_EQ(g.LoadError, 0);
    EXPECT_EQ(g.Level.Name, "");
    EXPECT_EQ(
        g.Level.IsNight + g.Level.IsWind + g.Level.IsMirror + g.Level.IsMagnet + g.Level.IsTime, 0);
    EXPECT_EQ(g.Level.TimeLimit, 1000);
    EXPECT_EQ(g.Level.WindX, 0.0f);
    EXPECT_EQ(g.Level.BackgroundType, 0);
    EXPECT_GE(g.Level.BackgroundIndex, 0);
    EXPECT_LT(g.Level.BackgroundIndex, 3);
    // Targets and magnets are numbered from 1, as in their keys, so the last index is the count
    // itself.
    for (int n = 1; n <= kTargetCount; ++n) ExpectDefaultTarget(g.Level.Targets[n], 5);
    for (int n = 1; n <= kMagnetCount; ++n) EXPECT_EQ(g.Level.Magnets[n].Visible, 0);
}

// The first parse moves many fields off their defaults, and the second, of an empty text, must
// bring them back. Target 10 and magnet 10 are used because a reset loop that ends one short would
// miss them.
TEST_F(LevelTest, EveryFieldIsResetBeforeTheNextLevel) {
    Parse(
        "NAME=Old\rISNIGHT=1\rISWIND=1\rISMIRROR=1\rISTIME=1\rISMAGNET=1\rTIMELIMIT=5\r"
        "WINDX=3\rWINDY=4\rISUNIFORMBACKGROUND=1\rBACKGROUNDCOLOR=9\rBACKGROUNDTYPE=2\r"
        "BACKGROUNDPHAZE1=5\rBACKGROUNDPHAZE2=6\rT10_VISIBLE=1\rT10_COORDARRAY=1,2,3\r"
        "M10_VISIBLE=1\rM10_SIZE=2\r");
    // No key in the text above sets these three, so they are changed by hand to show that the
    // reset reaches them as well.
    game->LevelNameFrame = 77;
    game->Level.Targets[10].PathIndex = 4;
    game->Level.Targets[10].PosX = 9.0f;
    TGame& g = Parse("");
    EXPECT_EQ(g.Level.Name, "");
    EXPECT_EQ(g.LevelNameFrame, 0);
    EXPECT_EQ(
        g.Level.IsNight + g.Level.IsWind + g.Level.IsMirror + g.Level.IsMagnet + g.Level.IsTime, 0);
    EXPECT_EQ(g.Level.IsUniformBackground, 0);
    EXPECT_EQ(g.Level.TimeLimit, 1000);
    EXPECT_EQ(g.Level.WindX + g.Level.WindY, 0.0f);
    EXPECT_EQ(g.Level.BackgroundColor + g.Level.BackgroundType + g.Level.BackgroundPhase1 +
                  g.Level.BackgroundPhase2,
              0);
    ExpectDefaultTarget(g.Level.Targets[10], 5);
    EXPECT_EQ(g.Level.Targets[10].PosX, 0.0f);
    EXPECT_EQ(g.Level.Targets[10].Path[0].Frames, 0);
    EXPECT_EQ(g.Level.Magnets[10].Visible + g.Level.Magnets[10].Size, 0);
}

// Key names match in lower, mixed and upper case. The last line has no carriage return after it
// and must still be read.
TEST_F(LevelTest, HeaderKeysAnyCase) {
    TGame& g = Parse(
        "name=Level one\risnight=1\rIsWind=1\rISMIRROR=1\rISTIME=1\rTIMELIMIT=$10\r"
        "WINDX=-3\rWINDY=2\rISMAGNET=1\rISUNIFORMBACKGROUND=1\rBACKGROUNDCOLOR=$00FF00\r"
        "BACKGROUNDINDEX=2\rBACKGROUNDTYPE=4\rBACKGROUNDPHAZE1=11\rbackgroundphaze2=-12");
    EXPECT_EQ(g.LoadError, 0);
    EXPECT_EQ(g.Level.Name, "Level one");
    EXPECT_EQ(g.Level.IsNight, 1);
    EXPECT_EQ(g.Level.IsWind, 1);
    EXPECT_EQ(g.Level.IsMirror, 1);
    EXPECT_EQ(g.Level.IsTime, 1);
    // A dollar sign marks a hexadecimal number, so $10 is 16, and normal difficulty leaves the
    // limit unscaled.
    EXPECT_EQ(g.Level.TimeLimit, 16);
    EXPECT_EQ(g.Level.WindX, -3.0f);
    EXPECT_EQ(g.Level.WindY, 2.0f);
    EXPECT_EQ(g.Level.IsMagnet, 1);
    EXPECT_EQ(g.Level.IsUniformBackground, 1);
    EXPECT_EQ(g.Level.BackgroundColor, 0xFF00);
    EXPECT_EQ(g.Level.BackgroundIndex, 2);
    EXPECT_EQ(g.Level.BackgroundType, 4);
    EXPECT_EQ(g.Level.BackgroundPhase1, 11);
    EXPECT_EQ(g.Level.BackgroundPhase2, -12);
}

// A blank before the equals sign belongs to the key, and one after it belongs to the value. A name
// keeps its leading blank. A number may start with a blank, but a blank at its end spoils it: "42
// " reads as 0.
TEST_F(LevelTest, BlanksAroundTheEqualsSign) {
    TGame& g = Parse("ISNIGHT =1\rNAME= Spaced\rT1_X= 42\rT1_Y=42 \r");
    EXPECT_EQ(g.Level.IsNight, 0);  // the key "ISNIGHT " is never looked up
    EXPECT_EQ(g.Level.Name, " Spaced");
    EXPECT_EQ(g.Level.Targets[1].X, 42);
    EXPECT_EQ(g.Level.Targets[1].Y, 0);
}

// The 'e' at index 127 is the 128th character, the last one kept. A cut one character too early
// would lose it, and one too late would leave an extra 'n'.
TEST_F(LevelTest, NameCutTo128Characters) {
    std::string name(200, 'n');
    name[127] = 'e';
    EXPECT_EQ(Parse("NAME=" + name).Level.Name, name.substr(0, 128));
}

TEST_F(LevelTest, DuplicateKeysFirstWins) {
    TGame& g = Parse("NAME=First\rT1_X=5\rNAME=Second\rT1_X=6\r");
    EXPECT_EQ(g.Level.Name, "First");
    EXPECT_EQ(g.Level.Targets[1].X, 5);
}

// Line is the whole level text of the case, and its key also tells FieldOf which field to read.
struct TKeyCase {
    const char* Line;
    int32_t Expected;
};

void PrintTo(const TKeyCase& c, std::ostream* out) { *out << Quoted(c.Line); }

// One key read through its clamping; the field is read back by a selector.
class ClampedKey : public LevelTest, public testing::WithParamInterface<TKeyCase> {};

// Maps the key before the equals sign to the field it fills. The comparison is exact, so case
// lines must write their keys in capitals. A key without a branch here fails the test by itself,
// whatever value the case expects.
int32_t FieldOf(const TGame& g, const std::string& line) {
    std::string key = line.substr(0, line.find('='));
    if (key == "BACKGROUNDTYPE") return g.Level.BackgroundType;
    if (key == "T1_ISBONUS") return g.Level.Targets[1].IsBonus;
    if (key == "T1_BONUSNUMBER") return g.Level.Targets[1].BonusNumber;
    if (key == "T1_TYPE") return g.Level.Targets[1].Type;
    if (key == "T1_SIZE") return g.Level.Targets[1].Size;
    if (key == "T1_GOTYPE") return g.Level.Targets[1].GoType;
    if (key == "M1_SIZE") return g.Level.Magnets[1].Size;
    if (key == "T1_X") return g.Level.Targets[1].X;
    ADD_FAILURE() << "no field for " << key;
    return -1;
}

// An out-of-range value becomes 0 and is not moved to the nearest limit: BACKGROUNDTYPE=4 stays 4,
// but 5 gives 0, not 4.
TEST_P(ClampedKey, OutOfRangeGivesZero) {
    EXPECT_EQ(FieldOf(Parse(GetParam().Line), GetParam().Line), GetParam().Expected)
        << GetParam().Line;
}

// Most limits are tested with the last value allowed and the first one refused. $107 is 263, whose
// low byte is 7, a valid type; it must still give 0, so the range has to be checked before the
// number is cut to a byte.
INSTANTIATE_TEST_SUITE_P(Ranges, ClampedKey,
                         testing::Values(TKeyCase{"BACKGROUNDTYPE=4", 4},
                                         TKeyCase{"BACKGROUNDTYPE=5", 0},
                                         TKeyCase{"BACKGROUNDTYPE=-1", 0},
                                         TKeyCase{"T1_ISBONUS=3", 3}, TKeyCase{"T1_ISBONUS=4", 0},
                                         TKeyCase{"T1_BONUSNUMBER=8", 8},
                                         TKeyCase{"T1_BONUSNUMBER=9", 0}, TKeyCase{"T1_TYPE=7", 7},
                                         TKeyCase{"T1_TYPE=8", 0}, TKeyCase{"T1_TYPE=$107", 0},
                                         TKeyCase{"T1_SIZE=2", 2}, TKeyCase{"T1_SIZE=7", 0},
                                         TKeyCase{"T1_GOTYPE=2", 2}, TKeyCase{"T1_GOTYPE=3", 0},
                                         TKeyCase{"M1_SIZE=2", 2}, TKeyCase{"M1_SIZE=3", 0}));

// A number must be valid as a whole: 12abc reads as 0, not as 12. 12345678901 doesn't fit in 32
// bits, whose largest value is 2147483647, and gives 0 as well.
INSTANTIATE_TEST_SUITE_P(Integers, ClampedKey,
                         testing::Values(TKeyCase{"T1_X=$1F", 31}, TKeyCase{"T1_X=0x1F", 31},
                                         TKeyCase{"T1_X=-40", -40}, TKeyCase{"T1_X=12abc", 0},
                                         TKeyCase{"T1_X=", 0}, TKeyCase{"T1_X=12345678901", 0}));

struct TFlagCase {
    const char* Value;
    uint8_t Expected;
};

void PrintTo(const TFlagCase& c, std::ostream* out) { *out << Quoted(c.Value); }

class FlagKey : public LevelTest, public testing::WithParamInterface<TFlagCase> {};

// Puts the same value in a header, a target and a magnet flag, so all three groups must read flags
// alike. An empty value is not among the cases, because it stops the parse.
TEST_P(FlagKey, TrueUnlessFirstCharacterIsZero) {
    TGame& g = Parse(std::string("ISNIGHT=") + GetParam().Value +
                     "\rT3_VISIBLE=" + GetParam().Value + "\rM2_VISIBLE=" + GetParam().Value);
    EXPECT_EQ(g.Level.IsNight, GetParam().Expected);
    EXPECT_EQ(g.Level.Targets[3].Visible, GetParam().Expected);
    EXPECT_EQ(g.Level.Magnets[2].Visible, GetParam().Expected);
}

// Only the first character counts, so "false" is true and "0no" is false.
INSTANTIATE_TEST_SUITE_P(Values, FlagKey,
                         testing::Values(TFlagCase{"1", 1}, TFlagCase{"yes", 1},
                                         TFlagCase{"false", 1}, TFlagCase{"0", 0},
                                         TFlagCase{"00", 0}, TFlagCase{"0no", 0}));

// TimeLimit and Size are the results expected after the difficulty's changes; Size is that of
// target 1.
struct TDifficultyCase {
    const char* Text;
    TDifficulty Difficulty;
    int32_t TimeLimit;
    uint8_t Size;
};

void PrintTo(const TDifficultyCase& c, std::ostream* out) {
    *out << DifficultyName(c.Difficulty) << ", " << Quoted(c.Text);
}

class Difficulty : public LevelTest, public testing::WithParamInterface<TDifficultyCase> {};

// Children get 3/2 of the written time limit and super 7/10. Halves go to the even neighbour: 3
// gives 4.5 and then 4, 5 gives 3.5 and then 4, 15 gives 22.5 and then 22. Target sizes become 0
// for children and 2 for super, whatever the key says; normal keeps the key's size.
TEST_P(Difficulty, ScalesTimeLimitAndSetsSize) {
    TGame& g = Parse(GetParam().Text, GetParam().Difficulty);
    EXPECT_EQ(g.Level.TimeLimit, GetParam().TimeLimit);
    EXPECT_EQ(g.Level.Targets[1].Size, GetParam().Size);
    EXPECT_EQ(g.Level.Targets[10].Size, g.Difficulty == dfSuper ? 2 : 0);  // no key: override only
    EXPECT_EQ(g.Level.Magnets[1].Size, 1);  // magnets keep their size
}

// Without a TIMELIMIT key the default of 1000 stays unscaled at each difficulty. Two thousand
// million times 3/2 is beyond 32 bits, so the result stops at the largest or smallest int32_t
// instead of wrapping round.
INSTANTIATE_TEST_SUITE_P(
    Rules, Difficulty,
    testing::Values(TDifficultyCase{"TIMELIMIT=1000\rT1_SIZE=1\rM1_SIZE=1", dfNormal, 1000, 1},
                    TDifficultyCase{"TIMELIMIT=1000\rT1_SIZE=1\rM1_SIZE=1", dfChildren, 1500, 0},
                    TDifficultyCase{"TIMELIMIT=1000\rT1_SIZE=1\rM1_SIZE=1", dfSuper, 700, 2},
                    TDifficultyCase{"TIMELIMIT=3\rM1_SIZE=1", dfChildren, 4, 0},
                    TDifficultyCase{"TIMELIMIT=5\rM1_SIZE=1", dfSuper, 4, 2},
                    TDifficultyCase{"TIMELIMIT=15\rM1_SIZE=1", dfChildren, 22, 0},
                    TDifficultyCase{"TIMELIMIT=15\rM1_SIZE=1", dfSuper, 10, 2},
                    TDifficultyCase{"TIMELIMIT=-15\rM1_SIZE=1", dfSuper, -10, 2},
                    TDifficultyCase{"M1_SIZE=1", dfNormal, 1000, 0},
                    TDifficultyCase{"M1_SIZE=1", dfChildren, 1000, 0},
                    TDifficultyCase{"M1_SIZE=1", dfSuper, 1000, 2},
                    TDifficultyCase{"TIMELIMIT=2000000000\rM1_SIZE=1", dfChildren, INT32_MAX, 0},
                    TDifficultyCase{"TIMELIMIT=-2000000000\rM1_SIZE=1", dfChildren, INT32_MIN, 0}));

// Colons part the points and commas part a point's numbers.
TEST_F(LevelTest, PathFromCoordArray) {
    TGame& g = Parse(
        "T1_COORDARRAY=100,200,30:300,200,30:100,200,0\r"
        "T2_COORDARRAY=5,6:7,8,9,10:: 11 ,$C,13:\r");
    const TPathPoint* p = g.Level.Targets[1].Path;
    // Point 3 is not in the text and keeps its reset value of 0.
    EXPECT_EQ((std::vector<int32_t>{p[0].X, p[0].Y, p[0].Frames, p[1].X, p[1].Y, p[1].Frames,
                                    p[2].X, p[2].Y, p[2].Frames, p[3].X}),
              (std::vector<int32_t>{100, 200, 30, 300, 200, 30, 100, 200, 0, 0}));
    // The second path holds the odd forms. "5,6" lacks Frames and gets 0, the fourth number of
    // "7,8,9,10" is dropped, and the empty point reads as zeros. In " 11 ,$C,13" the blank after
    // 11 spoils that number, so the point is 0, 12, 13.
    const TPathPoint* q = g.Level.Targets[2].Path;
    EXPECT_EQ((std::vector<int32_t>{q[0].X, q[0].Y, q[0].Frames}), (std::vector<int32_t>{5, 6, 0}));
    EXPECT_EQ((std::vector<int32_t>{q[1].X, q[1].Y, q[1].Frames}), (std::vector<int32_t>{7, 8, 9}));
    EXPECT_EQ((std::vector<int32_t>{q[2].X, q[2].Y, q[2].Frames}), (std::vector<int32_t>{0, 0, 0}));
    EXPECT_EQ((std::vector<int32_t>{q[3].X, q[3].Y, q[3].Frames}),
              (std::vector<int32_t>{0, 12, 13}));
}

// Writes 25 points whose X is their own number, so point j must hold j + 1 up to the last one
// kept.
TEST_F(LevelTest, PathKeepsTwentyPoints) {
    std::string path;
    for (int j = 0; j < 25; ++j) path += (j ? ":" : "") + std::to_string(j + 1) + ",1,1";
    TGame& g = Parse("T4_COORDARRAY=" + path);
    for (int j = 0; j < kPathPoints; ++j) EXPECT_EQ(g.Level.Targets[4].Path[j].X, j + 1);
    // Points beyond the limit must be dropped and not run on into the next target's record.
    EXPECT_EQ(g.Level.Targets[5].Path[0].X, 0);
}

// Target 10 shares its first digit with target 1, and T1_VISIBLE comes last in the text, so
// numbers must be matched whole and line order must not matter.
TEST_F(LevelTest, TargetAndMagnetKeys) {
    TGame& g = Parse(
        "T10_VISIBLE=1\rT10_NEEDHIT=1\rT10_X=120\rT10_Y=340\rT10_ISBONUS=2\rT10_BONUSNUMBER=5\r"
        "T10_TYPE=3\rT10_SIZE=1\rT10_PICTUREINDEX=4\rT10_PHAZE1=7\rT10_PHAZE2=8\rT10_GOTYPE=1\r"
        "M3_VISIBLE=1\rM3_X=50\rM3_Y=60\rM3_SIZE=2\rM3_PHAZE1=9\rT1_VISIBLE=1\r");
    const TTargetRec& t = g.Level.Targets[10];
    // PathIndex comes last in the list; no key was given for it, so it still has its reset value
    // of -1.
    EXPECT_EQ(
        (std::vector<int32_t>{t.Visible, t.NeedHit, t.X, t.Y, t.IsBonus, t.BonusNumber, t.Type,
                              t.Size, t.PictureIndex, t.Phase1, t.Phase2, t.GoType, t.PathIndex}),
        (std::vector<int32_t>{1, 1, 120, 340, 2, 5, 3, 1, 4, 7, 8, 1, -1}));
    const TMagnetRec& m = g.Level.Magnets[3];
    EXPECT_EQ((std::vector<int32_t>{m.Visible, m.X, m.Y, m.Size, m.Phase}),
              (std::vector<int32_t>{1, 50, 60, 2, 9}));
    EXPECT_EQ(g.Level.Targets[1].Visible, 1);
    EXPECT_EQ(g.Level.Targets[2].Visible, 0);
    EXPECT_EQ(g.Level.Magnets[1].Visible, 0);
}

// Fields are read in a fixed order of keys, not in the order of the lines. T1_X stands before the
// empty T1_VISIBLE in the text but is read after it, so it keeps its default. The header was read
// before the stop, and its time limit is already scaled: 500 at 7/10 is 350.
TEST_F(LevelTest, EmptyFlagStopsTheParseAtTheFirstTarget) {
    TGame& g = Parse(
        "NAME=Half\rISNIGHT=1\rTIMELIMIT=500\rBACKGROUNDTYPE=3\rT1_X=5\rT1_VISIBLE=\r"
        "T2_VISIBLE=1\rM1_VISIBLE=1\r",
        dfSuper);
    EXPECT_EQ(g.LoadError, 2);
    EXPECT_EQ(g.Level.Name, "Half");
    EXPECT_EQ(g.Level.IsNight, 1);
    EXPECT_EQ(g.Level.TimeLimit, 350);
    EXPECT_EQ(g.Level.BackgroundType, 3);
    // These defaults include Size 0, so the super difficulty's size of 2 is not given to the
    // target that stops the parse or to those after it.
    for (int n = 1; n <= kTargetCount; ++n) ExpectDefaultTarget(g.Level.Targets[n], 5);
    EXPECT_EQ(g.Level.Magnets[1].Visible, 0);
}

TEST_F(LevelTest, EmptyFlagStopsTheParsePartWay) {
    TGame& g = Parse(
        "T1_VISIBLE=1\rT2_VISIBLE=1\rT3_VISIBLE=1\rT3_X=9\rT3_NEEDHIT=\r"
        "ISWIND=1\rM1_VISIBLE=1\r",
        dfSuper);
    EXPECT_EQ(g.LoadError, 2);
    // ISWIND stands below the empty flag in the text but is still read, because the header keys
    // come before the targets' keys.
    EXPECT_EQ(g.Level.IsWind, 1);
    EXPECT_EQ(g.Level.Targets[2].Visible, 1);
    EXPECT_EQ(g.Level.Targets[2].Size, 2);  // read whole, override included
    EXPECT_EQ(g.Level.Targets[3].Visible, 1);
    EXPECT_EQ(g.Level.Targets[3].X, 0);     // after the failing key
    EXPECT_EQ(g.Level.Targets[3].Size, 0);  // no override
    EXPECT_EQ(g.Level.Magnets[1].Visible, 0);
}

// The stop can also fall inside the header. ISMIRROR is read before ISTIME and keeps its value,
// while TIMELIMIT comes later and stays at the default 1000.
TEST_F(LevelTest, EmptyHeaderFlagStopsBeforeTheTargets) {
    TGame& g = Parse("ISMIRROR=1\rISTIME=\rTIMELIMIT=5\rT1_VISIBLE=1");
    EXPECT_EQ(g.LoadError, 2);
    EXPECT_EQ(g.Level.IsMirror, 1);
    EXPECT_EQ(g.Level.TimeLimit, 1000);
    EXPECT_EQ(g.Level.Targets[1].Visible, 0);
}

// Sets the game up by hand, because Parse would set the level number back to 1. Number 2 in a
// scenario of one level reports the same LoadError 2 as an empty flag does, and the existing
// level's text is not used instead.
TEST_F(LevelTest, LevelNumberOutsideTheScenarioKeepsDefaults) {
    game->Levels = {"T1_VISIBLE=1"};
    game->LevelNumber = 2;
    game->LoadError = 0;
    game->ParseLevelDescription();
    EXPECT_EQ(game->LoadError, 2);
    EXPECT_EQ(game->Level.Targets[1].Visible, 0);
}

// Min and Max are both inclusive. Equal values mean a fixed result, different ones a random choice
// between them.
struct TIndexCase {
    int Pictures;
    const char* Value;  // nullptr: no key
    int Min, Max;       // the accepted range of the result
};

void PrintTo(const TIndexCase& c, std::ostream* out) {
    *out << c.Pictures << " pictures, " << Quoted(c.Value);
}

class PictureIndex : public LevelTest, public testing::WithParamInterface<TIndexCase> {};

// Forty seeds give forty repeatable draws. Each result must lie within the range, and the number
// of different results must equal its width, 4 for 1..4, so a choice that never reaches one
// picture fails too.
TEST_P(PictureIndex, TakenWhenValidElseRandomButNotTheFirst) {
    const auto& c = GetParam();
    SetPictures(3, c.Pictures);
    std::string text = c.Value ? std::string("T1_PICTUREINDEX=") + c.Value : "";
    std::set<int32_t> seen;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        // Seeding comes before each parse, because the random index is drawn during the parse.
        RandomSeed(seed);
        int32_t index = Parse(text).Level.Targets[1].PictureIndex;
        EXPECT_GE(index, c.Min);
        EXPECT_LE(index, c.Max);
        seen.insert(index);
    }
    EXPECT_EQ(int(seen.size()), c.Max - c.Min + 1);  // every allowed picture turns up
}

// A written 0 is valid and gives the first picture, although the random choice avoids it. With 2
// pictures that choice is down to picture 1, and with 1 or none the result is 0 whatever the key
// says.
INSTANTIATE_TEST_SUITE_P(Pictures, PictureIndex,
                         testing::Values(TIndexCase{5, "0", 0, 0}, TIndexCase{5, "4", 4, 4},
                                         TIndexCase{5, "-1", 1, 4}, TIndexCase{5, "5", 1, 4},
                                         TIndexCase{5, nullptr, 1, 4}, TIndexCase{2, nullptr, 1, 1},
                                         TIndexCase{1, nullptr, 0, 0}, TIndexCase{1, "0", 0, 0},
                                         TIndexCase{1, "3", 0, 0}, TIndexCase{0, nullptr, 0, 0},
                                         TIndexCase{0, "0", 0, 0}, TIndexCase{0, "2", 0, 0}));

class BackgroundIndex : public LevelTest, public testing::WithParamInterface<TIndexCase> {};

// Works like the target picture test, except that the random choice may also give the first
// background: 3 backgrounds allow 0..2.
TEST_P(BackgroundIndex, TakenWhenValidElseRandom) {
    const auto& c = GetParam();
    SetPictures(c.Pictures, 5);
    std::string text = c.Value ? std::string("BACKGROUNDINDEX=") + c.Value : "";
    std::set<int32_t> seen;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        RandomSeed(seed);
        int32_t index = Parse(text).Level.BackgroundIndex;
        EXPECT_GE(index, c.Min);
        EXPECT_LE(index, c.Max);
        seen.insert(index);
    }
    EXPECT_EQ(int(seen.size()), c.Max - c.Min + 1);
}

// -1 and 3 lie just outside the valid indexes of 3 backgrounds and are treated like a key that is
// not there. With no backgrounds the index is 0, even when 2 is asked for.
INSTANTIATE_TEST_SUITE_P(Backgrounds, BackgroundIndex,
                         testing::Values(TIndexCase{3, "2", 2, 2}, TIndexCase{3, "0", 0, 0},
                                         TIndexCase{3, "-1", 0, 2}, TIndexCase{3, "3", 0, 2},
                                         TIndexCase{3, nullptr, 0, 2}, TIndexCase{1, "7", 0, 0},
                                         TIndexCase{0, nullptr, 0, 0}, TIndexCase{0, "0", 0, 0},
                                         TIndexCase{0, "2", 0, 0}));

}  // namespace
