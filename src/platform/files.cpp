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
