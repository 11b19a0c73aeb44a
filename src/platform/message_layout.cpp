/*
 * Turns a message into line, box and button positions without drawing anything. The text is split
 * at its line ends, each paragraph is then wrapped by the caller's `width` function, and the
 * widest resulting line and the line count decide the box size. The box is placed in the parent's
 * coordinates, the text and button relative to the box.
 */
#include "platform/message_layout.h"

#include <algorithm>

namespace {

std::vector<std::string> Paragraphs(const std::string& text) {
    // Starts with one empty paragraph, so `out.back()` is valid at once and an empty message still
    // gives one line.
    std::vector<std::string> out(1);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out.emplace_back();
        } else {
            out.back() += c;
        }
    }
    return out;
}

// The words of one paragraph joined into lines that fit; blanks between words are kept as
// they were written, blanks at a break are dropped.
void BreakParagraph(const std::string& paragraph,
                    const std::function<int(const std::string&)>& width,
                    std::vector<std::string>& lines) {
    std::string line;
    size_t at = 0;
    while (at < paragraph.size()) {
        const size_t wordStart = paragraph.find_first_not_of(' ', at);
        if (wordStart == std::string::npos) break;
        size_t wordEnd = paragraph.find(' ', wordStart);
        if (wordEnd == std::string::npos) wordEnd = paragraph.size();
        const std::string gap = paragraph.substr(at, wordStart - at);
        const std::string word = paragraph.substr(wordStart, wordEnd - wordStart);
        // The gap is measured too, since it would be drawn. An empty line takes any word, however
        // wide; otherwise an overlong first word would push an empty line ahead of itself.
        if (!line.empty() && width(line + gap + word) > kMessageTextWidth) {
            lines.push_back(line);
            line = word;
        } else {
            line += (line.empty() ? "" : gap) + word;
        }
        at = wordEnd;
    }
    // Runs for an empty paragraph as well, which keeps blank lines: "a\n\nb" gives three lines.
    lines.push_back(line);
}

}  // namespace

TMessageLayout LayoutMessage(const std::string& utf8,
                             const std::function<int(const std::string&)>& width, int lineHeight,
                             const TMessageRect& parent) {
    TMessageLayout l;
    for (const std::string& p : Paragraphs(utf8)) BreakParagraph(p, width, l.Lines);
    int textWidth = 0;
    for (const std::string& line : l.Lines) textWidth = std::max(textWidth, width(line));
    l.LineHeight = lineHeight;
    l.Box.W = std::max(kMessageMinWidth, textWidth + 2 * kMessagePadding);
    // Padding goes above the text, between text and button, and below the button: two lines of 16
    // give 20 + 32 + 20 + 28 + 20 = 120.
    l.Box.H = kMessagePadding + int(l.Lines.size()) * lineHeight + kMessagePadding +
              kMessageButtonHeight + kMessagePadding;
    l.Box.X = parent.X + (parent.W - l.Box.W) / 2;
    l.Box.Y = parent.Y + (parent.H - l.Box.H) / 2;
    l.TextX = kMessagePadding;
    l.TextY = kMessagePadding;
    l.Button = {(l.Box.W - kMessageButtonWidth) / 2,
                l.Box.H - kMessagePadding - kMessageButtonHeight, kMessageButtonWidth,
                kMessageButtonHeight};
    return l;
}
