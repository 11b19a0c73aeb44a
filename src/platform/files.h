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
// Reads a whole regular file into out. False, with out empty, when the name is missing, is no
// regular file (a folder, a pipe, a device, a socket), cannot be opened or read, or holds more
// than limit bytes. Never waits for a writer and never reads past limit + 1 bytes.
bool ReadFileToString(const std::string& fileName, std::string& out, size_t limit);
// Writes all of [data, data + size) to an open descriptor, going on after interruptions and
// short writes; false when a write fails.
bool WriteAll(int fd, const char* data, size_t size);
// Writes the file whole or not at all: the bytes go to a temporary file of this process in the
// same folder (created anew, never through a link), are flushed to the disk and renamed over the
// old file, and the folder is flushed. On any failure the old file stays as it was, byte for
// byte. Temporary files that dead processes left beside files of that kind are removed first.
bool WriteWhole(const std::string& name, const std::string& bytes);

enum TCreateResult : uint8_t {
    crCreated,  // the file is new and holds the bytes
    crTaken,    // an entry of that name exists already; nothing was touched
    crFailed,   // it could not be made or written; no file is left behind
};

// The new content of a file from its content as stored now (nullopt: no such file, or not
// readable); nullopt back: nothing is written.
using TFileChange =
    std::function<std::optional<std::string>(const std::optional<std::string>& stored)>;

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
    // Replaces the file by one holding bytes, atomically (WriteWhole). A failure at any step
    // leaves the old file as it was.
    virtual bool Replace(const std::string& name, const std::string& bytes);
    // Creates the file holding bytes only if no entry of that name exists. The file appears
    // whole or not at all: the bytes are written and flushed to a temporary file first, which
    // is then linked under the name.
    virtual TCreateResult CreateNew(const std::string& name, const std::string& bytes);

    // Reads the file as stored now, hands it to change and writes what it returns atomically, all
    // under the file's lock, so that copies of the game running at once never lose each other's
    // changes. False when the change could not be written.
    //
    // A change depends on its argument only, and may be called more than once (a host that
    // finds the stored file changed again hands it the newer content). On the disk the lock is
    // an advisory lock on "<name>.lock" beside the file, held only while the change runs and its
    // result is written; where the folder offers no lock, the change is made unlocked.
    virtual bool Amend(const std::string& name, const TFileChange& change);

protected:
    // Runs after a successful Replace, CreateNew or Amend, with the name of the file written.
    virtual void Changed(const std::string& name);
};
