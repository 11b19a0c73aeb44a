#pragma once
#include <functional>
#include <string>
#include <vector>

// Where a message box goes and how its text is laid out: the text broken into lines that fit,
// an OK button under them, the box centred on the game's window.
struct TMessageRect {
    int X = 0, Y = 0, W = 0, H = 0;
};

struct TMessageLayout {
    std::vector<std::string> Lines;            // UTF-8, every word of the message in order
    TMessageRect Box;                          // on the screen
    int TextX = 0, TextY = 0, LineHeight = 0;  // in the box
    TMessageRect Button;                       // in the box
};

inline constexpr int kMessagePadding = 20;
inline constexpr int kMessageTextWidth = 440;  // lines are broken to stay within this
inline constexpr int kMessageMinWidth = 240;
inline constexpr int kMessageButtonWidth = 88, kMessageButtonHeight = 28;

// Breaks a UTF-8 message at its line ends (CR LF, CR or LF) and between words so that no line
// is wider than kMessageTextWidth as `width` measures it (a single word that is wider keeps a
// line of its own), and centres the box on `parent`.
TMessageLayout LayoutMessage(const std::string& utf8,
                             const std::function<int(const std::string&)>& width, int lineHeight,
                             const TMessageRect& parent);
