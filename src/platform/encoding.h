#pragma once
#include <string>

// Windows-1251 <-> UTF-8. Characters without a counterpart are dropped.
std::string Cp1251ToUtf8(const std::string& cp1251);
std::string Utf8ToCp1251(const std::string& utf8);
