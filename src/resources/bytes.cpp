#include "resources/bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files.h"

namespace {

// Opens a regular file for reading, without waiting: a pipe with no writer would otherwise
// block the open, and a device or a pipe would never end. The kind and size are taken from the
// open descriptor, so the file checked is the file read. -1 when it is no regular file, cannot
// be opened, or is larger than limit.
int OpenRegularFile(const std::string& fileName, size_t limit) {
    if (fileName.empty() || fileName.find('\0') != std::string::npos) return -1;
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0 ||
        uint64_t(info.st_size) > limit) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Reads up to size bytes, short only at the end of the file; -1 on a read error.
ssize_t ReadSome(int fd, char* buffer, size_t size) {
    size_t filled = 0;
    while (filled < size) {
        const ssize_t got = ::read(fd, buffer + filled, size - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return -1;
        if (got == 0) break;
        filled += size_t(got);
    }
    return ssize_t(filled);
}

}  // namespace

bool ReadFileToString(const std::string& fileName, std::string& out, size_t limit) {
    out.clear();
    const int fd = OpenRegularFile(fileName, limit);
    if (fd < 0) return false;
    // A file that grew after it was opened is still cut at one byte past the limit.
    bool ok = true;
    char buffer[kBlockSize];
    for (;;) {
        const ssize_t got = ReadSome(fd, buffer, kBlockSize);
        if (got < 0 || out.size() + size_t(got) > limit) ok = false;
        if (!ok || got == 0) break;
        out.append(buffer, size_t(got));
    }
    ::close(fd);
    if (!ok) out.clear();
    return ok;
}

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
