// Temporary stand-in so the graphics code can be tested; replaced by the real routines at merge.
#include "resources/bytes.h"

#include <cstdio>
#include <filesystem>

bool ReadFileToString(const std::string& fileName, std::string& out, size_t limit) {
    out.clear();
    std::FILE* f = std::fopen(fileName.c_str(), "rb");
    if (!f) return false;
    char block[kBlockSize];
    for (;;) {
        size_t n = std::fread(block, 1, kBlockSize, f);
        if (n == 0) break;
        out.append(block, n);
        if (limit != 0 && out.size() >= limit) break;
    }
    bool ok = !std::ferror(f);
    std::fclose(f);
    if (!ok) out.clear();
    return ok;
}

bool WriteStringToFile(const std::string& fileName, const std::string& data) {
    std::FILE* f = std::fopen(fileName.c_str(), "wb");
    if (!f) return false;
    bool ok = data.empty() || std::fwrite(data.data(), 1, data.size(), f) == data.size();
    return std::fclose(f) == 0 && ok;
}

bool ReadFileToBlocks(const std::string& fileName, std::vector<std::string>& blocks) {
    blocks.clear();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(fileName, ec)) return false;
    std::FILE* f = std::fopen(fileName.c_str(), "rb");
    if (!f) return false;
    char block[kBlockSize];
    for (;;) {
        size_t n = std::fread(block, 1, kBlockSize, f);
        if (n == 0) break;
        blocks.emplace_back(block, n);
    }
    bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

std::string IntToBytes(int32_t v) {
    uint32_t u = uint32_t(v);
    return std::string{char(u & 255), char((u >> 8) & 255), char((u >> 16) & 255), char(u >> 24)};
}

int32_t BytesToInt(const std::string& s) {
    std::string padded = std::string(4, '\0') + s;
    const unsigned char* b =
        reinterpret_cast<const unsigned char*>(padded.data()) + padded.size() - 4;
    return int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 |
                   uint32_t(b[3]) << 24);
}
