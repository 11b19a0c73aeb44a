#include "resources/bytes.h"

#include "platform/files.h"

bool WriteStringToFile(const std::string& fileName, const std::string& data) {
    return WriteWhole(fileName, data);
}

bool ReadFileToBlocks(const std::string& fileName, std::vector<std::string>& blocks, size_t limit) {
    blocks.clear();
    std::string bytes;
    if (!ReadFileToString(fileName, bytes, limit)) return false;
    for (size_t at = 0; at < bytes.size(); at += kBlockSize)
        blocks.push_back(bytes.substr(at, kBlockSize));
    return true;
}

std::string IntToBytes(int32_t v) {
    uint32_t u = uint32_t(v);
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i) bytes[i] = char((u >> (8 * i)) & 0xFF);
    return bytes;
}

// Reads the last four bytes little-endian; a shorter string counts as zero-padded in front.
int32_t BytesToInt(const std::string& s) {
    uint32_t u = 0;
    size_t n = s.size();
    for (size_t i = 0; i < 4; ++i) {
        uint8_t b = i < n ? uint8_t(s[n - 1 - i]) : 0;  // i-th byte from the end
        u |= uint32_t(b) << (8 * (3 - i));
    }
    return int32_t(u);
}
