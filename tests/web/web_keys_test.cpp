/*
 * Checks how a browser key event becomes what the game expects, and which keys the page takes away
 * from the browser. MapWebKey turns the key text, the physical key code and the modifiers into a
 * TWebKeyPress; WebKeyIsGames then decides from that press, and from whether the editor is open,
 * who gets the key.
 */
#include "backends/web/web_keys.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "support/case_print.h"

namespace {

// Key is the text the browser reports, in UTF-8, and Code is the place on the keyboard. The two
// can disagree: "Ф" on KeyA must give the virtual key 'A' but the character 0xD4. A VirtualKey of
// 0xFF is expected for keys without a code of their own here, and empty Characters means that
// nothing is typed.
struct TKeyCase {
    const char* Key;
    const char* Code;
    TWebModifiers Mods;
    uint16_t VirtualKey;
    std::string Characters;  // cp1251
};

// The cases below have no names, so this text is what tells them apart when one fails.
void PrintTo(const TKeyCase& c, std::ostream* out) {
    *out << Quoted(c.Key) << " " << c.Code << (c.Mods.Ctrl ? " ctrl" : "")
         << (c.Mods.Alt ? " alt" : "") << (c.Mods.Meta ? " meta" : "");
}

class WebKeyMapping : public testing::TestWithParam<TKeyCase> {};

// None of the table's keys may ask for fullscreen; those that do have their own test.
TEST_P(WebKeyMapping, GivesTheDesktopsEvents) {
    const TKeyCase& c = GetParam();
    const TWebKeyPress press = MapWebKey(c.Key, c.Code, c.Mods);
    EXPECT_FALSE(press.Fullscreen);
    EXPECT_EQ(press.VirtualKey, c.VirtualKey);
    EXPECT_EQ(press.Characters, c.Characters);
}

// The modifiers stand in the order Ctrl, Alt, Meta. Ctrl with a letter gives the letter's number
// in the alphabet, taken from Code: R is the 18th, so 0x12, and "ы" on KeyS gives 0x13 like a
// Latin S. Adding Alt, or using Meta instead, types nothing, while Alt alone still lets "€"
// through as 0x88. Without a name generator the cases are simply numbered, so the same key may
// appear twice.
INSTANTIATE_TEST_SUITE_P(
    Keys, WebKeyMapping,
    testing::Values(
        TKeyCase{"ArrowLeft", "ArrowLeft", {}, VK_LEFT, ""},
        TKeyCase{"ArrowUp", "ArrowUp", {}, VK_UP, ""},
        TKeyCase{"ArrowRight", "ArrowRight", {}, VK_RIGHT, ""},
        TKeyCase{"ArrowDown", "ArrowDown", {}, VK_DOWN, ""},
        TKeyCase{" ", "Space", {}, VK_SPACE, " "},
        // Enter, Backspace and Esc are also typed characters, as on the desktop.
        TKeyCase{"Enter", "Enter", {}, VK_RETURN, "\r"},
        TKeyCase{"Enter", "NumpadEnter", {}, VK_RETURN, "\r"},
        TKeyCase{"Backspace", "Backspace", {}, VK_BACK, "\b"},
        TKeyCase{"Escape", "Escape", {}, VK_ESCAPE, "\x1b"}, TKeyCase{"a", "KeyA", {}, 'A', "a"},
        TKeyCase{"Z", "KeyZ", {}, 'Z', "Z"}, TKeyCase{"7", "Digit7", {}, '7', "7"},
        // A Russian layout: the key keeps its place, the character comes in cp1251.
        TKeyCase{"ж", "Semicolon", {}, 0xFF, "\xe6"}, TKeyCase{"Ф", "KeyA", {}, 'A', "\xd4"},
        TKeyCase{"ё", "Backquote", {}, 0xFF, "\xb8"}, TKeyCase{"№", "Digit3", {}, '3', "\xb9"},
        // A character the game's code page lacks types nothing, as on the desktop; nor do
        // shortcuts.
        TKeyCase{"€", "KeyE", {false, true, false}, 'E', "\x88"},
        TKeyCase{"漢", "KeyQ", {}, 'Q', ""}, TKeyCase{"ä", "Quote", {}, 0xFF, ""},
        TKeyCase{"😀", "KeyQ", {}, 'Q', ""},
        // With Ctrl a letter types its control character, by its place whatever the layout.
        TKeyCase{"r", "KeyR", {true, false, false}, 'R', "\x12"},
        TKeyCase{"z", "KeyZ", {true, false, false}, 'Z', "\x1a"},
        TKeyCase{"Y", "KeyY", {true, false, false}, 'Y', "\x19"},
        TKeyCase{"ы", "KeyS", {true, false, false}, 'S', "\x13"},
        TKeyCase{"7", "Digit7", {true, false, false}, '7', ""},
        TKeyCase{"Enter", "Enter", {true, false, false}, VK_RETURN, "\r"},
        TKeyCase{"z", "KeyZ", {true, true, false}, 'Z', ""},
        TKeyCase{"z", "KeyZ", {false, false, true}, 'Z', ""},
        // The editor's keys.
        TKeyCase{"F2", "F2", {}, VK_F2, ""}, TKeyCase{"F5", "F5", {}, VK_F5, ""},
        TKeyCase{"Tab", "Tab", {}, VK_TAB, ""}, TKeyCase{"Delete", "Delete", {}, VK_DELETE, ""},
        TKeyCase{"PageUp", "PageUp", {}, VK_PRIOR, ""},
        TKeyCase{"PageDown", "PageDown", {}, VK_NEXT, ""}, TKeyCase{"F3", "F3", {}, VK_F3, ""},
        TKeyCase{"F9", "F9", {}, VK_F9, ""}, TKeyCase{"Insert", "Insert", {}, VK_INSERT, ""},
        TKeyCase{"c", "KeyC", {false, false, true}, 'C', ""},
        TKeyCase{"Shift", "ShiftLeft", {}, 0xFF, ""}, TKeyCase{"F6", "F6", {}, 0xFF, ""},
        TKeyCase{"Dead", "Quote", {}, 0xFF, ""},
        // The level editor's keys.
        TKeyCase{"Tab", "Tab", {}, VK_TAB, ""}, TKeyCase{"PageUp", "PageUp", {}, VK_PRIOR, ""},
        TKeyCase{"PageDown", "PageDown", {}, VK_NEXT, ""},
        TKeyCase{"Insert", "Insert", {}, VK_INSERT, ""},
        TKeyCase{"Delete", "Delete", {}, VK_DELETE, ""}, TKeyCase{"F2", "F2", {}, VK_F2, ""},
        TKeyCase{"F3", "F3", {}, VK_F3, ""}, TKeyCase{"F9", "F9", {}, VK_F9, ""},
        TKeyCase{"+", "NumpadAdd", {}, 0xFF, "+"}));

// Enter asks for fullscreen only together with Alt; alone it stays an ordinary key.
TEST(WebKeys, FullscreenKeysAreThePagesOwn) {
    EXPECT_TRUE(MapWebKey("F11", "F11", {}).Fullscreen);
    EXPECT_TRUE(MapWebKey("Enter", "Enter", {false, true, false}).Fullscreen);
    EXPECT_FALSE(MapWebKey("Enter", "Enter", {}).Fullscreen);
}

// Asks without the second argument, which must give the answers for play outside the editor: F5
// and Tab stay with the browser. Ctrl+R does too, although MapWebKey gives it a character, so
// having something to type is not enough to claim a key.
TEST(WebKeys, BrowserKeepsItsShortcuts) {
    EXPECT_TRUE(WebKeyIsGames(MapWebKey(" ", "Space", {})));
    EXPECT_TRUE(WebKeyIsGames(MapWebKey("ArrowDown", "ArrowDown", {})));
    EXPECT_TRUE(WebKeyIsGames(MapWebKey("я", "KeyZ", {})));
    EXPECT_FALSE(WebKeyIsGames(MapWebKey("r", "KeyR", {true, false, false})));
    EXPECT_FALSE(WebKeyIsGames(MapWebKey("F5", "F5", {})));
    EXPECT_FALSE(WebKeyIsGames(MapWebKey("Tab", "Tab", {})));
}

// In the editor its keys are the game's, so the browser neither reloads (F5), moves the focus
// (Tab) nor undoes or saves the page (Ctrl+Z, Ctrl+Y, Ctrl+S); its other shortcuts stay.
TEST(WebKeys, TheEditorsKeysAreTheGamesInTheEditorOnly) {
    // InEditor and Elsewhere are the answers expected from WebKeyIsGames with true and with false
    // as its second argument.
    struct TCase {
        const char* Key;
        const char* Code;
        TWebModifiers Mods;
        bool InEditor, Elsewhere;
    };
    const TWebModifiers ctrl{true, false, false};
    // Three groups: keys claimed in the editor only, keys never claimed (Ctrl+R, Ctrl+C, Ctrl+V
    // and F6), and plain typing keys claimed in both places.
    const TCase cases[] = {
        {"F5", "F5", {}, true, false},         {"F2", "F2", {}, true, false},
        {"F3", "F3", {}, true, false},         {"Insert", "Insert", {}, true, false},
        {"Tab", "Tab", {}, true, false},       {"Delete", "Delete", {}, true, false},
        {"PageUp", "PageUp", {}, true, false}, {"PageDown", "PageDown", {}, true, false},
        {"z", "KeyZ", ctrl, true, false},      {"y", "KeyY", ctrl, true, false},
        {"s", "KeyS", ctrl, true, false},      {"r", "KeyR", ctrl, false, false},
        {"c", "KeyC", ctrl, false, false},     {"v", "KeyV", ctrl, false, false},
        {"F6", "F6", {}, false, false},        {"a", "KeyA", {}, true, true},
        {" ", "Space", {}, true, true},        {"Escape", "Escape", {}, true, true},
    };
    for (const TCase& c : cases) {
        // Mapped once and asked about twice, since the mapping knows nothing of the editor; only
        // the decision depends on it.
        const TWebKeyPress press = MapWebKey(c.Key, c.Code, c.Mods);
        EXPECT_EQ(WebKeyIsGames(press, true), c.InEditor) << c.Key << (c.Mods.Ctrl ? " ctrl" : "");
        EXPECT_EQ(WebKeyIsGames(press, false), c.Elsewhere)
            << c.Key << (c.Mods.Ctrl ? " ctrl" : "");
    }
}

}  // namespace
