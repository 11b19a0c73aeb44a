#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/keys.h"

namespace {

// A key on the keyboard goes down, and Enter, Backspace and Esc also type their character, with
// the key's repeat flag: the one rule every host delivers keys by.
TEST(WindowEvents, AKeyGoesDownAndTheControlKeysAlsoType) {
    struct TCase {
        uint16_t Key;
        int Typed;
    };
    const TCase cases[] = {{VK_RETURN, 13}, {VK_BACK, 8},        {VK_ESCAPE, 27}, {VK_SPACE, -1},
                           {VK_LEFT, -1},   {uint16_t('A'), -1}, {VK_F11, -1}};
    for (const TCase& c : cases) {
        for (bool repeat : {false, true}) {
            std::vector<std::string> seen;
            TWindowEvents events;
            events.KeyDown = [&](uint16_t k, bool r) {
                seen.push_back("down " + std::to_string(k) + (r ? " repeat" : ""));
            };
            events.KeyPress = [&](uint8_t ch, bool r) {
                seen.push_back("char " + std::to_string(ch) + (r ? " repeat" : ""));
            };
            events.Key(c.Key, repeat);
            const std::string flag = repeat ? " repeat" : "";
            std::vector<std::string> expected{"down " + std::to_string(c.Key) + flag};
            if (c.Typed >= 0) expected.push_back("char " + std::to_string(c.Typed) + flag);
            EXPECT_EQ(seen, expected) << c.Key;
        }
    }
    TWindowEvents none;  // a window nobody listens to
    none.Key(VK_RETURN, false);
}

// With Ctrl held a letter types its control character (Ctrl+A 1 ... Ctrl+Z 26); other keys type
// what they type without it.
TEST(WindowEvents, CtrlAndALetterTypesItsControlCharacter) {
    struct TCase {
        uint16_t Key;
        int Typed;
    };
    const TCase cases[] = {{uint16_t('A'), 1},      {uint16_t('S'), kCtrlS},
                           {uint16_t('Y'), kCtrlY}, {uint16_t('Z'), kCtrlZ},
                           {uint16_t('7'), -1},     {VK_F2, -1},
                           {VK_RETURN, 13},         {VK_DELETE, -1}};
    for (const TCase& c : cases) {
        std::vector<int> typed;
        TWindowEvents events;
        events.KeyPress = [&](uint8_t ch, bool) { typed.push_back(ch); };
        events.Key(c.Key, false, true);
        EXPECT_EQ(typed, c.Typed < 0 ? std::vector<int>{} : std::vector<int>{c.Typed}) << c.Key;
    }
}

}  // namespace
