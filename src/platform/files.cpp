#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

// No file has a name with a zero byte in it; the system would read a shorter name.
bool UsableName(const std::string& name) {
    return !name.empty() && name.find('\0') == std::string::npos;
}

bool EndsWith(const std::string& name, const std::string& suffix) {
    return name.size() >= suffix.size() &&
           strcasecmp(name.c_str() + name.size() - suffix.size(), suffix.c_str()) == 0;
}

// The folder part of a name, "." for a bare name.
std::string FolderOf(const std::string& name) {
    const size_t slash = name.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : name.substr(0, slash);
}

// Makes a finished rename durable: the folder's own entry list goes to the disk.
void FlushFolder(const std::string& folder) {
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return;
    ::fsync(dir);
    ::close(dir);
}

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

}  // namespace

bool FileExists(const std::string& name) {
    struct stat info;
    if (!UsableName(name)) return false;
    return ::stat(name.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t put = ::write(fd, data, size);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        data += put;
        size -= size_t(put);
    }
    return true;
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
    if (fileName.find('\0') != std::string::npos) return false;
    int fd = ::open(fileName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, data.data(), data.size());
    // A failed close can mean the last bytes never reached the disk.
    if (::close(fd) != 0) ok = false;
    return ok;
}

bool TFiles::Read(const std::string& name, std::string& bytes, size_t limit) {
    return ReadFileToString(name, bytes, limit);
}

bool TFiles::Exists(const std::string& name) { return FileExists(name); }

std::vector<std::string> TFiles::List(const std::string& suffix) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(".");
    if (!dir) return names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != ".." && EndsWith(name, suffix)) names.push_back(name);
    }
    ::closedir(dir);
    return names;
}

bool TFiles::Replace(const std::string& name, const std::string& bytes) {
    if (!UsableName(name)) return false;
    const std::string temp = name + "." + std::to_string(::getpid()) + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temp.c_str(), name.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    FlushFolder(FolderOf(name));
    Changed(name);
    return true;
}

TCreateResult TFiles::CreateNew(const std::string& name, const std::string& bytes) {
    if (!UsableName(name)) return crFailed;
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return errno == EEXIST ? crTaken : crFailed;
    bool ok = WriteAll(fd, bytes.data(), bytes.size());
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        ::unlink(name.c_str());  // never leave a half-written file behind
        return crFailed;
    }
    Changed(name);
    return crCreated;
}

void TFiles::Changed(const std::string&) {}
