#include "common/encoding.h"

#include <iconv.h>

#include <cerrno>

namespace {

// The length of the well-formed UTF-8 sequence at the front of s (1 for a byte that starts
// none), so that one character without a counterpart becomes one replacement.
size_t Utf8SequenceLength(const unsigned char* s, size_t left) {
    const unsigned char lead = s[0];
    const size_t n = lead >= 0xF0 && lead <= 0xF4   ? 4
                     : lead >= 0xE0 && lead <= 0xEF ? 3
                     : lead >= 0xC2 && lead <= 0xDF ? 2
                                                    : 1;
    if (n > left) return 1;
    for (size_t i = 1; i < n; ++i)
        if ((s[i] & 0xC0) != 0x80) return 1;
    return n;
}

// Converts with iconv; a character (or broken sequence) that has no counterpart in the target
// becomes the replacement, so the text never silently loses a character.
std::string Convert(const std::string& in, const char* to, const char* from, bool fromUtf8,
                    const char* replacement) {
    iconv_t cd = iconv_open(to, from);
    if (cd == iconv_t(-1)) return in;
    std::string out;
    char buffer[256];
    char* src = const_cast<char*>(in.data());
    size_t left = in.size();
    while (left > 0) {
        char* dst = buffer;
        size_t room = sizeof buffer;
        size_t r = iconv(cd, &src, &left, &dst, &room);
        out.append(buffer, size_t(dst - buffer));
        if (r == size_t(-1) && errno != E2BIG) {
            const size_t skip =
                fromUtf8 ? Utf8SequenceLength(reinterpret_cast<unsigned char*>(src), left) : 1;
            src += skip;
            left -= skip;
            out += replacement;
        }
    }
    iconv_close(cd);
    return out;
}

}  // namespace

std::string Cp1251ToUtf8(const std::string& cp1251) {
    return Convert(cp1251, "UTF-8", "CP1251", false, "\xEF\xBF\xBD");  // U+FFFD
}

std::string Utf8ToCp1251(const std::string& utf8) {
    return Convert(utf8, "CP1251", "UTF-8", true, "?");
}

std::string Utf8ToTypedCp1251(const std::string& utf8) {
    return Convert(utf8, "CP1251", "UTF-8", true, "");
}

std::string AsciiLower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}
