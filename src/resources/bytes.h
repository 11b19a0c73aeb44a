#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/files.h"  // ReadFileToString, WriteStringToFile, kBlockSize

// Byte strings: std::string used as raw bytes.

// The file cut into blocks of kBlockSize bytes, the last one shorter.
bool ReadFileToBlocks(const std::string& fileName, std::vector<std::string>& blocks);
std::string IntToBytes(int32_t v);
int32_t BytesToInt(const std::string& s);
