// The sight's rules on their own: one frame of a sight under the level's effects, and the
// arrow presses, as the game and a player looking ahead both step them.
#include "gameplay/sight_rules.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/case_print.h"

namespace {

// Short form of a magnet for the tables: position and size alone, with RulesOf filling in the rest
// of the record.
struct TMagnetAt {
    int X, Y;
    uint8_t Size;
};

// One frame of one sight: Before and the effects go into a single StepSight call, and Step and
// After are what must come out. The table fills the fields by position, so a new field in the
// middle would shift the values after it.
struct TFrameCase {
    // Doubles as the suffix of the generated test name, so it must be unique in the table and hold
    // nothing but letters, digits and underscores.
    const char* Name;
    TSightState Before;
    TDifficulty Difficulty;
    float WindX, WindY;  // wind on when either is not 0
    bool MagneticEdges;
    std::vector<TMagnetAt> Magnets;
    TSightStep Step;
    TSightState After;
};

// GoogleTest finds this operator through the type's namespace and prints the case's name on a
// failure instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const TFrameCase& c) { return out << c.Name; }

// Builds the rules for one case on top of a default TSightRules, so whatever a case does not
// mention keeps its default.
TSightRules RulesOf(const TFrameCase& c) {
    TSightRules rules;
    rules.Difficulty = c.Difficulty;
    // The wind flag is derived, not stored in the case: 10 and 0 turn it on, 0 and 0 leave it off,
    // so a table row cannot ask for a wind of no strength.
    rules.Wind = c.WindX != 0.0f || c.WindY != 0.0f;
    rules.WindX = c.WindX;
    rules.WindY = c.WindY;
    rules.MagneticEdges = c.MagneticEdges;
    // Magnets are numbered from 1, so slot 0 keeps its default. Nothing here checks n against the
    // size of the array; the table's longest list has two magnets and fills slots 1 and 2.
    int n = 1;
    for (const TMagnetAt& m : c.Magnets) rules.Magnets[n++] = {1, m.X, m.Y, m.Size, 0};
    return rules;
}

class SightFrame : public testing::TestWithParam<TFrameCase> {};

// The step changes the sight in place, so it has to run before the field checks, and the case is
// read through a reference while the state is a copy. Positions are whole pixels and compare
// exactly.
TEST_P(SightFrame, MovesTestsTheEdgesAndAppliesTheEffects) {
    const TFrameCase& c = GetParam();
    TSightState s = c.Before;
    EXPECT_EQ(StepSight(s, RulesOf(c)), c.Step);
    EXPECT_EQ(s.X, c.After.X);
    EXPECT_EQ(s.Y, c.After.Y);
    // Speeds are sums of small fractions that have no exact float form, such as 1 + 0.2, so they
    // are compared within a few units in the last place.
    EXPECT_FLOAT_EQ(s.SpeedX, c.After.SpeedX);
    EXPECT_FLOAT_EQ(s.SpeedY, c.After.SpeedY);
    EXPECT_EQ(s.Waiting, c.After.Waiting);
}

// Serves as both Before and After where a waiting sight must come out unchanged. The rows that
// write out four values leave Waiting false, which is why the same place and speeds fly off in the
// second case.
const TSightState kStart{15, 489, 1.0f, 1.0f, true};

// Motion uses the speed from before the effects: at 8.9 the sight moves 8 pixels, and then wind 50
// adds 1, giving 9.9, cut to 9. Wind is divided by 50 on normal (-35 takes 1 to 0.3), 70 on
// children (7 adds 0.1) and 30 on super (3 adds 0.1). An edge pull is 0.05 on normal and 0.1 on
// super; a magnet pull is 0.1 on normal and 0.06 on children. In the last case the first magnet
// has already raised both speeds to 1.1 when the second fires, and the wind, which would add 1, is
// left out.
INSTANTIATE_TEST_SUITE_P(
    Cases, SightFrame,
    testing::Values(
        TFrameCase{
            "AWaitingSightStaysAndFeelsNoWind", kStart, dfNormal, 10, 0, true, {}, ssFlies, kStart},
        TFrameCase{"FliesAPixelEachWayAtTheFirstSpeeds",
                   {15, 489, 1, 1},
                   dfNormal,
                   0,
                   0,
                   false,
                   {},
                   ssFlies,
                   {16, 488, 1, 1}},
        TFrameCase{"DropsTheFractionTowardZero",
                   {300, 300, 1.9f, -2.7f},
                   dfNormal,
                   0,
                   0,
                   false,
                   {},
                   ssFlies,
                   {301, 302, 1.9f, -2.7f}},
        TFrameCase{"BelowOneDoesNotMove",
                   {300, 300, 0.9f, 0.9f},
                   dfNormal,
                   0,
                   0,
                   false,
                   {},
                   ssFlies,
                   {300, 300, 0.9f, 0.9f}},
        TFrameCase{"StaysOnTheRightMargin",
                   {739, 300, 1, 0},
                   dfNormal,
                   0,
                   0,
                   false,
                   {},
                   ssFlies,
                   {740, 300, 1, 0}},
        TFrameCase{"BeyondTheRightMarginFiresBeforeTheWind",
                   {740, 300, 1, 0},
                   dfNormal,
                   50,
                   0,
                   false,
                   {},
                   ssLeftField,
                   {741, 300, 1, 0}},
        TFrameCase{"BeyondTheTopFires",
                   {300, 10, 0, 1},
                   dfNormal,
                   0,
                   0,
                   false,
                   {},
                   ssLeftField,
                   {300, 9, 0, 1}},
        TFrameCase{"BeyondTheLeftFires",
                   {10, 300, -1, 0},
                   dfNormal,
                   0,
                   0,
                   false,
                   {},
                   ssLeftField,
                   {9, 300, -1, 0}},
        TFrameCase{"BeyondTheBottomFires",
                   {300, 509, 0, -1},
                   dfNormal,
                   0,
                   0,
                   false,
                   {},
                   ssLeftField,
                   {300, 510, 0, -1}},
        TFrameCase{"WindByDifficultyNormal",
                   {300, 300, 1, 1},
                   dfNormal,
                   10,
                   -35,
                   false,
                   {},
                   ssFlies,
                   {301, 299, 1.2f, 0.3f}},
        TFrameCase{"WindByDifficultyChildren",
                   {300, 300, 1, 1},
                   dfChildren,
                   7,
                   14,
                   false,
                   {},
                   ssFlies,
                   {301, 299, 1.1f, 1.2f}},
        TFrameCase{"WindByDifficultySuper",
                   {300, 300, 1, 1},
                   dfSuper,
                   3,
                   0,
                   false,
                   {},
                   ssFlies,
                   {301, 299, 1.1f, 1}},
        TFrameCase{"TheSpeedsAreCappedAtNine",
                   {300, 300, 8.9f, -8.9f},
                   dfNormal,
                   50,
                   -50,
                   false,
                   {},
                   ssFlies,
                   {308, 308, 9, -9}},
        // (374, 260) moves to (375, 259), the centre: it counts as the left and upper half.
        TFrameCase{"EdgesPullTheCentreLeftAndUp",
                   {374, 260, 1, 1},
                   dfNormal,
                   0,
                   0,
                   true,
                   {},
                   ssFlies,
                   {375, 259, 0.95f, 1.05f}},
        TFrameCase{"EdgesPullRightAndDownPastIt",
                   {375, 261, 1, 1},
                   dfSuper,
                   0,
                   0,
                   true,
                   {},
                   ssFlies,
                   {376, 260, 1.1f, 0.9f}},
        TFrameCase{"AMagnetPullsAWaitingSight",
                   kStart,
                   dfNormal,
                   0,
                   0,
                   false,
                   {{15, 489 - 46, 0}},
                   ssFlies,
                   {15, 489, 0.9f, 1.1f, true}},
        TFrameCase{"AMagnetNearTheStartFiresAtOnce",
                   kStart,
                   dfNormal,
                   0,
                   0,
                   false,
                   {{15, 489 - 44, 0}},
                   ssMagnetFired,
                   kStart},
        TFrameCase{"PullsAddUpAndFollowTheDifficulty",
                   {299, 301, 1, 1},
                   dfSuper,
                   0,
                   0,
                   false,
                   {{360, 300, 0}, {300, 360, 1}},
                   ssFlies,
                   {300, 300, 1, 1}},
        TFrameCase{"APullRightAndUpOnChildren",
                   {299, 301, 1, 1},
                   dfChildren,
                   0,
                   0,
                   false,
                   {{360, 240, 0}},
                   ssFlies,
                   {300, 300, 1.06f, 1.06f}},
        // One to the right pulls right and, level with the sight, up; one straight above pulls
        // up and, exactly in line, left.
        TFrameCase{"SmallMagnetsPullWithinFiftyPixels",
                   {299, 301, 1, 1},
                   dfNormal,
                   0,
                   0,
                   false,
                   {{349, 300, 2}, {300, 251, 2}},
                   ssFlies,
                   {300, 300, 1, 1.2f}},
        TFrameCase{"ASmallMagnetFiftyPixelsAwayDoesNotPull",
                   {299, 301, 1, 1},
                   dfNormal,
                   0,
                   0,
                   false,
                   {{350, 300, 2}, {300, 250, 2}},
                   ssFlies,
                   {300, 300, 1, 1}},
        TFrameCase{"AFiringMagnetStopsTheWind",
                   {299, 301, 1, 1},
                   dfNormal,
                   50,
                   0,
                   false,
                   {{360, 300, 0}, {322, 300, 2}},
                   ssMagnetFired,
                   {300, 300, 1.1f, 1.1f}}),
    [](const testing::TestParamInfo<TFrameCase>& info) { return std::string(info.param.Name); });

// One press from Start. Direction is 1 or -1 as the key gives it, before mirroring, so a mirrored
// case with direction 1 expects a lower speed.
struct TPressCase {
    TDifficulty Difficulty;
    bool Mirror;
    float Start;
    int Direction;
    float Expected;
};

// Has to stay in the namespace of TPressCase, since GoogleTest looks it up by the argument's type.
void PrintTo(const TPressCase& c, std::ostream* out) {
    *out << DifficultyName(c.Difficulty) << (c.Mirror ? ", mirrored" : "") << ", from " << c.Start
         << (c.Direction > 0 ? ", faster" : ", slower");
}

class SightPress : public testing::TestWithParam<TPressCase> {};

// Presses one axis and then the other on the same sight, so both must follow the same rule and
// neither may disturb the other.
TEST_P(SightPress, ChangesBothSpeedsTheSameWay) {
    const TPressCase c = GetParam();
    TSightRules rules;
    rules.Difficulty = c.Difficulty;
    rules.Mirror = c.Mirror;
    // Both speeds begin equal, so one Expected value serves for both axes.
    TSightState s{300, 300, c.Start, c.Start};
    SteerSight(s, c.Direction, 0, rules);
    EXPECT_FLOAT_EQ(s.SpeedX, c.Expected);
    // The horizontal press must leave the vertical speed alone; this has to be checked before the
    // vertical press below changes it.
    EXPECT_FLOAT_EQ(s.SpeedY, c.Start);
    SteerSight(s, 0, c.Direction, rules);
    EXPECT_FLOAT_EQ(s.SpeedY, c.Expected);
    // SteerSpeed takes no mirror argument, so its result can be compared with the table in the
    // plain cases alone.
    if (!c.Mirror) {
        EXPECT_FLOAT_EQ(SteerSpeed(c.Start, c.Direction, c.Difficulty), c.Expected);
    }
}

// A press changes the speed by 1 and stops at the limits: 8.5 + 1 is cut to 9, and 1.5 - 1 is
// raised to the floor of 1 on super. On children the floor is 0, so 0.5 - 1 ends at 0. The floor
// holds back slowing but does not lift a speed already under it: from -2 a faster press gives -1,
// not 1. Mirrored, direction 1 takes 5 to 4.
INSTANTIATE_TEST_SUITE_P(
    ByDifficultyAndMirror, SightPress,
    testing::Values(
        TPressCase{dfNormal, false, 1.0f, 1, 2.0f}, TPressCase{dfNormal, false, 8.5f, 1, 9.0f},
        TPressCase{dfNormal, false, 9.0f, 1, 9.0f}, TPressCase{dfNormal, false, 1.0f, -1, 1.0f},
        TPressCase{dfSuper, false, 1.5f, -1, 1.0f}, TPressCase{dfChildren, false, 1.0f, -1, 0.0f},
        TPressCase{dfChildren, false, 0.5f, -1, 0.0f},
        TPressCase{dfNormal, false, 0.5f, -1, 0.5f},  // below the floor: left alone
        TPressCase{dfNormal, false, -2.0f, 1, -1.0f}, TPressCase{dfNormal, false, 3.0f, 0, 3.0f},
        TPressCase{dfNormal, true, 5.0f, 1, 4.0f}, TPressCase{dfNormal, true, 5.0f, -1, 6.0f}));

}  // namespace
