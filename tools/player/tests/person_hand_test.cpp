// The person's hand: never faster than five presses a second, never before it could have seen
// the level, 200 to 300 ms from seeing to acting, and in the end a level won with its own keys
// only.
#include <gtest/gtest.h>

#include "person.h"
#include "person_trials.h"
#include "platform/keys.h"
#include "shipped_program.h"

namespace {

class PersonHand : public testing::TestWithParam<int> {};

TEST_P(PersonHand, PressesNoFasterThanAHandAndNotBeforeItSees) {
    TShippedProgram game;
    ASSERT_EQ(game.G().State, gsMenu) << "no built game folder";
    const TPersonTraits traits;
    TPerson person(game.Form, traits);
    const TTrial t = PlayTrial(game.Form, person, "main.lev", dfNormal, GetParam(), 3, 2400, false);
    const std::vector<TPress>& presses = person.Presses();
    ASSERT_FALSE(presses.empty());
    EXPECT_GE(presses.front().Frame, traits.ReactionMin) << "pressed before it could see";
    for (size_t i = 1; i < presses.size(); ++i)
        EXPECT_GE(presses[i].Frame - presses[i - 1].Frame, traits.PressGap) << "press " << i;
    EXPECT_TRUE(t.Won) << "an early level, won with these presses alone";
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, PersonHand, testing::Values(2, 4, 18));

constexpr int kTickMs = 25;  // the game's frame timer

// The frame of the person's first press on a level whose targets show from its first frame.
// Without slips of aim, timing and eye, the person decides the same way whatever its reaction
// time; the reaction only puts the decision later.
int FirstPressFrame(int level, int seed, TPersonTraits traits) {
    TShippedProgram game;
    if (game.G().State != gsMenu) return -1;
    traits.AimError = traits.TimingError = traits.EyeError = 0;
    TPerson person(game.Form, traits);
    PlayTrial(game.Form, person, "main.lev", dfNormal, level, seed, 400, false);
    return person.Presses().empty() ? -1 : person.Presses().front().Frame;
}

class PersonReaction : public testing::TestWithParam<int> {};

// From seeing the targets to the first key takes the person 200 to 300 ms longer than it takes
// one who acts on each frame as it is drawn.
TEST_P(PersonReaction, ReactsToWhatItSeesInTwoToThreeTenthsOfASecond) {
    TPersonTraits instant;
    instant.ReactionMin = instant.ReactionMax = 0;
    for (int seed : {1, 2, 3}) {
        const int first = FirstPressFrame(GetParam(), seed, instant);
        const int usual = FirstPressFrame(GetParam(), seed, TPersonTraits());
        ASSERT_GE(first, 0) << "seed " << seed << ": no press, or no built game folder";
        const int reactionMs = (usual - first) * kTickMs;
        EXPECT_GE(reactionMs, 200) << "seed " << seed << ": first key at frame " << usual;
        EXPECT_LE(reactionMs, 300) << "seed " << seed << ": first key at frame " << usual;
    }
}

// Levels whose targets stand still: when to set off does not depend on when they were seen.
INSTANTIATE_TEST_SUITE_P(StillTargets, PersonReaction, testing::Values(1, 2));

}  // namespace
