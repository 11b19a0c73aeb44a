/*
 * Each message goes out twice: first as UTF-8 on standard error, then as cp1251 to the one stored
 * handler, if it is set.
 */
#include "platform/message_box.h"

#include <cstdio>

#include "platform/encoding.h"
#include "platform/format.h"

namespace {
TMessageHandler& Handler() {
    // A function-local static is built on first use, so a call during another file's static
    // initialization still finds a constructed handler.
    static TMessageHandler handler;
    return handler;
}

// One line on standard error: line breaks inside the message become spaces.
void WriteToStderr(const std::string& utf8) {
    std::string line;
    for (size_t i = 0; i < utf8.size(); ++i) {
        char c = utf8[i];
        if (c == '\r') {
            // Skips the LF of a CR LF pair, so the pair gives one space.
            if (i + 1 < utf8.size() && utf8[i + 1] == '\n') ++i;
            line += ' ';
        } else if (c == '\n') {
            line += ' ';
        } else {
            line += c;
        }
    }
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
}
}  // namespace

void ShowMessage(const std::string& cp1251Text) {
    WriteToStderr(Cp1251ToUtf8(cp1251Text));
    if (Handler()) Handler()(cp1251Text);
}

void ShowFileMessage(const std::string& cp1251Format, const std::string& fileName) {
    // Format and name are brought to one encoding before they are joined.
    WriteToStderr(FormatText(Cp1251ToUtf8(cp1251Format), {fileName}));
    if (Handler()) Handler()(FormatText(cp1251Format, {Utf8ToCp1251(fileName)}));
}

void SetMessageHandler(TMessageHandler handler) { Handler() = std::move(handler); }
