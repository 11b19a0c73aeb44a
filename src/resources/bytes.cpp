#include "resources/bytes.h"

#include <algorithm>
#include <fstream>

// Simple block-wise file routines; the scenario branch brings the full versions.
bool ReadFileToString(const std::string& fileName, std::string& out, size_t limit) {
    out.clear();
    std::ifstream in(fileName, std::ios::binary);
    if (!in) return false;
    char block[kBlockSize];
    for (;;) {
        in.read(block, kBlockSize);
        std::streamsize got = in.gcount();
        if (got <= 0) break;
        out.append(block, size_t(got));
        if (limit != 0 && out.size() >= limit) break;
    }
    if (in.bad()) {
        out.clear();
        return false;
    }
    return true;
}

bool WriteStringToFile(const std::string& fileName, const std::string& data) {
    std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    for (size_t at = 0; at < data.size(); at += kBlockSize)
        out.write(data.data() + at, std::streamsize(std::min(kBlockSize, data.size() - at)));
    out.close();
    return !out.fail();
}

bool ReadFileToBlocks(const std::string& fileName, std::vector<std::string>& blocks) {
    blocks.clear();
    std::ifstream in(fileName, std::ios::binary);
    if (!in) return false;
    char block[kBlockSize];
    for (;;) {
        in.read(block, kBlockSize);
        std::streamsize got = in.gcount();
        if (got <= 0) break;
        blocks.emplace_back(block, size_t(got));
    }
    return !in.bad();
}

std::string IntToBytes(int32_t v) {
    uint32_t u = uint32_t(v);
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i) s[i] = char((u >> (8 * i)) & 0xFF);
    return s;
}

int32_t BytesToInt(const std::string& s) {
    std::string four = std::string(4, '\0') + s;
    four = four.substr(four.size() - 4);
    uint32_t u = 0;
    for (int i = 3; i >= 0; --i) u = (u << 8) | uint8_t(four[i]);
    return int32_t(u);
}
