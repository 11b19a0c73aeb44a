/*
 * Converts text between the two encodings through iconv, collecting the output in pieces of up to
 * 256 bytes. Where no converter can be opened, the input comes back unchanged.
 */
#include "platform/encoding.h"

#include <iconv.h>

#include <cerrno>

namespace {
std::string Convert(const std::string& in, const char* to, const char* from) {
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
        // E2BIG only means that the buffer is full: src and left already stand past the converted
        // input, so the next pass goes on there with the buffer empty again.
        if (r == size_t(-1) && errno != E2BIG) {
            // Skip one byte that has no counterpart (or a broken sequence) and go on.
            ++src;
            --left;
        }
    }
    iconv_close(cd);
    return out;
}
}  // namespace

std::string Cp1251ToUtf8(const std::string& cp1251) { return Convert(cp1251, "UTF-8", "CP1251"); }

std::string Utf8ToCp1251(const std::string& utf8) { return Convert(utf8, "CP1251", "UTF-8"); }
