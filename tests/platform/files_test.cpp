#include "platform/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>

#include "support/headless_game.h"

namespace {

// The disk, with the names of the files it reports changed.
class TWatchedFiles : public TFiles {
public:
    std::vector<std::string> Changes;

protected:
    void Changed(const std::string& name) override { Changes.push_back(name); }
};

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
    EXPECT_FALSE(FileExists(std::string("a.lev\0b", 7)));  // never a shorter name
}

TEST(FilesList, EntriesEndingInTheSuffixInAnyLetterCaseFoldersToo) {
    TTempDir dir;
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
    EXPECT_FALSE(files.Replace(std::string("a\0b", 3), "new"));
    EXPECT_TRUE(files.Changes.empty());
}

TEST(FilesCreateNew, CreatesOnlyWhatDoesNotExist) {
    TTempDir dir;
    WriteFile("1.win", "someone else's");
    std::filesystem::create_directory("2.win");
    TWatchedFiles files;
    EXPECT_EQ(files.CreateNew("1.win", "mine"), crTaken);
    EXPECT_EQ(files.CreateNew("2.win", "mine"), crTaken);
    EXPECT_EQ(files.CreateNew("3.win", "mine"), crCreated);
    EXPECT_EQ(files.CreateNew("no-such-folder/4.win", "mine"), crFailed);
    EXPECT_EQ(ReadFile("1.win"), "someone else's");
    EXPECT_EQ(ReadFile("3.win"), "mine");
    EXPECT_EQ(files.Changes, std::vector<std::string>{"3.win"});
}

// Files may grow to 16 bytes while it lives: a longer write fails as on a full disk.
class TSmallDisk {
public:
    TSmallDisk() {
        getrlimit(RLIMIT_FSIZE, &FOld);
        FOldSignal = signal(SIGXFSZ, SIG_IGN);  // the write fails instead of ending the test
        rlimit small = FOld;
        small.rlim_cur = 16;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~TSmallDisk() {
        setrlimit(RLIMIT_FSIZE, &FOld);
        signal(SIGXFSZ, FOldSignal);
    }

private:
    rlimit FOld{};
    void (*FOldSignal)(int) = SIG_DFL;
};

TEST(FilesOnAFullDisk, FailedWritesLeaveNoHalfFileAndKeepTheOldOne) {
    TTempDir dir;
    WriteFile("main.tbl", "old");
    const std::string big(100, 'x');
    TWatchedFiles files;
    {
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

TEST(WriteAll, WritesEveryByteOfALargeBuffer) {
    TTempDir dir;
    std::string bytes(3 * 65536 + 17, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = char(i * 31);
    const int fd = open("big.bin", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    ASSERT_GE(fd, 0);
    EXPECT_TRUE(WriteAll(fd, bytes.data(), bytes.size()));
    close(fd);
    EXPECT_EQ(ReadFile("big.bin"), bytes);
}

}  // namespace
