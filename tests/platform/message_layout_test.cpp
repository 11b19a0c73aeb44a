// Where the message box goes and how its text is broken into lines.
#include "platform/message_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/play_measures.h"

namespace {

// Eight pixels a byte: easy to reckon with.
int EightEach(const std::string& s) { return int(s.size()) * 8; }

// The origin is off zero on both axes, so a layout that centred the box without adding the
// window's own position would fail the checks of X and Y.
const TMessageRect kWindow{265, 190, kFieldWidth, kFieldHeight};

// Puts back the one blank that a break between words takes away, so the result equals the text
// only if no word was lost, split or moved.
std::string Joined(const TMessageLayout& l) {
    std::string all;
    for (const std::string& line : l.Lines) all += (all.empty() ? "" : " ") + line;
    return all;
}

TEST(MessageLayout, AShortMessageIsOneLineInABoxCentredOnTheWindow) {
    const TMessageLayout l = LayoutMessage("Ошибка!", EightEach, 18, kWindow);
    ASSERT_EQ(l.Lines.size(), 1u);
    EXPECT_EQ(l.Lines[0], "Ошибка!");
    EXPECT_EQ(l.Box.W, kMessageMinWidth);
    // One line of 18 pixels and the button, with padding above the text, between text and button,
    // and below the button.
    EXPECT_EQ(l.Box.H, 3 * kMessagePadding + 18 + kMessageButtonHeight);
    EXPECT_EQ(l.Box.X + l.Box.W / 2, kWindow.X + kWindow.W / 2);
    EXPECT_EQ(l.Box.Y, kWindow.Y + (kWindow.H - l.Box.H) / 2);
    // The button sits centred at the bottom, inside the box.
    EXPECT_EQ(l.Button.X, (l.Box.W - kMessageButtonWidth) / 2);
    EXPECT_EQ(l.Button.Y + l.Button.H, l.Box.H - kMessagePadding);
}

TEST(MessageLayout, ALongMessageIsBrokenBetweenWordsAndKeepsEveryWord) {
    std::string text;
    // word0 to word39 with blanks between them make 269 bytes, which is 2152 pixels at eight a
    // byte.
    for (int i = 0; i < 40; ++i) text += (i ? " " : "") + std::string("word") + std::to_string(i);
    const TMessageLayout l = LayoutMessage(text, EightEach, 18, kWindow);
    EXPECT_GT(l.Lines.size(), 1u);
    for (const std::string& line : l.Lines) {
        EXPECT_LE(EightEach(line), kMessageTextWidth) << line;
        EXPECT_FALSE(line.empty());
        EXPECT_NE(line.front(), ' ');
    }
    EXPECT_EQ(Joined(l), text);
    int widest = 0;
    for (const std::string& line : l.Lines) widest = std::max(widest, EightEach(line));
    EXPECT_EQ(l.Box.W, widest + 2 * kMessagePadding) << "as wide as the widest line";
}

TEST(MessageLayout, LineEndsOfEveryKindBreakLinesAndEmptyLinesStay) {
    const struct {
        const char* Text;
        std::vector<std::string> Lines;
    } cases[] = {
        {"a\r\nb", {"a", "b"}},
        {"a\rb\nc", {"a", "b", "c"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"two  blanks", {"two  blanks"}},
        {"", {""}},
    };
    // CR LF has to count as one break: read as two, the first case would give an empty line
    // between a and b.
    for (const auto& c : cases)
        EXPECT_EQ(LayoutMessage(c.Text, EightEach, 18, kWindow).Lines, c.Lines) << c.Text;
}

TEST(MessageLayout, AWordWiderThanALineHasALineOfItsOwn) {
    // 640 pixels at eight a byte. The word is neither split nor cut; the box grows to hold it.
    const std::string wide(80, 'x');
    const TMessageLayout l = LayoutMessage("a " + wide + " b", EightEach, 18, kWindow);
    EXPECT_EQ(l.Lines, (std::vector<std::string>{"a", wide, "b"}));
    EXPECT_EQ(l.Box.W, 80 * 8 + 2 * kMessagePadding);
    EXPECT_EQ(l.Box.X + l.Box.W / 2, kWindow.X + kWindow.W / 2);
}

}  // namespace
