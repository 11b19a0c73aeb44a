/*
 * Turns a test case's values into short ASCII words for its printed name, keeping a null pointer,
 * an empty string and an empty list distinguishable.
 */
#include "support/case_print.h"

#include <cstdio>

std::string Quoted(std::string_view bytes) {
    std::string out = "\"";
    for (unsigned char c : bytes) {
        // Quotes and backslashes are escaped too, so an escape in the output cannot be confused
        // with the same characters in the input.
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
            out += char(c);
        } else {
            char code[5];
            std::snprintf(code, sizeof code, "\\x%02X", c);
            out += code;
        }
    }
    return out + "\"";
}

std::string Quoted(const char* text) { return text ? Quoted(std::string_view(text)) : "null"; }

const char* DifficultyName(TDifficulty difficulty) {
    switch (difficulty) {
        case dfChildren:
            return "children";
        case dfSuper:
            return "super";
        default:
            return "normal";
    }
}

std::string QuotedList(const std::vector<std::string>& words) {
    std::string out;
    for (const std::string& w : words) out += (out.empty() ? "" : " ") + Quoted(w);
    return out.empty() ? "none" : out;
}
