/*
 * Makes the raw bytes of a level text fit to show in a message and finds out what is wrong with a
 * value. NumberProblem and FlagLooksOff work by elimination: values that need no complaint from
 * them leave first, and the later tests rely on that order. The functions share no changing state,
 * so they can be called in any order.
 */
#include "scenario/level_check_text.h"

#include <cstdint>
#include <cstdio>

#include "common/encoding.h"
#include "scenario/index_collection.h"

namespace {

constexpr size_t kEchoLength = 48;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// False when from is at or past the end, so a lone "-" or "0x" does not pass as a number.
bool AllOf(const std::string& text, size_t from, const char* set) {
    return from < text.size() && text.find_first_not_of(set, from) == std::string::npos;
}

}  // namespace

std::string TrimBlanks(const std::string& text) {
    size_t from = 0, to = text.size();
    while (from < to && IsBlank(text[from])) ++from;
    while (to > from && IsBlank(text[to - 1])) --to;
    return text.substr(from, to - from);
}

std::string QuotedLevelText(const std::string& cp1251) {
    std::string quoted = "'";
    quoted += EchoLevelText(cp1251);
    quoted += '\'';
    return quoted;
}

std::string EchoLevelText(const std::string& cp1251) {
    const bool cut = cp1251.size() > kEchoLength;
    std::string shown;
    for (char c : cut ? cp1251.substr(0, kEchoLength) : cp1251) {
        // Compared as uint8_t, since a signed char would make letters beyond ASCII negative and
        // have them escaped as control bytes.
        if (uint8_t(c) < 32) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", unsigned(uint8_t(c)));
            shown += hex;
        } else {
            shown += c;
        }
    }
    return Cp1251ToUtf8(shown) + (cut ? "..." : "");
}

TNumberProblem NumberProblem(const std::string& value) {
    int32_t v = 0;
    if (TryAsIntText(value, v)) return npNone;
    if (value.empty()) return npEmpty;
    if (IsBlank(value.back())) return npEndsInBlank;
    size_t at = value.find_first_not_of(' ');
    if (at != std::string::npos && (value[at] == '-' || value[at] == '+')) ++at;
    // "-3000000000" ends here: the sign is skipped and only digits follow, so its size is
    // reported.
    if (AllOf(value, at, "0123456789")) return npOutsideInt32;
    size_t hex = value.find_first_not_of(' ');
    if (hex != std::string::npos) {
        if (value.compare(hex, 2, "0x") == 0 || value.compare(hex, 2, "0X") == 0)
            hex += 2;
        else if (value[hex] == '$' || value[hex] == 'x' || value[hex] == 'X')
            hex += 1;
        else
            hex = std::string::npos;
    }
    // "$123456789" comes with hex at 1 and nine digits after it, and gives npLongHex.
    if (hex != std::string::npos && AllOf(value, hex, "0123456789abcdefABCDEF")) return npLongHex;
    return npNotNumber;
}

bool FlagLooksOff(const std::string& value) {
    if (value.empty() || value[0] == '0') return false;
    const std::string word = AsciiLower(TrimBlanks(value));
    // "нет" in Windows-1251, small and capital.
    static const char* const kOffWords[] = {"no", "false",        "off",          "n",
                                            "f",  "\xED\xE5\xF2", "\xCD\xE5\xF2", "\xCD\xC5\xD2"};
    // " 0" counts as on for the game because it does not start with "0"; only the trimmed word
    // shows the zero.
    if (!word.empty() && word[0] == '0') return true;
    for (const char* off : kOffWords)
        if (word == off) return true;
    return false;
}

bool LooksLikeUtf8(const std::string& bytes) {
    bool beyondAscii = false;
    for (size_t i = 0; i < bytes.size();) {
        uint8_t b = uint8_t(bytes[i]);
        // 9 marks a byte that cannot start a character.
        size_t follow = b < 0x80             ? 0
                        : (b & 0xE0) == 0xC0 ? 1
                        : (b & 0xF0) == 0xE0 ? 2
                        : (b & 0xF8) == 0xF0 ? 3
                                             : 9;
        if (follow == 9 || (follow == 1 && b < 0xC2)) return false;
        if (i + follow >= bytes.size() && follow > 0) return false;
        // The Windows-1251 bytes CD E5 F2 fail here: CD asks for one following byte, but E5 does
        // not have the form 10xxxxxx.
        for (size_t k = 1; k <= follow; ++k)
            if ((uint8_t(bytes[i + k]) & 0xC0) != 0x80) return false;
        beyondAscii |= follow > 0;
        i += follow + 1;
    }
    return beyondAscii;
}
