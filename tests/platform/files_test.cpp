/*
 * Checks the file operations on real files in a temporary directory: existence, listing by suffix,
 * replacing, creating only what is absent, and changing a file under a lock. A subclass records
 * the names reported as changed, which lets the tests tell a completed write from a failed one.
 * Failures are brought about by folders in the way, missing folders, names with a zero byte and a
 * disk with little room. The four ways of writing share one table, and the tests on planted links
 * and leftover temporary files run through all of it.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "support/headless_game.h"
#include "support/small_disk.h"

namespace {

// The disk, with the names of the files it reports changed.
class TWatchedFiles : public TFiles {
public:
    std::vector<std::string> Changes;

protected:
    void Changed(const std::string& name) override { Changes.push_back(name); }
};

// A directory gives its entries in no fixed order, so lists are sorted before comparing. The sort
// is by byte value, which puts "Big.LEV" before "folder.lev".
std::vector<std::string> Sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FileExists, OnlyFilesCount) {
    TTempDir dir;
    WriteFile("a.lev", "x");
    std::filesystem::create_directory("b.lev");
    EXPECT_TRUE(FileExists("a.lev"));
    EXPECT_FALSE(FileExists("b.lev"));  // a folder is not a file
    EXPECT_FALSE(FileExists("missing.lev"));
    EXPECT_FALSE(FileExists(""));
    // The length of 7 keeps the zero byte and the "b" in the name. A name cut at the zero would be
    // "a.lev", which exists.
    EXPECT_FALSE(FileExists(std::string("a.lev\0b", 7)));  // never a shorter name
}

TEST(FilesList, EntriesEndingInTheSuffixInAnyLetterCaseFoldersToo) {
    TTempDir dir;
    // ".lev" is the suffix alone and counts; "lev" lacks the dot, and "x.lev.bak" has the suffix
    // only in its middle.
    for (const char* name : {"main.lev", "Big.LEV", ".lev", "notes.txt", "lev", "x.lev.bak"})
        WriteFile(name, "x");
    std::filesystem::create_directory("folder.lev");
    TFiles files;
    EXPECT_EQ(Sorted(files.List(".lev")),
              (std::vector<std::string>{".lev", "Big.LEV", "folder.lev", "main.lev"}));
    EXPECT_TRUE(files.List(".tbl").empty());
}

TEST(FilesReplace, WritesTheBytesAndReportsTheChange) {
    TTempDir dir;
    TWatchedFiles files;
    // The leading zero byte would make the content empty if it were handled as a C string.
    ASSERT_TRUE(files.Replace("main.tbl", std::string("\0new\xFF", 5)));
    EXPECT_EQ(ReadFile("main.tbl"), std::string("\0new\xFF", 5));
    ASSERT_TRUE(files.Replace("main.tbl", "again"));
    EXPECT_EQ(ReadFile("main.tbl"), "again");
    EXPECT_EQ(files.Changes, (std::vector<std::string>{"main.tbl", "main.tbl"}));
    // No temporary file is left beside it.
    EXPECT_EQ(Sorted(files.List("")), (std::vector<std::string>{"main.tbl"}));
}

TEST(FilesReplace, FailureKeepsTheOldFileAndReportsNothing) {
    TTempDir dir;
    WriteFile("main.tbl", "old");
    // The temporary file's name is taken by a folder: the new bytes cannot be written.
    std::filesystem::create_directory("main.tbl." + std::to_string(getpid()) + ".tmp");
    TWatchedFiles files;
    EXPECT_FALSE(files.Replace("main.tbl", "new"));
    EXPECT_EQ(ReadFile("main.tbl"), "old");
    EXPECT_FALSE(files.Replace("no-such-folder/main.tbl", "new"));
    // The name must fail as a whole, not be cut at the zero byte to "a".
    EXPECT_FALSE(files.Replace(std::string("a\0b", 3), "new"));
    EXPECT_TRUE(files.Changes.empty());
}

TEST(FilesCreateNew, CreatesOnlyWhatDoesNotExist) {
    TTempDir dir;
    WriteFile("1.win", "someone else's");
    std::filesystem::create_directory("2.win");
    TWatchedFiles files;
    EXPECT_EQ(files.CreateNew("1.win", "mine"), crTaken);
    // A folder takes the name just as a file does, while a missing parent folder below is a
    // failure and not a taken name.
    EXPECT_EQ(files.CreateNew("2.win", "mine"), crTaken);
    EXPECT_EQ(files.CreateNew("3.win", "mine"), crCreated);
    EXPECT_EQ(files.CreateNew("no-such-folder/4.win", "mine"), crFailed);
    EXPECT_EQ(ReadFile("1.win"), "someone else's");
    EXPECT_EQ(ReadFile("3.win"), "mine");
    EXPECT_EQ(files.Changes, std::vector<std::string>{"3.win"});
}

TEST(FilesOnAFullDisk, FailedWritesLeaveNoHalfFileAndKeepTheOldOne) {
    TTempDir dir;
    WriteFile("main.tbl", "old");
    const std::string big(100, 'x');
    TWatchedFiles files;
    {
        // The shortage lasts for this block: 100 bytes do not fit but the 4 of "fits" do, so a
        // write can still succeed after two failed ones.
        TSmallDisk full;
        EXPECT_EQ(files.CreateNew("1.win", big), crFailed);
        EXPECT_FALSE(files.Replace("main.tbl", big));
        EXPECT_EQ(files.CreateNew("2.win", "fits"), crCreated);
    }
    EXPECT_FALSE(FileExists("1.win"));  // no broken certificate is left behind
    EXPECT_EQ(ReadFile("main.tbl"), "old");
    EXPECT_EQ(Sorted(files.List(".tmp")), std::vector<std::string>{});
    EXPECT_EQ(files.Changes, std::vector<std::string>{"2.win"});
}

// Builds the name this process gives its temporary file, so that a test can put something in its
// place first.
std::string OwnTemporary(const std::string& name) {
    return name + "." + std::to_string(getpid()) + ".tmp";
}

// The id of a process that has ended.
pid_t EndedProcess() {
    const pid_t child = fork();
    // _exit leaves without running the exit handlers or flushing the output buffers copied from
    // the test program.
    if (child == 0) _exit(0);
    // Until it is waited for, an ended child still holds its process id and would look as if it
    // were running.
    waitpid(child, nullptr, 0);
    return child;
}

// Every way the game writes a file, each writing "new" under its name.
struct TWriteCase {
    const char* What;
    std::string Name;
    // A plain function pointer, so the functions in the table can capture nothing and get all they
    // need as arguments.
    bool (*Write)(TFiles& files, const std::string& name);
};
// The extensions matter too: the test on leftovers takes the kind of file from them.
const TWriteCase kWrites[] = {
    {"Replace", "main.tbl", [](TFiles& f, const std::string& n) { return f.Replace(n, "new"); }},
    {"CreateNew", "1.win",
     [](TFiles& f, const std::string& n) { return f.CreateNew(n, "new") == crCreated; }},
    {"Amend", "main.tbl",
     [](TFiles& f, const std::string& n) {
         // Ignores what is stored, so "new" is written whether or not the file exists.
         return f.Amend(n, [](const std::optional<std::string>&) { return std::string("new"); });
     }},
    {"WriteWhole", "my.lev", [](TFiles&, const std::string& n) { return WriteWhole(n, "new"); }},
};

TEST(FilesTemporaries, APlantedLinkIsNeverWrittenThrough) {
    for (const TWriteCase& c : kWrites) {
        SCOPED_TRACE(c.What);
        TTempDir dir;
        std::filesystem::create_directory("outside");
        WriteFile("outside/secret", "untouched");
        // This link leads to an existing file and the next to a missing one. Following the first
        // would overwrite the secret; creating a file through the second would make
        // "outside/lock".
        std::filesystem::create_symlink("outside/secret", OwnTemporary(c.Name));
        std::filesystem::create_symlink("outside/lock", c.Name + ".lock");
        TWatchedFiles files;
        EXPECT_TRUE(c.Write(files, c.Name));
        EXPECT_EQ(ReadFile("outside/secret"), "untouched");
        EXPECT_FALSE(std::filesystem::exists("outside/lock"));
        // Had the planted link itself been renamed into place, the name would now be a link.
        EXPECT_FALSE(std::filesystem::is_symlink(c.Name));
        EXPECT_EQ(ReadFile(c.Name), "new");
        // symlink_status looks at the link and not its target, so a planted link that was left
        // behind would be noticed.
        EXPECT_FALSE(
            std::filesystem::exists(std::filesystem::symlink_status(OwnTemporary(c.Name))));
    }
}

TEST(FilesTemporaries, LeftoversOfEndedProcessesGoAtTheNextWriteOfTheirKind) {
    const std::string ended = std::to_string(EndedProcess());
    // The parent of the test program stands for another copy that is still running.
    const std::string running = std::to_string(getppid());
    for (const TWriteCase& c : kWrites) {
        SCOPED_TRACE(c.What);
        TTempDir dir;
        // From the last dot on, so "main.tbl" gives ".tbl". The stale file is then
        // "other.tbl.<id>.tmp": it shares only the kind with the file being written, not the name.
        const std::string kind = c.Name.substr(c.Name.rfind('.'));
        const std::string stale = "other" + kind + "." + ended + ".tmp";
        const std::vector<std::string> kept = {
            "other" + kind + "." + running + ".tmp",  // its process still writes
            "notes.txt." + ended + ".tmp",            // another kind of file
            "other" + kind + ".x" + ended + ".tmp",   // no process id
        };
        WriteFile(stale, "half");
        for (const std::string& name : kept) WriteFile(name, "half");
        TWatchedFiles files;
        ASSERT_TRUE(c.Write(files, c.Name));
        EXPECT_FALSE(std::filesystem::exists(stale));
        for (const std::string& name : kept) EXPECT_TRUE(std::filesystem::exists(name)) << name;
    }
}

TEST(FilesAmend, TheChangeSeesTheFileAsStoredAndWhatItGivesIsWritten) {
    TTempDir dir;
    TWatchedFiles files;
    std::vector<std::optional<std::string>> seen;
    // Records what it is handed before adding a "+", so a missing file can be told from an empty
    // one.
    const auto append = [&](const std::optional<std::string>& stored) {
        seen.push_back(stored);
        return stored.value_or("") + "+";
    };
    ASSERT_TRUE(files.Amend("main.tbl", append));
    ASSERT_TRUE(files.Amend("main.tbl", append));
    // Written without going through files, so the next change sees these bytes only if the file is
    // read again; remembered content would give "+++".
    WriteFile("main.tbl", std::string("\0x", 2));  // another copy wrote meanwhile
    ASSERT_TRUE(files.Amend("main.tbl", append));
    EXPECT_EQ(seen,
              (std::vector<std::optional<std::string>>{std::nullopt, "+", std::string("\0x", 2)}));
    EXPECT_EQ(ReadFile("main.tbl"), std::string("\0x+", 3));
    EXPECT_EQ(files.Changes, (std::vector<std::string>{"main.tbl", "main.tbl", "main.tbl"}));
    // The lock file stays behind after the change, unlike the temporary file.
    EXPECT_EQ(Sorted(files.List("")), (std::vector<std::string>{"main.tbl", "main.tbl.lock"}));

    // Nothing back: nothing written, nothing reported.
    EXPECT_TRUE(files.Amend("main.tbl", [](const std::optional<std::string>&) {
        return std::optional<std::string>();
    }));
    EXPECT_EQ(ReadFile("main.tbl"), std::string("\0x+", 3));
    EXPECT_EQ(files.Changes.size(), 3u);
}

TEST(FilesAmend, WhatIsNoRegularFileReadsAsNoneWithoutWaiting) {
    TTempDir dir;
    ASSERT_EQ(mkfifo("pipe.tbl", 0666), 0);  // no writer: a plain read would wait for ever
    std::filesystem::create_directory("folder.tbl");
    TFiles files;
    for (const char* name : {"pipe.tbl", "folder.tbl"}) {
        // Starts with a value, so a function that was never called is not mistaken for one that
        // was given nothing.
        std::optional<std::string> seen = "not called";
        files.Amend(name, [&](const std::optional<std::string>& stored) {
            seen = stored;
            return std::optional<std::string>();
        });
        EXPECT_EQ(seen, std::nullopt) << name;
    }
    // A folder is never replaced.
    EXPECT_FALSE(files.Amend("folder.tbl",
                             [](const std::optional<std::string>&) { return std::string("new"); }));
    EXPECT_TRUE(std::filesystem::is_directory("folder.tbl"));
}

TEST(FilesAmend, HoldsTheLockBesideTheFileOnlyWhileTheChangeRuns) {
    TTempDir dir;
    TFiles files;
    // Whether another copy of the game could take the lock now.
    const auto othersMayLock = [] {
        // Opened without O_CREAT: if there is no lock file, the answer is false.
        const int fd = open("main.tbl.lock", O_RDONLY | O_CLOEXEC);
        // An flock lock belongs to the open file, so this second open conflicts even within one
        // process. LOCK_NB makes it fail at once; waiting here, inside the change, would never
        // end.
        const bool free = fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0;
        // Closing also gives up the lock just taken, so the question itself locks nobody out.
        if (fd >= 0) close(fd);
        return free;
    };
    bool lockedInside = false;
    ASSERT_TRUE(files.Amend("main.tbl", [&](const std::optional<std::string>&) {
        lockedInside = !othersMayLock();
        return std::string("new");
    }));
    EXPECT_TRUE(lockedInside);
    // True only if the lock file is still there and free again.
    EXPECT_TRUE(othersMayLock());
}

TEST(FilesAmend, FailedWriteKeepsTheOldFileByteForByte) {
    TTempDir dir;
    const std::string old(300, 'o');
    WriteFile("main.tbl", old);
    TWatchedFiles files;
    {
        // The new content would be 304 bytes. The old 300 must survive the failure, so the file
        // cannot be emptied before the new bytes are stored.
        TSmallDisk full;
        EXPECT_FALSE(files.Amend(
            "main.tbl", [](const std::optional<std::string>& stored) { return *stored + "more"; }));
    }
    EXPECT_EQ(ReadFile("main.tbl"), old);
    EXPECT_TRUE(files.Changes.empty());
    EXPECT_TRUE(files.List(".tmp").empty());
}

TEST(WriteAll, WritesEveryByteOfALargeBuffer) {
    TTempDir dir;
    // 196625 bytes, not a multiple of 65536, so a loop that loses its short last piece is caught.
    std::string bytes(3 * 65536 + 17, '\0');
    // The low byte of i * 31 takes all 256 values before it repeats, so pieces that are shifted by
    // less than that show up as a difference.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = char(i * 31);
    const int fd = open("big.bin", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    ASSERT_GE(fd, 0);
    EXPECT_TRUE(WriteAll(fd, bytes.data(), bytes.size()));
    close(fd);
    EXPECT_EQ(ReadFile("big.bin"), bytes);
}

}  // namespace
