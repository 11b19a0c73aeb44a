/*
 * Checks how a list of level files is compiled into one scenario file, how such a file is loaded
 * back or refused, and how the records file name is derived. The layout under test is a four-byte
 * count at 0, zeros up to 256, a table of 128 four-byte offsets up to 768, and then the text block
 * those offsets count from. CompileTest goes from text files to bytes and in places on into a
 * headless game, while ReadScenario starts from bytes built by hand, so damaged headers can be
 * tried as well. Both fixtures hold a temporary folder, since the tests use relative file names.
 */
#include "scenario/scenario_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "common/text_table.h"
#include "platform/files.h"
#include "platform/format.h"
#include "resources/bytes.h"
#include "support/case_print.h"
#include "support/headless_game.h"
#include "support/small_disk.h"

namespace {

// Raw bytes for BytesToInt. An offset past the end of the file makes substr throw
// std::out_of_range, so a file with its header cut short fails the test instead of reading as
// zero.
std::string Field(const std::string& file, size_t offset) { return file.substr(offset, 4); }

std::string Zeros(size_t n) { return std::string(n, '\0'); }

// A compile run in a fresh folder, with the text table set up and message boxes recorded.
class CompileTest : public testing::Test {
protected:
    // One test compares against a Russian message spelled out in full, so the language has to be
    // fixed before the test body runs.
    void SetUp() override { SetupTextTable("ru"); }

    // Returns the compiled bytes for a list given as text. It suits lists that are expected to
    // compile; tests of failure call CompileScenario themselves, so that they can look at what is
    // or is not left in out.lev.
    std::string Compile(const std::string& list) {
        WriteFile("list.txt", list);
        CompileScenario(Host.Files(), "list.txt", "out.lev", Dialogs);
        return ReadFile("out.lev");
    }
    // The message names the list, even when the trouble lies in a level file or in the output, so
    // the failure tests pass the list's name here.
    std::string CompileError(const std::string& listName) {
        return FormatText(Text(txListError), {listName});
    }

    // Members are built in this order and destroyed in reverse: the folder outlives the host, and
    // the host outlives the dialogs that were given its address.
    TTempDir Dir;
    THeadlessHost Host;
    TDialogs Dialogs{&Host};
};

// The second file has no line with an equals sign, yet it still counts as a level, with an empty
// text.
TEST_F(CompileTest, ThreeFilesGiveOffsetsAndTextBlock) {
    WriteFile("one.txt", "NAME=First\r\n; comment\r\n\r\nISNIGHT=1\r\n");
    WriteFile("two.txt", "no keys here\r\n\r\n");
    WriteFile("three.txt", "T1_VISIBLE=1");  // last line without CR
    std::string file = Compile("one.txt\r\ntwo.txt\r\nthree.txt\r\n");
    EXPECT_TRUE(Host.Messages.empty());

    const std::string block = "NAME=First\rISNIGHT=1\rT1_VISIBLE=1\r";
    // "NAME=First" and its CR are 11 bytes, "ISNIGHT=1" and its CR 10, so this is 21. Levels 2 and
    // 3 both start there, because level 2 adds nothing to the block.
    const int32_t l1 = int32_t(std::string("NAME=First\rISNIGHT=1\r").size());
    ASSERT_EQ(file.size(), 768 + block.size());
    EXPECT_EQ(BytesToInt(Field(file, 0)), 3);
    EXPECT_EQ(file.substr(4, 252), Zeros(252));
    EXPECT_EQ(BytesToInt(Field(file, 256)), 0);
    EXPECT_EQ(BytesToInt(Field(file, 260)), l1);
    EXPECT_EQ(BytesToInt(Field(file, 264)), l1);
    // Three entries end at 256 + 3 * 4 = 268, and the unused 500 bytes up to 768 must be zero.
    EXPECT_EQ(file.substr(268, 500), Zeros(500));
    EXPECT_EQ(file.substr(768), block);

    // Loading turns the equal offsets 21 and 21 back into an empty second level, so the numbering
    // of the levels survives the round trip.
    THeadlessGame game;
    ASSERT_TRUE(game->LoadScenarioLevels("out.lev"));
    EXPECT_EQ(game->Levels,
              (std::vector<std::string>{"NAME=First\rISNIGHT=1\r", "", "T1_VISIBLE=1\r"}));
}

// Name becomes part of the test's name, so GoogleTest needs it unique within the suite and made of
// letters, digits or underscores.
struct TListCase {
    const char* Name;
    std::string List;
};

// GoogleTest finds this overload through the argument's namespace and uses it to show the
// parameter; without it a struct is shown as raw bytes.
void PrintTo(const TListCase& c, std::ostream* out) { *out << c.Name; }

class EmptyScenario : public CompileTest, public testing::WithParamInterface<TListCase> {};

// With no level compiled, the count and the whole table are zero and no text follows. The stale
// entry proves that loading replaces the old levels even when there is nothing to put in their
// place.
TEST_P(EmptyScenario, Is768ZeroBytesAndReadsAsNoLevels) {
    std::string file = Compile(GetParam().List);
    EXPECT_TRUE(Host.Messages.empty());
    EXPECT_EQ(file, Zeros(768));
    THeadlessGame game;
    game->Levels = {"stale"};
    EXPECT_TRUE(game->LoadScenarioLevels("out.lev"));
    EXPECT_TRUE(game->Levels.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Lists, EmptyScenario,
    testing::Values(TListCase{"EmptyList", ""}, TListCase{"OnlyMissingFiles", "a.txt\r\nb.txt\r\n"},
                    TListCase{"BlankLines", "\r\n\r\n\r\n"},
                    // LF alone does not end a line: the whole list is one name that is not there.
                    TListCase{"LfOnlyListNamesNoFile", "one.txt\ntwo.txt\n"}),
    [](const auto& info) { return std::string(info.param.Name); });

struct TLevelFileCase {
    const char* Name;
    std::string Content;
    std::string Text;  // the level text compiled from it
};

void PrintTo(const TLevelFileCase& c, std::ostream* out) { *out << c.Name; }

class LevelFileLines : public CompileTest, public testing::WithParamInterface<TLevelFileCase> {};

// The list here has no line end after its only name, so this also relies on a last line without CR
// being read.
TEST_P(LevelFileLines, KeepLinesWithEqualsSignExactly) {
    WriteFile("level.txt", GetParam().Content);
    std::string file = Compile("level.txt");
    ASSERT_GE(file.size(), 768u);
    EXPECT_EQ(BytesToInt(Field(file, 0)), 1);
    EXPECT_EQ(file.substr(768), GetParam().Text);
}

// A CR ends a line and takes one LF after it along; a further LF belongs to the next line, so
// "A=1\r\n\nB=2" gives "A=1" and "\nB=2". Each kept line is written with a CR alone. Ctrl-Z ends
// the file but keeps the text before it on its line, which is why B=2 stays and C=3 goes. The
// zero-byte case passes explicit lengths, 6 and 5, because a string built from a plain literal
// would stop at the zero.
INSTANTIATE_TEST_SUITE_P(
    TextRules, LevelFileLines,
    testing::Values(
        TLevelFileCase{"SpacesKept", "  ISNIGHT = 1  \r\n", "  ISNIGHT = 1  \r"},
        TLevelFileCase{"CommentsWithoutEqualsDropped", "; a comment\r\nA=1\r\n", "A=1\r"},
        TLevelFileCase{"CommentWithEqualsCopied", "; x=y\r\n", "; x=y\r"},
        TLevelFileCase{"LfOnlyIsOneLine", "A=1\nB=2\n", "A=1\nB=2\n\r"},
        TLevelFileCase{"LfOnlyWithoutEqualsDropped", "abc\ndef\n", ""},
        TLevelFileCase{"LoneCrEndsLine", "A=1\rB=2\r", "A=1\rB=2\r"},
        TLevelFileCase{"CrLfLfKeepsSecondLf", "A=1\r\n\nB=2", "A=1\r\nB=2\r"},
        TLevelFileCase{"CtrlZEndsFile", "A=1\r\nB=2\x1a\r\nC=3\r\n", "A=1\rB=2\r"},
        TLevelFileCase{"LastLineWithoutCr", "A=1\r\nB=2", "A=1\rB=2\r"},
        TLevelFileCase{"ZeroBytesKept", std::string("A=\0x\r\n", 6), std::string("A=\0x\r", 5)},
        TLevelFileCase{"EmptyFile", "", ""}),
    [](const auto& info) { return std::string(info.param.Name); });

// Repeated names are not merged: "A=1" with its CR takes 4 bytes, so the second copy starts at 4.
TEST_F(CompileTest, FileNamedTwiceIsCompiledTwice) {
    WriteFile("a.txt", "A=1\r\n");
    std::string file = Compile("a.txt\r\na.txt\r\n");
    EXPECT_EQ(BytesToInt(Field(file, 0)), 2);
    EXPECT_EQ(BytesToInt(Field(file, 260)), 4);
    EXPECT_EQ(file.substr(768), "A=1\rA=1\r");
}

// A folder is passed over like a missing file and takes no place in the count, while a file inside
// it is compiled as usual.
TEST_F(CompileTest, FolderInListIsSkipped) {
    std::filesystem::create_directory("sub");
    WriteFile("sub/a.txt", "A=1\r\n");
    std::string file = Compile("sub\r\nsub/a.txt\r\n");
    EXPECT_EQ(BytesToInt(Field(file, 0)), 1);
    EXPECT_EQ(file.substr(768), "A=1\r");
}

// Each level is "K=" with one digit and a CR, 4 bytes in all, so the sizes and offsets below are
// multiples of 4.
TEST_F(CompileTest, ExactlyTheOffsetTableFull) {
    std::string list;
    for (int i = 0; i < 128; ++i) {
        WriteFile("l" + std::to_string(i), "K=" + std::to_string(i % 10) + "\r\n");
        list += "l" + std::to_string(i) + "\r\n";
    }
    std::string file = Compile(list);
    EXPECT_TRUE(Host.Messages.empty());
    EXPECT_EQ(BytesToInt(Field(file, 0)), 128);
    // The last entry fills bytes 764 to 767, right before the text block, and holds 127 * 4 = 508.
    EXPECT_EQ(BytesToInt(Field(file, 256 + 4 * 127)), 127 * 4);
    EXPECT_EQ(file.size(), 768u + 128 * 4);
    THeadlessGame game;
    ASSERT_TRUE(game->LoadScenarioLevels("out.lev"));
    ASSERT_EQ(game->Levels.size(), 128u);
    EXPECT_EQ(game->Levels[127], "K=7\r");
}

// One level more than the 128 entries fails the whole compile; it does not write the first 128 and
// drop the rest.
TEST_F(CompileTest, MoreLevelsThanTheTableHoldsAreRefused) {
    std::string list;
    for (int i = 0; i < 129; ++i) {
        WriteFile("l" + std::to_string(i), "K=1\r\n");
        list += "l" + std::to_string(i) + "\r\n";
    }
    WriteFile("list.txt", list);
    CompileScenario(Host.Files(), "list.txt", "out.lev", Dialogs);
    EXPECT_EQ(Host.Messages, std::vector<std::string>{CompileError("list.txt")});
    EXPECT_FALSE(std::filesystem::exists("out.lev"));
}

// The earlier output has to stay as it was, so the list must be read before out.lev is touched.
TEST_F(CompileTest, MissingListShowsErrorAndWritesNothing) {
    WriteFile("out.lev", "previous");
    CompileScenario(Host.Files(), "missing.txt", "out.lev", Dialogs);
    EXPECT_EQ(Host.Messages, std::vector<std::string>{CompileError("missing.txt")});
    EXPECT_EQ(ReadFile("out.lev"), "previous");
}

// The list does not exist, which brings up the message. Its name is passed as this source file
// spells it, while the expected text goes through Cp, so the name must be converted inside the
// message.
TEST_F(CompileTest, ErrorNamesTheListAsTypedInCp1251) {
    CompileScenario(Host.Files(), "уровни/список.txt", "out.lev", Dialogs);
    EXPECT_EQ(Host.Messages,
              std::vector<std::string>{Cp("Ошибка компиляции файла уровни/список.txt")});
}

TEST_F(CompileTest, UnwritableScenarioShowsError) {
    WriteFile("a.txt", "A=1\r\n");
    WriteFile("list.txt", "a.txt\r\n");
    CompileScenario(Host.Files(), "list.txt", "no-such-folder/out.lev", Dialogs);
    EXPECT_EQ(Host.Messages, std::vector<std::string>{CompileError("list.txt")});
}

// Three levels compile first, then a fourth line makes the new scenario longer than the old one:
// 13 more bytes of text, 820 in place of 807. The old bytes must still be there after the write
// has failed.
TEST_F(CompileTest, AFailedWriteKeepsTheScenarioItWouldReplace) {
    std::string list;
    for (int i = 0; i < 3; ++i) {
        WriteFile("l" + std::to_string(i), "NAME=Level " + std::to_string(i) + "\r\n");
        list += "l" + std::to_string(i) + "\r\n";
    }
    const std::string old = Compile(list);
    // The list is rewritten before the small disk begins, so that only the compile runs into the
    // limit.
    WriteFile("list.txt", list + "l0\r\n");
    {
        TSmallDisk full;  // the new scenario cannot be written whole
        CompileScenario(Host.Files(), "list.txt", "out.lev", Dialogs);
    }
    EXPECT_EQ(Host.Messages, std::vector<std::string>{CompileError("list.txt")});
    EXPECT_EQ(ReadFile("out.lev"), old);
}

// This process's memory file exists and opens, but reading it from offset 0 fails.
constexpr const char* kUnreadableFile = "/proc/self/mem";

// A name that exists but cannot be read is an error, unlike a missing one, which is skipped. The
// good a.txt before it must not leave a partial scenario behind.
TEST_F(CompileTest, UnreadableLevelFileStopsTheCompile) {
    WriteFile("a.txt", "A=1\r\n");
    WriteFile("list.txt", std::string("a.txt\r\n") + kUnreadableFile + "\r\n");
    CompileScenario(Host.Files(), "list.txt", "out.lev", Dialogs);
    EXPECT_EQ(Host.Messages, std::vector<std::string>{CompileError("list.txt")});
    EXPECT_FALSE(std::filesystem::exists("out.lev"));
}

TEST_F(CompileTest, UnreadableListStopsTheCompile) {
    CompileScenario(Host.Files(), kUnreadableFile, "out.lev", Dialogs);
    EXPECT_EQ(Host.Messages, std::vector<std::string>{CompileError(kUnreadableFile)});
    EXPECT_FALSE(std::filesystem::exists("out.lev"));
}

// A scenario file written by hand: count, offset table, text block.
std::string Scenario(int32_t count, std::vector<int32_t> offsets, const std::string& block) {
    // The count is not checked against the offsets, so a header can claim more levels than it
    // lists. At most 128 offsets fit: with more, the subtraction below would wrap around to a huge
    // size.
    std::string header = IntToBytes(count) + Zeros(252);
    for (int32_t o : offsets) header += IntToBytes(o);
    header += Zeros(768 - header.size());
    return header + block;
}

class ReadScenario : public testing::Test {
protected:
    // The stale entry shows whether loading really replaced the levels. The load must report
    // success even for damaged bytes, since damage here leads to fewer or emptier texts and not to
    // a refusal.
    std::vector<std::string> Read(const std::string& file) {
        WriteFile("s.lev", file);
        game->Levels = {"stale"};
        EXPECT_TRUE(game->LoadScenarioLevels("s.lev"));
        return game->Levels;
    }
    TTempDir Dir;
    THeadlessGame game;
};

TEST_F(ReadScenario, MissingFileGivesFalseAndNoLevels) {
    game->Levels = {"stale"};
    EXPECT_FALSE(game->LoadScenarioLevels("missing.lev"));
    EXPECT_TRUE(game->Levels.empty());
}

// The first file has a count of 3 but neither table nor text, so it gives three empty levels. A
// file of no bytes gives none.
TEST_F(ReadScenario, ShortFileGivesEmptyTexts) {
    EXPECT_EQ(Read(IntToBytes(3) + "abc"), (std::vector<std::string>{"", "", ""}));
    EXPECT_TRUE(Read(std::string("\x01\x00", 2)).size() == 128);  // 2 bytes read high: capped
    EXPECT_TRUE(Read("").empty());
}

TEST_F(ReadScenario, CountZeroOrNegativeGivesNoLevels) {
    EXPECT_TRUE(Read(Scenario(0, {0}, "A=1\r")).empty());
    EXPECT_TRUE(Read(Scenario(-5, {0}, "A=1\r")).empty());
}

// Entries after the first two are zero, so level 2 would run from 4 back to 0 and comes out empty,
// while the count is cut to the table's 128.
TEST_F(ReadScenario, DamagedHugeCountStopsAtTableSize) {
    auto levels = Read(Scenario(0x7FFFFFFF, {0, 4}, "A=1\rB=2\r"));
    ASSERT_EQ(levels.size(), 128u);
    EXPECT_EQ(levels[0], "A=1\r");
    EXPECT_EQ(levels[1], "");  // runs up to the next entry, 0
}

struct TOffsetCase {
    int32_t Start;
    int32_t End;
    std::string Text;
};

void PrintTo(const TOffsetCase& c, std::ostream* out) {
    *out << "offsets " << c.Start << " to " << c.End;
}

class LevelOffsets : public ReadScenario, public testing::WithParamInterface<TOffsetCase> {};

// Level 1's text between its own entry and level 2's, in the block "0123456789".
TEST_P(LevelOffsets, CutWithinTheBlock) {
    auto levels = Read(Scenario(2, {GetParam().Start, GetParam().End}, "0123456789"));
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0], GetParam().Text);
}

// The length is the end minus the start, taken before a negative start is moved to 0: from -3 to 4
// it is 7, giving "0123456" and not "0123". A length past the block is cut, and a negative one
// gives nothing. The last case needs a difference wider than 32 bits, 4294967295.
INSTANTIATE_TEST_SUITE_P(Offsets, LevelOffsets,
                         testing::Values(TOffsetCase{0, 4, "0123"}, TOffsetCase{2, 100, "23456789"},
                                         TOffsetCase{-3, 4, "0123456"}, TOffsetCase{8, 3, ""},
                                         TOffsetCase{5, 5, ""}, TOffsetCase{20, 30, ""},
                                         TOffsetCase{INT32_MIN, INT32_MAX, "0123456789"}));

// The last level has no entry after it, so its end is the end of the block and not the zero in the
// next table slot.
TEST_F(ReadScenario, LastLevelRunsToTheEnd) {
    auto levels = Read(Scenario(2, {0, 4}, "0123456789"));
    EXPECT_EQ(levels[1], "456789");
}

struct THeaderCase {
    const char* Name;
    std::string Bytes;
    bool Scenario;
};

void PrintTo(const THeaderCase& c, std::ostream* out) { *out << c.Name; }

class ScenarioHeader : public testing::TestWithParam<THeaderCase> {};

// This check is stricter than loading: a huge or negative count is turned down here, although
// LoadScenarioLevels accepts such files in the tests above.
TEST_P(ScenarioHeader, OnlyAHeaderThatFitsTheFileIsAScenario) {
    EXPECT_EQ(IsScenarioFile(GetParam().Bytes), GetParam().Scenario);
}

// More than 2000 bytes, so the text is longer than a header and must be refused for its contents,
// not for its size.
std::string JunkText() {
    std::string text;
    while (text.size() < 2000) text += "this is a list of things, not a scenario\r\n";
    return text;
}

// Offsets may repeat and may equal the block's size, as an empty level does: 8 is accepted for the
// 8-byte block, 9 is not. A file of no bytes passes, but one with a count and no full table does
// not.
INSTANTIATE_TEST_SUITE_P(
    Headers, ScenarioHeader,
    testing::Values(THeaderCase{"TwoLevels", Scenario(2, {0, 4}, "A=1\rB=2\r"), true},
                    THeaderCase{"NoLevels", Scenario(0, {}, ""), true},
                    THeaderCase{"EmptyFile", "", true},
                    THeaderCase{"FullTable", Scenario(128, std::vector<int32_t>(128, 0), ""), true},
                    THeaderCase{"LastLevelEmptyAtTheEnd", Scenario(2, {0, 8}, "A=1\rB=2\r"), true},
                    THeaderCase{"EmptyLevelsBetween", Scenario(3, {0, 0, 4}, "A=1\rB=2\r"), true},
                    THeaderCase{"JunkText", JunkText(), false},
                    THeaderCase{"ShortJunk", "junk", false},
                    THeaderCase{"CountPastTheTable", Scenario(129, {0}, "A=1\r"), false},
                    THeaderCase{"HugeCount", Scenario(0x7FFFFFFF, {0, 4}, "A=1\rB=2\r"), false},
                    THeaderCase{"NegativeCount", Scenario(-5, {0}, "A=1\r"), false},
                    THeaderCase{"CountWithoutTable", IntToBytes(3) + "abc", false},
                    THeaderCase{"OffsetPastTheEnd", Scenario(2, {0, 9}, "A=1\rB=2\r"), false},
                    THeaderCase{"NegativeOffset", Scenario(1, {-1}, "A=1\r"), false},
                    THeaderCase{"OffsetsBackwards", Scenario(2, {4, 0}, "A=1\rB=2\r"), false}),
    [](const auto& info) { return std::string(info.param.Name); });

// Junk that can be read is told apart from what cannot be read at all. The pipe has no writer, so
// a plain blocking open would hang the test, and /dev/zero never reaches an end.
TEST(ScenarioFileKind, TellsPlayableFromJunkFromUnreadable) {
    TTempDir dir;
    WriteFile("main.lev", Scenario(1, {0}, "A=1\r"));
    WriteFile("junk.lev", JunkText());
    ASSERT_EQ(mkfifo("pipe.lev", 0600), 0);
    std::filesystem::create_symlink("/dev/zero", "zero.lev");
    std::filesystem::create_directory("folder.lev");
    TFiles files;
    EXPECT_EQ(ScenarioFileKind(files, "main.lev"), skPlayable);
    EXPECT_EQ(ScenarioFileKind(files, "junk.lev"), skNoScenario);
    for (const char* name : {"pipe.lev", "zero.lev", "folder.lev", "missing.lev"})
        EXPECT_EQ(ScenarioFileKind(files, name), skUnreadable) << name;
}

// Neither waits for a writer nor reads without end; a file too large for a scenario is
// refused without being read.
TEST_F(ReadScenario, PipesDevicesAndHugeFilesAreUnreadable) {
    ASSERT_EQ(mkfifo("pipe.lev", 0600), 0);
    std::filesystem::create_symlink("/dev/zero", "zero.lev");
    WriteFile("huge.lev", "");
    // Growing the empty file gives 300 * 1048576 = 314572800 bytes that read as zeros, without the
    // test writing them.
    std::filesystem::resize_file("huge.lev", uintmax_t(300) << 20);
    for (const char* name : {"pipe.lev", "zero.lev", "huge.lev"}) {
        game->Levels = {"stale"};
        EXPECT_FALSE(game->LoadScenarioLevels(name)) << name;
        EXPECT_TRUE(game->Levels.empty());
    }
}

// A device or a pipe in the list stops the compile, where a folder or a missing name is only
// skipped.
TEST_F(CompileTest, ListNamingADeviceStopsTheCompile) {
    WriteFile("a.txt", "A=1\r\n");
    ASSERT_EQ(mkfifo("pipe.txt", 0600), 0);
    for (const char* name : {"/dev/zero", "pipe.txt"}) {
        // The comparison expects exactly one message, so the one from the previous name must go
        // first.
        Host.Messages.clear();
        WriteFile("list.txt", std::string("a.txt\r\n") + name + "\r\n");
        CompileScenario(Host.Files(), "list.txt", "out.lev", Dialogs);
        EXPECT_EQ(Host.Messages, std::vector<std::string>{CompileError("list.txt")}) << name;
        EXPECT_FALSE(std::filesystem::exists("out.lev"));
    }
}

struct TNameCase {
    const char* Scenario;
    const char* Records;
};

void PrintTo(const TNameCase& c, std::ostream* out) { *out << Quoted(c.Scenario); }

class RecordsName : public testing::TestWithParam<TNameCase> {};

TEST_P(RecordsName, BareNameCutAtFirstDot) {
    EXPECT_EQ(RecordsFileName(GetParam().Scenario), GetParam().Records);
}

// The folder is taken off before the cut, so the dot in "my.dir" does not count. The cut is at the
// first dot, so "a.b.lev" gives "a.tbl", and a name without a dot just gains the ending.
INSTANTIATE_TEST_SUITE_P(Names, RecordsName,
                         testing::Values(TNameCase{"main.lev", "main.tbl"},
                                         TNameCase{"a.b.lev", "a.tbl"},
                                         TNameCase{"levels/extra.lev", "extra.tbl"},
                                         TNameCase{"/tmp/my.dir/x.lev", "x.tbl"},
                                         TNameCase{"plain", "plain.tbl"},
                                         TNameCase{".lev", ".tbl"}));

// The folder stays in the stored name, unlike in the records name, which drops it.
TEST(SetScenario, StoresTheWholeName) {
    THeadlessGame game;
    game->SetScenario("levels/extra.lev");
    EXPECT_EQ(game->ScenarioName, "levels/extra.lev");
}

}  // namespace
