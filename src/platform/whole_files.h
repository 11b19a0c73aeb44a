#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include "platform/files.h"

// The pieces under TFiles' writes: files that appear whole or not at all, the lock beside a file
// and the reading of a file as it is stored now. WriteWhole (files.h) is the third.

// Creates the file holding bytes only if no entry of that name exists: the bytes are written
// and flushed to a temporary file, which is then linked under the name, so that a kill or a
// full disk never leaves a short file. Where the folder has no hard links, the file is created
// exclusively and written in place.
TCreateResult CreateWhole(const std::string& name, const std::string& bytes);

// The whole content of a regular file, or nullopt when there is none of that name, it cannot
// be read, or it holds more than limit bytes. Never waits on a pipe or a device.
std::optional<std::string> ReadStored(const std::string& name, size_t limit);

// An advisory lock (flock) on the lock file of that name, held for the object's lifetime.
// Copies of the game that take the same lock file run one after the other. Where no lock can
// be had (a read-only folder, a filesystem without locks, a lock file that is a link or not a
// plain file), the object holds nothing and the work goes on unlocked.
class TLockFile {
public:
    explicit TLockFile(const std::string& name);
    ~TLockFile();
    TLockFile(const TLockFile&) = delete;
    TLockFile& operator=(const TLockFile&) = delete;

private:
    int FFd = -1;
};
