/*
 * Copies the format text, putting the next value in place of each %s or %d. Both letters take
 * either kind of value, since the value's own type decides how it is written.
 */
#include "platform/format.h"

namespace {
std::string ArgText(const TFormatArg& arg) {
    if (const auto* s = std::get_if<std::string>(&arg)) return *s;
    return std::to_string(std::get<int64_t>(arg));
}
}  // namespace

std::string FormatText(std::string_view format, std::initializer_list<TFormatArg> args) {
    return FormatText(format, std::span<const TFormatArg>(args.begin(), args.size()));
}

std::string FormatText(std::string_view format, std::span<const TFormatArg> values) {
    size_t next = 0;
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c != '%' || i + 1 >= format.size()) {
            out += c;
            continue;
        }
        char spec = format[i + 1];
        if (spec == '%') {
            out += '%';
            ++i;
        } else if (spec == 's' || spec == 'd') {
            // A placeholder with no value left vanishes: "%s-%d" given only "A" yields "A-".
            if (next < values.size()) out += ArgText(values[next++]);
            ++i;
        } else {
            // Only the percent sign is copied here; the next pass copies the character after it.
            out += c;
        }
    }
    return out;
}
