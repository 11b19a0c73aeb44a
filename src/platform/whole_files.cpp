#include "platform/whole_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

// Every write goes to "<name>.<pid>.tmp" in the file's own folder first, so that the rename
// that puts it in place never crosses a filesystem and a reader never sees half a file.

namespace {

std::string FolderOf(const std::string& name) {
    const size_t slash = name.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : name.substr(0, slash);
}

std::string BareName(const std::string& name) {
    const size_t slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

bool EndsWithExactly(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() &&
           s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Whether two files are of one kind: their names end alike from the last dot on ("main.tbl" and
// "my.tbl"); a name without a dot is a kind of its own.
bool SameKind(const std::string& target, const std::string& bare) {
    const size_t dot = bare.rfind('.');
    if (dot == std::string::npos) return target == bare;
    return EndsWithExactly(target, bare.substr(dot));
}

void FlushFolder(const std::string& folder) {
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return;
    ::fsync(dir);
    ::close(dir);
}

std::string TemporaryName(const std::string& name) {
    return name + "." + std::to_string(::getpid()) + ".tmp";
}

// The process id in a temporary file's name "<target>.<pid>.tmp" (0 when the entry is not one),
// and the target's name.
pid_t TemporaryOwner(const std::string& entry, std::string& target) {
    constexpr size_t kTmp = 4;  // ".tmp"
    if (!EndsWithExactly(entry, ".tmp")) return 0;
    const size_t dot = entry.rfind('.', entry.size() - kTmp - 1);
    if (dot == std::string::npos || dot == 0) return 0;
    const std::string digits = entry.substr(dot + 1, entry.size() - kTmp - dot - 1);
    if (digits.empty() || digits.size() > 9 ||
        digits.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    target = entry.substr(0, dot);
    return pid_t(std::atol(digits.c_str()));
}

bool ProcessGone(pid_t pid) {
    return pid > 1 && pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH;
}

// Removes what a process killed while writing left behind: temporary files beside files of the
// same kind as this one, whose process no longer runs. Only the names are removed; nothing is
// followed.
void RemoveStaleTemporaries(const std::string& name) {
    const std::string bare = BareName(name);
    DIR* dir = ::opendir(FolderOf(name).c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        std::string target;
        const pid_t owner = TemporaryOwner(entry->d_name, target);
        if (owner == 0 || !SameKind(target, bare) || !ProcessGone(owner)) continue;
        ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

// A new file of this process's temporary name holding the bytes, flushed to the disk; false
// (and nothing left) when it cannot be made whole. An entry already there is a leftover of an
// earlier process with this id, or was put there: it is removed, never written through.
bool WriteTemporary(const std::string& temp, const std::string& bytes) {
    constexpr int kCreate = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::open(temp.c_str(), kCreate, 0666);
    if (fd < 0 && errno == EEXIST && ::unlink(temp.c_str()) == 0)
        fd = ::open(temp.c_str(), kCreate, 0666);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

bool EntryExists(const std::string& name) {
    struct stat info;
    return ::lstat(name.c_str(), &info) == 0;
}

// Puts the finished temporary file under the name only if no entry has it.
TCreateResult LinkUnlessTaken(const std::string& temp, const std::string& name) {
    if (::link(temp.c_str(), name.c_str()) == 0) return crCreated;
    if (errno == EEXIST) return crTaken;
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0)
        return crCreated;
    if (errno == EEXIST) return crTaken;
#endif
    return crFailed;
}

// Where a folder has no hard links: exclusive creation, the bytes written in place.
TCreateResult CreateInPlace(const std::string& name, const std::string& bytes) {
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return errno == EEXIST ? crTaken : crFailed;
    bool ok = WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok) ::unlink(name.c_str());
    return ok ? crCreated : crFailed;
}

}  // namespace

bool WriteWhole(const std::string& name, const std::string& bytes) {
    if (name.empty() || name.find('\0') != std::string::npos) return false;
    RemoveStaleTemporaries(name);
    const std::string temp = TemporaryName(name);
    if (!WriteTemporary(temp, bytes)) return false;
    if (::rename(temp.c_str(), name.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    FlushFolder(FolderOf(name));
    return true;
}

TCreateResult CreateWhole(const std::string& name, const std::string& bytes) {
    if (EntryExists(name)) return crTaken;  // saves writing a file only to find the name taken
    RemoveStaleTemporaries(name);
    const std::string temp = TemporaryName(name);
    if (!WriteTemporary(temp, bytes)) return crFailed;
    TCreateResult result = LinkUnlessTaken(temp, name);
    ::unlink(temp.c_str());
    if (result == crFailed && !EntryExists(name)) result = CreateInPlace(name, bytes);
    FlushFolder(FolderOf(name));
    return result;
}

std::optional<std::string> ReadStored(const std::string& name, size_t limit) {
    const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::optional<std::string> bytes;
    struct stat info;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && uint64_t(info.st_size) <= limit) {
        bytes.emplace();
        char block[65536];
        for (;;) {
            const ssize_t got = ::read(fd, block, sizeof block);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0 || bytes->size() + size_t(got) > limit) bytes.reset();
            if (got <= 0 || !bytes) break;
            bytes->append(block, size_t(got));
        }
    }
    ::close(fd);
    return bytes;
}

TLockFile::TLockFile(const std::string& name)
    : FFd(::open(name.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666)) {
    struct stat info;
    bool usable = FFd >= 0 && ::fstat(FFd, &info) == 0 && S_ISREG(info.st_mode);
    while (usable && ::flock(FFd, LOCK_EX) != 0) usable = errno == EINTR;
    if (!usable && FFd >= 0) {
        ::close(FFd);
        FFd = -1;
    }
}

TLockFile::~TLockFile() {
    if (FFd >= 0) ::close(FFd);  // closing lets the lock go
}
