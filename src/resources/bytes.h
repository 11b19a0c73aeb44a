#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/files.h"  // ReadFileToString

// Byte strings: std::string used as raw bytes. Whole files move in blocks of 4096 bytes.
constexpr size_t kBlockSize = 4096;

// The largest file of each format the game reads; a bigger one is refused like an unreadable
// one. Each is far above what the format needs and what the game ships.
// A level file or a list file: the shipped levels are about 1 KB; a level of ten targets and
// ten magnets with every key set and full paths is under 10 KB.
constexpr size_t kTextFileLimit = size_t(64) << 10;
// A scenario: the 768-byte header and at most 128 level texts, so anything the compile mode
// makes of level files within their limit fits (the shipped main.lev is 14 KB).
constexpr size_t kScenarioFileLimit = size_t(16) << 20;
// A graphics container (the largest shipped one, back.ccg, is under 1 MB).
constexpr size_t kContainerFileLimit = size_t(64) << 20;
// A records table (396 bytes) and a certificate (well under 1 KB).
constexpr size_t kRecordsFileLimit = size_t(64) << 10;
constexpr size_t kCertificateFileLimit = size_t(64) << 10;

// As ReadFileToString, the bytes cut into blocks of kBlockSize (the last one shorter).
bool ReadFileToBlocks(const std::string& fileName, std::vector<std::string>& blocks, size_t limit);
// Writes the file whole or not at all (WriteWhole): a failed write keeps the old file.
bool WriteStringToFile(const std::string& fileName, const std::string& data);
std::string IntToBytes(int32_t v);
int32_t BytesToInt(const std::string& s);
