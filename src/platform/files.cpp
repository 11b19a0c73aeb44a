/*
 * Carries out the game's file operations on the current folder, leaving whole-file reading and
 * writing to the helpers of whole_files.h. Replace, CreateNew and Amend each call Changed once the
 * new content is stored, and not when they fail or write nothing.
 */
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/whole_files.h"

namespace {

// The most a file read by Amend may hold; anything larger counts as not readable.
constexpr size_t kAmendReadLimit = size_t(16) << 20;

// No file has a name with a zero byte in it; the system would read a shorter name.
bool UsableName(const std::string& name) {
    return !name.empty() && name.find('\0') == std::string::npos;
}

bool EndsWith(const std::string& name, const std::string& suffix) {
    // The length test comes first: with a suffix longer than the name, the pointer below would
    // start before the text.
    return name.size() >= suffix.size() &&
           strcasecmp(name.c_str() + name.size() - suffix.size(), suffix.c_str()) == 0;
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
        // An interrupted call wrote nothing, so the same range is tried again.
        if (put < 0 && errno == EINTR) continue;
        // Zero bytes written counts as a failure too; otherwise the loop could spin without
        // progress.
        if (put <= 0) return false;
        data += put;
        size -= size_t(put);
    }
    return true;
}

bool ReadFileToString(const std::string& fileName, std::string& out, size_t limit) {
    std::optional<std::string> stored;
    if (UsableName(fileName)) stored = ReadStored(fileName, limit);
    // out is assigned in both cases, so a failed read never leaves the caller's earlier content in
    // it.
    out = stored ? std::move(*stored) : std::string();
    return stored.has_value();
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
    if (!WriteWhole(name, bytes)) return false;
    Changed(name);
    return true;
}

TCreateResult TFiles::CreateNew(const std::string& name, const std::string& bytes) {
    if (!UsableName(name)) return crFailed;
    const TCreateResult result = CreateWhole(name, bytes);
    // crTaken left the existing file alone, so there is no change to report.
    if (result == crCreated) Changed(name);
    return result;
}

bool TFiles::Amend(const std::string& name, const TFileChange& change) {
    if (!UsableName(name)) return false;
    // The lock lives until the function returns, so reading, changing and writing form one step
    // for every copy that takes the same lock.
    const TLockFile lock(name + ".lock");
    const std::optional<std::string> changed = change(ReadStored(name, kAmendReadLimit));
    // No new content is a success: the change decided that nothing needs writing.
    if (!changed) return true;
    if (!WriteWhole(name, *changed)) return false;
    Changed(name);
    return true;
}

// Files on the disk need no further step; a derived class overrides this to react to a write.
void TFiles::Changed(const std::string&) {}
