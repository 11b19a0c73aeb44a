#pragma once
#include <string>
#include <string_view>

// Windows-1251 <-> UTF-8. A character without a counterpart, or a byte that starts no
// character, becomes one visible replacement: '?' in cp1251, U+FFFD in UTF-8.
std::string Cp1251ToUtf8(const std::string& cp1251);
std::string Utf8ToCp1251(const std::string& utf8);
// Typed text in cp1251: a character the code page lacks (ä, an emoji) is dropped, not typed as
// '?', so that typing it changes nothing.
std::string Utf8ToTypedCp1251(const std::string& utf8);

// The text with its ASCII capitals made small; every other byte stays as it is.
std::string AsciiLower(std::string_view text);
