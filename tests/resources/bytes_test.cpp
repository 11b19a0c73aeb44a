/*
 * Checks the functions that move whole files and 32-bit integers to and from byte strings. Both
 * readers replace whatever their output held, so after a failure it is empty, and only the
 * returned bool tells an empty file from one that could not be read. They share the same rules on
 * what may be read and on the size limit, and differ in giving one string or a list of blocks.
 * Writing either replaces the whole file or reports false. Tests that create files make a TTempDir
 * first and then use names relative to it.
 */
#include "resources/bytes.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>

#include "support/case_print.h"
#include "support/headless_game.h"
#include "support/small_disk.h"

namespace {

// One MiB, far above the files read with it here, so a refusal in those tests comes from the kind
// of file or an error and not from its size.
constexpr size_t kLimit = size_t(1) << 20;

// size bytes running through every byte value, zero included.
std::string Pattern(size_t size) {
    std::string s(size, '\0');
    // 7 is odd, so each 256 bytes in a row hold every value once, and i / 256 shifts each such run
    // by one. Byte 0 is 0 but byte 4096 is 16, so swapped or repeated blocks show up in a
    // comparison.
    for (size_t i = 0; i < size; ++i) s[i] = char((i * 7 + i / 256) & 0xFF);
    return s;
}

std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    // Taken as unsigned: a plain char may be negative from 0x80 up, and shifting it would give an
    // index before the start of digits.
    for (unsigned char c : bytes) {
        if (!out.empty()) out += ' ';
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

TEST(ReadFileToString, MissingFileGivesFalseAndEmptyOutput) {
    TTempDir dir;
    // Filled beforehand, here and in the tests below, so that an empty result proves the call
    // cleared the output instead of leaving it alone.
    std::string out = "stale";
    EXPECT_FALSE(ReadFileToString("missing.bin", out, kLimit));
    EXPECT_TRUE(out.empty());
}

TEST(ReadFileToString, EmptyFileGivesTrueAndEmptyOutput) {
    TTempDir dir;
    WriteFile("empty.bin", "");
    std::string out = "stale";
    EXPECT_TRUE(ReadFileToString("empty.bin", out, kLimit));
    EXPECT_TRUE(out.empty());
}

TEST(ReadFileToString, DirectoryIsNotReadAsAFile) {
    TTempDir dir;
    // On Linux a folder can be opened for reading and only the read itself fails, so a successful
    // open is not enough to accept a name.
    std::filesystem::create_directory("folder");
    std::string out = "stale";
    EXPECT_FALSE(ReadFileToString("folder", out, kLimit));
    EXPECT_TRUE(out.empty());
    std::vector<std::string> blocks{"stale"};
    EXPECT_FALSE(ReadFileToBlocks("folder", blocks, kLimit));
    EXPECT_TRUE(blocks.empty());
}

// This process's memory file exists and opens, but reading it from offset 0 fails.
TEST(ReadFileToString, ReadErrorGivesFalse) {
    std::string out = "stale";
    // The file is listed as a regular one of size 0, so a reader that went by the size alone would
    // take it for an empty file and return true.
    EXPECT_FALSE(ReadFileToString("/proc/self/mem", out, kLimit));
    EXPECT_TRUE(out.empty());
    std::vector<std::string> blocks{"stale"};
    EXPECT_FALSE(ReadFileToBlocks("/proc/self/mem", blocks, kLimit));
    EXPECT_TRUE(blocks.empty());
}

// A Unix socket bound at name in the current folder; -1 when it cannot be made.
int BindSocket(const char* name) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Copies at most one byte less than the array holds; address was zeroed above, so the path
    // always ends in a zero byte.
    std::strncpy(address.sun_path, name, sizeof address.sun_path - 1);
    // On success the descriptor passes to the caller, who has to close it. Closing does not remove
    // the name that bind created in the folder.
    if (fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return fd;
    if (fd >= 0) close(fd);
    return -1;
}

// Names that no one can open for reading, root included: a socket (it exists and is no
// folder, but open refuses it) and a name below a plain file. For other users a file without
// read permission joins them.
TEST(ReadFileToString, FileThatCannotBeOpenedGivesFalse) {
    TTempDir dir;
    const int socketFd = BindSocket("socket");
    ASSERT_GE(socketFd, 0) << std::strerror(errno);
    WriteFile("plain.bin", "secret");
    WriteFile("locked.bin", "secret");
    chmod("locked.bin", 0);
    std::vector<std::string> names{"socket", "plain.bin/inner"};
    // Permission bits do not stop root from reading, so for root this file would open and the case
    // would fail.
    if (geteuid() != 0) names.push_back("locked.bin");
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        std::string out = "stale";
        EXPECT_FALSE(ReadFileToString(name, out, kLimit));
        EXPECT_TRUE(out.empty());
        std::vector<std::string> blocks{"stale"};
        EXPECT_FALSE(ReadFileToBlocks(name, blocks, kLimit));
        EXPECT_TRUE(blocks.empty());
    }
    // The loop uses only EXPECT checks, which go on after a failure, so the socket is closed even
    // when a name is wrongly read.
    close(socketFd);
}

// Names that exist but are no regular file: each is refused at once, without waiting for a
// writer (a pipe) or reading without end (a device).
TEST(ReadFileToString, OnlyRegularFilesAreRead) {
    TTempDir dir;
    ASSERT_EQ(mkfifo("pipe.lev", 0600), 0) << std::strerror(errno);
    // The link itself is harmless; what it points to is a device, so the reader must judge the
    // target's type.
    std::filesystem::create_symlink("/dev/zero", "zero.lev");
    // /dev/null ends at once when read, so without a check of the file's type it would pass for an
    // empty file and give true.
    for (const char* name : {"pipe.lev", "zero.lev", "/dev/zero", "/dev/null"}) {
        SCOPED_TRACE(name);
        std::string out = "stale";
        EXPECT_FALSE(ReadFileToString(name, out, kLimit));
        EXPECT_TRUE(out.empty());
        std::vector<std::string> blocks{"stale"};
        EXPECT_FALSE(ReadFileToBlocks(name, blocks, kLimit));
        EXPECT_TRUE(blocks.empty());
    }
}

// The counterpart of zero.lev above: links as such are not refused, and the target decides.
TEST(ReadFileToString, LinkToARegularFileIsRead) {
    TTempDir dir;
    WriteFile("plain.bin", "abc");
    std::filesystem::create_symlink("plain.bin", "link.bin");
    std::string out;
    ASSERT_TRUE(ReadFileToString("link.bin", out, kLimit));
    EXPECT_EQ(out, "abc");
}

struct TLimitCase {
    size_t FileSize;
    size_t Limit;
    // The result expected of both readers for this size and limit.
    bool Read;
};

// GoogleTest finds this overload by the argument's type and uses it to show the parameter in its
// output.
void PrintTo(const TLimitCase& c, std::ostream* out) {
    *out << "file " << c.FileSize << ", limit " << c.Limit;
}

class ReadLimit : public testing::TestWithParam<TLimitCase> {};

// A file up to the limit is read whole; a larger one is refused, not cut.
TEST_P(ReadLimit, ReadsWholeFilesUpToTheLimitAndRefusesLargerOnes) {
    TTempDir dir;
    const auto& c = GetParam();
    std::string content = Pattern(c.FileSize);
    WriteFile("data.bin", content);
    std::string out = "stale";
    EXPECT_EQ(ReadFileToString("data.bin", out, c.Limit), c.Read);
    EXPECT_EQ(out, c.Read ? content : std::string());
    std::vector<std::string> blocks{"stale"};
    EXPECT_EQ(ReadFileToBlocks("data.bin", blocks, c.Limit), c.Read);
    // The list is empty for two reasons: the file was refused, or it was read and had no bytes, as
    // with size 0 and limit 0.
    EXPECT_EQ(blocks.empty(), !c.Read || c.FileSize == 0);
}

// Sizes just at and just past a limit pin the comparison: 100 of 100 is read, 101 of 100 is not. A
// limit of 0 still admits a file of no bytes, and 9000 is a limit that is no multiple of 4096.
INSTANTIATE_TEST_SUITE_P(Sizes, ReadLimit,
                         testing::Values(TLimitCase{0, 0, true}, TLimitCase{1, 0, false},
                                         TLimitCase{50, 100, true}, TLimitCase{100, 100, true},
                                         TLimitCase{101, 100, false}, TLimitCase{5000, 100, false},
                                         TLimitCase{4096, 4096, true},
                                         TLimitCase{4097, 4096, false},
                                         TLimitCase{9000, 9000, true},
                                         TLimitCase{20000, 9000, false}));

class ReadBlocks : public testing::TestWithParam<size_t> {};

TEST_P(ReadBlocks, FullBlocksThenTheRest) {
    TTempDir dir;
    size_t size = GetParam();
    std::string content = Pattern(size);
    WriteFile("data.bin", content);
    std::vector<std::string> blocks{"stale"};
    ASSERT_TRUE(ReadFileToBlocks("data.bin", blocks, kLimit));
    // Division rounded up. With blocks of 4096 bytes, 4097 bytes give 8192 / 4096 = 2 blocks, 8192
    // bytes also give 2, and 0 bytes give none.
    ASSERT_EQ(blocks.size(), (size + kBlockSize - 1) / kBlockSize);
    std::string joined;
    for (size_t i = 0; i < blocks.size(); ++i) {
        // Only the last block may be short.
        if (i + 1 < blocks.size()) {
            EXPECT_EQ(blocks[i].size(), kBlockSize);
        }
        joined += blocks[i];
    }
    // back() must not be called on an empty list, which is what size 0 gives. For the other sizes
    // the last block holds something, so a file that ends on a block boundary has no empty block
    // after it.
    if (!blocks.empty()) {
        EXPECT_GE(blocks.back().size(), 1u);
    }
    EXPECT_EQ(joined, content);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ReadBlocks, testing::Values(0, 1, 4095, 4096, 4097, 8192, 8193));

TEST(ReadFileToBlocks, MissingFileGivesFalseAndEmptyList) {
    TTempDir dir;
    std::vector<std::string> blocks{"stale"};
    EXPECT_FALSE(ReadFileToBlocks("missing.bin", blocks, kLimit));
    EXPECT_TRUE(blocks.empty());
}

class WriteSizes : public testing::TestWithParam<size_t> {};

TEST_P(WriteSizes, FileHoldsExactlyTheString) {
    TTempDir dir;
    WriteFile("out.bin", Pattern(10000));  // longer than any case: must be truncated
    std::string content = Pattern(GetParam());
    ASSERT_TRUE(WriteStringToFile("out.bin", content));
    EXPECT_EQ(ReadFile("out.bin"), content);
}

INSTANTIATE_TEST_SUITE_P(Sizes, WriteSizes, testing::Values(0, 1, 4095, 4096, 4097, 8192));

TEST(WriteStringToFile, FailsWhereTheFileCannotBeCreated) {
    TTempDir dir;
    EXPECT_FALSE(WriteStringToFile("no-such-folder/out.bin", "abc"));
    // The second way to fail: the parent exists, but the name already belongs to a folder, which a
    // file cannot replace.
    std::filesystem::create_directory("folder");
    EXPECT_FALSE(WriteStringToFile("folder", "abc"));
}

TEST(WriteStringToFile, OnAFullDiskTheOldFileStaysByteForByte) {
    TTempDir dir;
    const std::string old = Pattern(921);
    WriteFile("out.bin", old);
    {
        // The inner braces end the life of full before the old file is read back and the folder is
        // listed.
        TSmallDisk full;
        EXPECT_FALSE(WriteStringToFile("out.bin", Pattern(5000)));
    }
    EXPECT_EQ(ReadFile("out.bin"), old);
    // The iterator skips the dot entries, so out.bin alone counts as 1 and a temporary file left
    // by the failed write would make it 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 1);  // no leftover
}

struct TIntCase {
    int32_t Value;
    // The expected bytes in the form Hex gives: capital digits, pairs separated by one blank,
    // lowest byte first.
    const char* Bytes;
};

void PrintTo(const TIntCase& c, std::ostream* out) { *out << c.Value; }

class IntBytes : public testing::TestWithParam<TIntCase> {};

TEST_P(IntBytes, LittleEndianBothWays) {
    const auto& c = GetParam();
    std::string bytes = IntToBytes(c.Value);
    EXPECT_EQ(Hex(bytes), c.Bytes);
    EXPECT_EQ(BytesToInt(bytes), c.Value);
}

// 768 is 3 * 256, so its 3 stands in the second byte; the sign bit is the top bit of the last
// byte, hence 80 there for INT32_MIN.
INSTANTIATE_TEST_SUITE_P(Values, IntBytes,
                         testing::Values(TIntCase{0, "00 00 00 00"}, TIntCase{1, "01 00 00 00"},
                                         TIntCase{-1, "FF FF FF FF"},
                                         TIntCase{0x12345678, "78 56 34 12"},
                                         TIntCase{768, "00 03 00 00"},
                                         TIntCase{INT32_MIN, "00 00 00 80"},
                                         TIntCase{INT32_MAX, "FF FF FF 7F"}));

struct TBytesCase {
    // A std::string, since the bytes may include zeros; such literals are given with their length,
    // or they would end at the first zero.
    std::string Bytes;
    int32_t Value;
};

void PrintTo(const TBytesCase& c, std::ostream* out) { *out << Quoted(c.Bytes); }

class BytesOfAnyLength : public testing::TestWithParam<TBytesCase> {};

// Four zero bytes go in front and only the last four bytes count.
TEST_P(BytesOfAnyLength, LastFourBytesWithZerosInFront) {
    // Short input lands in the high-order bytes: 01 02 becomes 00 00 01 02, which is 0x02010000 =
    // 33619968. Longer input loses its front: 09 01 00 00 00 leaves 01 00 00 00, which is 1.
    EXPECT_EQ(BytesToInt(GetParam().Bytes), GetParam().Value);
}

INSTANTIATE_TEST_SUITE_P(Lengths, BytesOfAnyLength,
                         testing::Values(TBytesCase{"", 0}, TBytesCase{"\x07", 7 * 16777216},
                                         TBytesCase{"\x01\x02", 33619968},
                                         TBytesCase{std::string("\x01\x00\x00\x00", 4), 1},
                                         TBytesCase{"\xFF\xFF\xFF\xFF", -1},
                                         TBytesCase{std::string("\x09\x01\x00\x00\x00", 5), 1},
                                         TBytesCase{std::string("\xAA\xBB\x00\x00\x00\x80", 6),
                                                    INT32_MIN}));

}  // namespace
