#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The game's files. Every name is taken against the current folder, where the game keeps its
// data, scenarios, records tables and certificates.

// True if a file, not a folder, of that name exists.
bool FileExists(const std::string& name);
// Writes all of [data, data + size) to an open descriptor, going on after interruptions and
// short writes; false when a write fails.
bool WriteAll(int fd, const char* data, size_t size);

// A change of a file's bytes: given the file as stored (none when it does not exist), the bytes
// to store instead, or none to leave it as it is.
using TFileChange =
    std::function<std::optional<std::string>(const std::optional<std::string>& stored)>;

enum TCreateResult : uint8_t {
    crCreated,  // the file is new and holds the bytes
    crTaken,    // an entry of that name exists already; nothing was touched
    crFailed,   // it could not be made or written; no file is left behind
};

// Where the game lists and writes the files it keeps for the player. This class keeps them on
// the disk; a host that keeps them elsewhere derives from it. Changed runs after every
// successful change: a browser page stores its files there.
class TFiles {
public:
    virtual ~TFiles() = default;

    // The names of the current folder's entries that end in `suffix`, compared without regard
    // to letter case; folders count too. In the order the folder lists them, unsorted.
    virtual std::vector<std::string> List(const std::string& suffix);
    // Replaces the file by one holding bytes, atomically: the bytes go to a temporary file in
    // the same folder, are flushed to the disk and renamed over the old file. A failure at any
    // step leaves the old file as it was.
    virtual bool Replace(const std::string& name, const std::string& bytes);
    // Creates the file only if no entry of that name exists, and writes bytes into it.
    virtual TCreateResult CreateNew(const std::string& name, const std::string& bytes);
    // Reads the file as stored now, hands it to change and writes what it returns atomically, all
    // under the file's lock. False when the change could not be written.
    virtual bool Amend(const std::string& name, const TFileChange& change);

protected:
    // Runs after a successful Replace or CreateNew, with the name of the file written.
    virtual void Changed(const std::string& name);
};
