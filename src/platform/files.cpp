#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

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

// The file's bytes as stored now; none when it is not a readable file.
std::optional<std::string> ReadStoredFile(const std::string& name) {
    if (!FileExists(name)) return std::nullopt;
    std::ifstream in(name, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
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

bool TFiles::Amend(const std::string& name, const TFileChange& change) {
    const std::optional<std::string> changed = change(ReadStoredFile(name));
    return !changed || Replace(name, *changed);
}

void TFiles::Changed(const std::string&) {}
