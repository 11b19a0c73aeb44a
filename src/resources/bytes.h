#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Byte strings: std::string used as raw bytes. Whole files move in blocks of 4096 bytes.
constexpr size_t kBlockSize = 4096;

bool ReadFileToString(const std::string& fileName, std::string& out, size_t limit);
// Writes the file whole or not at all (WriteWhole): a failed write keeps the old file.
bool WriteStringToFile(const std::string& fileName, const std::string& data);
bool ReadFileToBlocks(const std::string& fileName, std::vector<std::string>& blocks);
std::string IntToBytes(int32_t v);
int32_t BytesToInt(const std::string& s);
