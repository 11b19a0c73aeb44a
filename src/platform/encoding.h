#pragma once
#include <string>

// Windows-1251 <-> UTF-8. A character without a counterpart, or a byte that starts no
// character, becomes one visible replacement: '?' in cp1251, U+FFFD in UTF-8.
std::string Cp1251ToUtf8(const std::string& cp1251);
std::string Utf8ToCp1251(const std::string& utf8);
