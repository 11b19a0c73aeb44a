#pragma once
#include <cstdint>
#include <string>
#include <vector>

std::string ScrambleAdd(const std::string& data, const std::string& key);
std::string ScrambleSub(const std::string& data, const std::string& key);
int32_t LevelChecksum(const std::vector<std::string>& levels);
// Shows the certificate's seven lines in a message box; false (and nothing shown) if unsound.
bool ShowCertificate(const std::string& data, const std::string& key);
