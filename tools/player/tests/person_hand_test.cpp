// The person's hand: never faster than five presses a second, never before it could have seen
// the level, and in the end a level won with its own keys only.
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

}  // namespace
