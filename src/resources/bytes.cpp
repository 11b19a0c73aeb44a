#include "resources/bytes.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files.h"

namespace {

// Reads one block, short only at the end of the file; -1 on a read error.
ssize_t ReadBlock(int fd, char* buffer) {
    size_t filled = 0;
    while (filled < kBlockSize) {
        ssize_t got = ::read(fd, buffer + filled, kBlockSize - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return -1;
        if (got == 0) break;
        filled += size_t(got);
    }
    return ssize_t(filled);
}

int OpenForReading(const std::string& fileName) {
    if (!FileExists(fileName)) return -1;
    return ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
}

}  // namespace

// Reads a file block by block, handing each block to take, until the end of the file or until
// take asks to stop; false when the file cannot be opened or a read fails.
template <typename TTake>
bool ReadBlocks(const std::string& fileName, TTake take) {
    int fd = OpenForReading(fileName);
    if (fd < 0) return false;
    char buffer[kBlockSize];
    bool ok = true;
    for (;;) {
        ssize_t got = ReadBlock(fd, buffer);
        if (got < 0) ok = false;
        if (got <= 0 || !take(buffer, size_t(got))) break;
    }
    ::close(fd);
    return ok;
}

bool ReadFileToString(const std::string& fileName, std::string& out, size_t limit) {
    out.clear();
    const bool read = ReadBlocks(fileName, [&](const char* block, size_t size) {
        out.append(block, size);
        // The limit is looked at only between whole blocks.
        return limit == 0 || out.size() < limit;
    });
    if (!read) out.clear();
    return read;
}

bool WriteStringToFile(const std::string& fileName, const std::string& data) {
    return WriteWhole(fileName, data);
}

bool ReadFileToBlocks(const std::string& fileName, std::vector<std::string>& blocks) {
    blocks.clear();
    return ReadBlocks(fileName, [&](const char* block, size_t size) {
        blocks.emplace_back(block, size);
        return true;
    });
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
