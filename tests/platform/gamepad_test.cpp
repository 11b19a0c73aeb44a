#include "platform/gamepad.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/keys.h"
#include "support/case_print.h"

namespace {

struct TButtonCase {
    TPadButton Button;
    uint16_t VirtualKey;
    int Character;  // -1: no character
};

void PrintTo(const TButtonCase& c, std::ostream* out) { *out << "button " << int(c.Button); }

class PadButtons : public testing::TestWithParam<TButtonCase> {};

TEST_P(PadButtons, GiveTheKeyboardsPress) {
    const TButtonCase& c = GetParam();
    std::optional<TPadKey> key = PadButtonKey(c.Button);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->VirtualKey, c.VirtualKey);
    EXPECT_EQ(TypedControlCharacter(key->VirtualKey), c.Character);
}

INSTANTIATE_TEST_SUITE_P(
    Mapping, PadButtons,
    testing::Values(TButtonCase{pbA, VK_SPACE, -1}, TButtonCase{pbB, VK_ESCAPE, 27},
                    TButtonCase{pbStart, VK_RETURN, 13}, TButtonCase{pbUp, VK_UP, -1},
                    TButtonCase{pbDown, VK_DOWN, -1}, TButtonCase{pbLeft, VK_LEFT, -1},
                    TButtonCase{pbRight, VK_RIGHT, -1}));

TEST(PadButtons, OtherButtonsDoNothing) { EXPECT_FALSE(PadButtonKey(pbOther)); }

// Feeds a sequence of axis values and collects the keys pressed.
std::vector<uint16_t> Presses(TStickAxis& axis, std::initializer_list<int> values) {
    std::vector<uint16_t> keys;
    for (int v : values)
        if (auto key = axis.Move(v)) {
            EXPECT_EQ(TypedControlCharacter(key->VirtualKey), -1);
            keys.push_back(key->VirtualKey);
        }
    return keys;
}

TEST(PadStick, OnePushPastTheThresholdGivesOnePress) {
    TLeftStick stick;
    // A slow push to the right, held, wobbling above the release band: one Right.
    EXPECT_EQ(Presses(stick.X, {2000, 9000, 15999, 16000, 30000, 32767, 12000, 20000, 8000}),
              std::vector<uint16_t>{VK_RIGHT});
    // Left and up likewise; y grows downward.
    EXPECT_EQ(Presses(stick.Y, {-5000, -32768, -20000}), std::vector<uint16_t>{VK_UP});
}

TEST(PadStick, ReturningPastTheHysteresisThenPushingAgainGivesASecondPress) {
    TLeftStick stick;
    EXPECT_EQ(Presses(stick.Y, {20000, 7999, 20000}), (std::vector<uint16_t>{VK_DOWN, VK_DOWN}));
    // Back only to the release threshold is not back: still one press.
    TStickAxis x(VK_LEFT, VK_RIGHT);
    EXPECT_EQ(Presses(x, {-20000, -8000, -20000}), std::vector<uint16_t>{VK_LEFT});
}

TEST(PadStick, FlickingStraightToTheOtherSidePressesThatSide) {
    TStickAxis x(VK_LEFT, VK_RIGHT);
    EXPECT_EQ(Presses(x, {30000, -30000, 30000}),
              (std::vector<uint16_t>{VK_RIGHT, VK_LEFT, VK_RIGHT}));
}

}  // namespace
