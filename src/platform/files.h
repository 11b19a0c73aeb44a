#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The game's files. Every name is taken against the current folder, where the game keeps its
// data, scenarios, records tables and certificates.

// Whole files move in blocks of this many bytes.
constexpr size_t kBlockSize = 4096;

// True if a file, not a folder, of that name exists.
bool FileExists(const std::string& name);
// Reads a whole regular file into out. False, with out empty, when the name is missing, is no
// regular file (a folder, a pipe, a device, a socket), cannot be opened or read, or holds more
// than limit bytes. Never waits for a writer and never reads past limit + 1 bytes.
bool ReadFileToString(const std::string& fileName, std::string& out, size_t limit);
// Writes the file anew with data (created or cut to nothing first); false on any failure.
bool WriteStringToFile(const std::string& fileName, const std::string& data);
// Writes all of [data, data + size) to an open descriptor, going on after interruptions and
// short writes; false when a write fails.
bool WriteAll(int fd, const char* data, size_t size);

enum TCreateResult : uint8_t {
    crCreated,  // the file is new and holds the bytes
    crTaken,    // an entry of that name exists already; nothing was touched
    crFailed,   // it could not be made or written; no file is left behind
};

// Where the game reads, lists and writes its files: its data, scenarios, records tables and
// certificates. This class keeps them on the disk; a host that keeps them elsewhere derives from
// it. Changed runs after every successful change: a browser page stores its files there.
class TFiles {
public:
    virtual ~TFiles() = default;

    // Reads the whole file, as ReadFileToString does: a regular file of at most limit bytes;
    // false, with bytes empty, for anything else.
    virtual bool Read(const std::string& name, std::string& bytes, size_t limit);
    // True if a file, not a folder, of that name exists.
    virtual bool Exists(const std::string& name);

    // The names of the current folder's entries that end in `suffix`, compared without regard
    // to letter case; folders count too. In the order the folder lists them, unsorted.
    virtual std::vector<std::string> List(const std::string& suffix);
    // Replaces the file by one holding bytes, atomically: the bytes go to a temporary file in
    // the same folder, are flushed to the disk and renamed over the old file. A failure at any
    // step leaves the old file as it was.
    virtual bool Replace(const std::string& name, const std::string& bytes);
    // Creates the file only if no entry of that name exists, and writes bytes into it.
    virtual TCreateResult CreateNew(const std::string& name, const std::string& bytes);

protected:
    // Runs after a successful Replace or CreateNew, with the name of the file written.
    virtual void Changed(const std::string& name);
};
