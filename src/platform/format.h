#pragma once
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// Fills the %s and %d placeholders of a text-table entry in order ("%%" is a percent sign).
// Values are data: a name full of % signs is inserted as it is and never read as a format.
using TFormatArg = std::variant<std::string, int64_t>;

std::string FormatText(std::string_view format, std::initializer_list<TFormatArg> args);
std::string FormatText(std::string_view format, std::span<const TFormatArg> args);
