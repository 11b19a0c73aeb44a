/*
 * Feeds level files, list files and compiled scenarios to TLevelChecker and compares its whole
 * output, message by message, with the expected text and exit status. Single-level cases sit in
 * the kLevelCases table and go through CheckLevelBytes, which writes the bytes to disk and checks
 * them with a new checker. The LevelCheckFiles tests write several files themselves, and some also
 * run the real compiler, so that the checker's claims are held against what the compiler does. A
 * checker gathers messages over successive calls, so Results is called after the last check of
 * interest.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/text_table.h"
#include "game/game.h"
#include "platform/files.h"
#include "scenario/level_check.h"
#include "scenario/scenario_file.h"
#include "scenario/text_file.h"
#include "support/case_print.h"
#include "support/graphics_fixtures.h"
#include "support/headless_game.h"

namespace {

// A game folder with three backgrounds and five target pictures.
const TShippedSets kSets{3, 5};

// One visible target that needs a hit, on lines 1 to 4: a level that is fine as it is.
const std::string kBase = "T1_VISIBLE=1\r\nT1_NEEDHIT=1\r\nT1_X=100\r\nT1_Y=200\r\n";

// What one checker reported, with messages in the order it gave them. The tests compare the vector
// as a whole, so an extra, missing or reordered message fails just as a wrong word does.
struct TCheckRun {
    std::vector<std::string> Messages;
    int Status = 0;
};

// Formats each message to its final text, so the tests pin the file and line prefix, the severity
// and the wording together. It takes all the checker holds so far: after two Check calls on one
// checker, the messages of both are here.
TCheckRun Results(TLevelChecker& checker) {
    TCheckRun run;
    for (const TCheckMessage& m : checker.Messages()) run.Messages.push_back(FormatCheckMessage(m));
    run.Status = checker.ExitStatus();
    return run;
}

// Overwrites level.txt and uses a new checker each time, so a second call in the same test does
// not carry over messages from the first. The fixed file name is the one the expected messages
// begin with.
TCheckRun CheckLevelBytes(const std::string& bytes, TShippedSets sets = kSets) {
    WriteFile("level.txt", bytes);
    TLevelChecker checker(sets);
    checker.CheckFile("level.txt");
    return Results(checker);
}

// One row of the table: the exact bytes of a level and all that the checker must say about it. An
// empty Expected means that the level must pass without even a note.
struct TLevelCase {
    const char* Name;
    std::string Text;  // level file bytes
    std::vector<std::string> Expected;
    int Status;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TLevelCase. Failures then show the case name instead of a dump of the struct.
void PrintTo(const TLevelCase& c, std::ostream* out) { *out << c.Name; }

// GoogleTest builds a new fixture for each case, so each one also gets its own Dir.
class BadLevel : public testing::TestWithParam<TLevelCase> {
protected:
    TTempDir Dir;
};

// Compares the full list, not just the presence of a message, so a level with one fault must not
// set off a second, unrelated warning.
TEST_P(BadLevel, ReportsExactMessages) {
    const TLevelCase& c = GetParam();
    TCheckRun run = CheckLevelBytes(c.Text);
    EXPECT_EQ(run.Messages, c.Expected);
    EXPECT_EQ(run.Status, c.Status);
}

// Has to stay above kLevelCases, as kBase does: globals of one source file are initialised from
// top to bottom, and the table builds its strings from both. A message about the level as a whole
// has no line number, hence the rows that add " warning:" directly after this prefix.
const std::string W = "level.txt:";  // every message names the file

const TLevelCase kLevelCases[] = {
    {"Clean", "NAME=Clean\r\n" + kBase, {}, 0},
    {"CleanGlideWithClosingPoint",
     kBase + "T1_GOTYPE=1\r\nT1_COORDARRAY=100,200,30:300,200,30:100,200,0\r\n",
     {},
     0},
    {"CommentWithEquals",
     "; speed = fast\r\n" + kBase,
     {W + "1: note: comment line holds '='; the compiler keeps it, the game ignores it"},
     0},
    // Keys the game never finds.
    {"BlankBeforeEquals",
     kBase + "T1_PHAZE1 =5\r\n",
     {W + "5: warning: key 'T1_PHAZE1 ' ends in a blank; the game will not find it"},
     1},
    {"BlankBeforeKey",
     kBase + " ISNIGHT=1\r\n",
     {W + "5: warning: key ' ISNIGHT' starts with a blank; the game will not find it"},
     1},
    {"Misspelt",
     kBase + "t2_visibel=1\r\n",
     {W + "5: warning: unknown key 't2_visibel'; did you mean 'T2_VISIBLE'?"},
     1},
    {"TargetNumberOutOfRange",
     kBase + "T11_X=5\r\n",
     {W + "5: warning: target number 11 in 'T11_X' is outside 1..10; the game will not find it"},
     1},
    {"MagnetNumberOutOfRange",
     kBase + "M0_SIZE=1\r\n",
     {W + "5: warning: magnet number 0 in 'M0_SIZE' is outside 1..10; the game will not find it"},
     1},
    {"Unknown",
     kBase + "SPEED=1\r\n",
     {W + "5: warning: unknown key 'SPEED'; the game ignores it"},
     1},
    {"Duplicate",
     kBase + "T1_X=300\r\n",
     {W + "5: warning: duplicate key 'T1_X'; the first, at line 3, wins and this line is "
          "ignored"},
     1},
    {"ByteOrderMark",
     "\xEF\xBB\xBFNAME=x\r\n" + kBase,
     {W + "1: warning: the file starts with a UTF-8 byte-order mark; the game will not find "
          "the key 'NAME'"},
     1},
    // Values the game replaces or clamps.
    {"TrailingBlank",
     kBase + "T1_PHAZE1=5 \r\n",
     {W + "5: warning: value '5 ' of 'T1_PHAZE1' ends in a blank; the game reads 0"},
     1},
    {"Letters",
     kBase + "T1_PHAZE2=12abc\r\n",
     {W + "5: warning: value '12abc' of 'T1_PHAZE2' is not a whole number; the game reads 0"},
     1},
    {"BeyondInt32",
     kBase + "BACKGROUNDCOLOR=99999999999\r\n",
     {W + "5: warning: value '99999999999' of 'BACKGROUNDCOLOR' is outside the 32-bit range; "
          "the game reads 0"},
     1},
    {"HexAndLeadingBlankAreFine", kBase + "BACKGROUNDCOLOR=$FF00\r\nT1_PHAZE1= 7\r\n", {}, 0},
    {"Ranges",
     kBase + "T1_ISBONUS=4\r\nT1_BONUSNUMBER=9\r\nT1_TYPE=8\r\nT1_GOTYPE=3\r\nBACKGROUNDTYPE=5\r\n",
     {W + "5: warning: 'T1_ISBONUS' is 4, outside 0..3; the game uses 0",
      W + "6: warning: 'T1_BONUSNUMBER' is 9, outside 0..8; the game uses 0",
      W + "7: warning: 'T1_TYPE' is 8, outside 0..7; the game uses 0",
      W + "8: warning: 'T1_GOTYPE' is 3, outside 0..2; the game uses 0",
      W + "9: warning: 'BACKGROUNDTYPE' is 5, outside 0..4; the game uses 0"},
     1},
    {"MagnetSize",
     kBase + "M1_VISIBLE=1\r\nM1_X=50\r\nM1_Y=60\r\nM1_SIZE=3\r\n",
     {W + "8: warning: 'M1_SIZE' is 3, outside 0..2; the game uses 0"},
     1},
    {"ShippedSets",
     kBase + "BACKGROUNDINDEX=3\r\nT1_PICTUREINDEX=5\r\nT1_PICTUREINDEX=0\r\n",
     {W + "5: warning: 'BACKGROUNDINDEX' is 3, outside the shipped backgrounds 0..2; the game "
          "picks a random background",
      W + "6: warning: 'T1_PICTUREINDEX' is 5, outside the shipped target pictures 0..4; the "
          "game picks a random picture other than the first",
      W + "7: warning: duplicate key 'T1_PICTUREINDEX'; the first, at line 6, wins and this "
          "line is ignored"},
     1},
    {"SizeOverriddenByDifficulty",
     kBase + "T1_SIZE=1\r\nT2_VISIBLE=1\r\nT2_SIZE=2\r\n",
     {W + "5: note: SIZE holds on normal difficulty only: children's plays size 0, super size 2 "
          "(noted once per file)"},
     0},
    {"LongName",
     "NAME=" + std::string(130, 'a') + "\r\n" + kBase,
     {W + "1: warning: NAME has 130 characters; the game shows the first 128"},
     1},
    {"Utf8Name",
     "NAME=\xD0\xA3\xD1\x80\xD0\xBE\xD0\xB2\xD0\xB5\xD0\xBD\xD1\x8C\r\n" + kBase,
     {W + "1: warning: NAME looks like UTF-8; the game reads level files as Windows-1251"},
     1},
    {"FlagThatLooksOff",
     kBase + "ISNIGHT= 0\r\n",
     {W + "5: warning: flag 'ISNIGHT' reads ' 0' as on: only a value that starts with '0' is "
          "off"},
     1},
    // An empty flag value stops the parse.
    {"EmptyTargetFlag",
     kBase + "T2_VISIBLE=\r\nT3_VISIBLE=1\r\n",
     {W + "5: error: empty value for flag 'T2_VISIBLE' stops the parse: targets 2-10 and "
          "magnets 1-10 keep their defaults"},
     1},
    {"EmptyFlagMidTarget",
     "T1_VISIBLE=1\r\nT1_NEEDHIT=\r\n",
     {W + "2: error: empty value for flag 'T1_NEEDHIT' stops the parse: the rest of target 1 "
          "(from 'T1_NEEDHIT' on), targets 2-10 and magnets 1-10 keep their defaults",
      W + " warning: no visible target needs a hit; the level ends on its first tick"},
     1},
    {"EmptyHeaderFlag",
     kBase + "ISWIND=\r\n",
     {W + "5: error: empty value for flag 'ISWIND' stops the parse: 'ISWIND' and the header "
          "keys after it, targets 1-10 and magnets 1-10 keep their defaults",
      W + " warning: no visible target needs a hit; the level ends on its first tick"},
     1},
    {"TwoEmptyFlags",
     kBase + "M1_VISIBLE=\r\nT5_VISIBLE=\r\n",
     {W + "5: error: empty value for flag 'M1_VISIBLE' stops the parse too once the one at line "
          "6 is fixed",
      W + "6: error: empty value for flag 'T5_VISIBLE' stops the parse: targets 5-10 and "
          "magnets 1-10 keep their defaults"},
     1},
    {"EmptyLastMagnetFlag",
     kBase + "M10_VISIBLE=\r\n",
     {W + "5: error: empty value for flag 'M10_VISIBLE' stops the parse: magnet 10 keeps its "
          "defaults"},
     1},
    {"EmptyNumberDoesNotStop",
     kBase + "M3_VISIBLE=1\r\nM3_X=\r\nM3_Y=10\r\n",
     {W + "6: warning: value '' of 'M3_X' is empty; the game reads 0"},
     1},
    // Paths.
    {"PathEndsEarly",
     kBase + "T1_GOTYPE=2\r\nT1_COORDARRAY=100,200,30:300,200,0:150,250,30\r\n",
     {W + "6: warning: 'T1_COORDARRAY' point 2 has Frames 0 and ends the path; point 3 is "
          "never used"},
     1},
    {"PathPoints",
     kBase + "T1_GOTYPE=1\r\nT1_COORDARRAY=100,200:800,10,5:50,50,-2:60,60,4,9:60,60,3 \r\n",
     {W + "6: warning: 'T1_COORDARRAY' point 1 ('100,200') has fewer than three numbers; the "
          "missing ones read as 0",
      W + "6: warning: 'T1_COORDARRAY' point 4 ('60,60,4,9') has more than three numbers; the "
          "rest is ignored",
      W + "6: warning: 'T1_COORDARRAY' point 5: '3 ' ends in a blank; the game reads 0",
      W + "6: warning: 'T1_COORDARRAY' point 2 (800, 10) lies outside the field (0..749, "
          "0..518)",
      W + "6: warning: 'T1_COORDARRAY' point 3 has Frames -2, below 0; the game takes it as 0"},
     1},
    {"TwentyOnePoints",
     [] {
         // Builds 21 points, from 10,10,5 to 30,10,5. All lie inside the field and have Frames
         // above 0, so the number of points is the one thing left to report.
         std::string path;
         // The colon goes before each point but the first, so the path has no empty point at its
         // end that would change the count.
         for (int i = 0; i < 21; ++i) path += (i ? ":" : "") + std::to_string(10 + i) + ",10,5";
         return kBase + "T1_GOTYPE=1\r\nT1_COORDARRAY=" + path + "\r\n";
     }(),
     {W + "6: warning: 'T1_COORDARRAY' has 21 points; the game reads the first 20"},
     1},
    {"GlideWithoutPath",
     kBase + "T1_GOTYPE=1\r\n",
     {W + "5: warning: target 1 glides (GOTYPE 1) but has no COORDARRAY; it goes to (0, 0) and "
          "stays there"},
     1},
    {"JumpWithoutPath",
     kBase + "T1_GOTYPE=2\r\n",
     {W + "5: warning: target 1 jumps (GOTYPE 2) but has no COORDARRAY; it goes to (0, 0) and "
          "stays there"},
     1},
    {"StandingTargetWithPath",
     kBase + "T1_COORDARRAY=1,2,3\r\n",
     {W + "5: warning: target 1 stands (GOTYPE 0); its COORDARRAY is not used"},
     1},
    // Positions, targets and the level as a whole.
    {"OutsideTheField",
     kBase + "T2_VISIBLE=1\r\nT2_X=750\r\nT2_Y=-1\r\nM1_VISIBLE=1\r\nM1_X=10\r\nM1_Y=519\r\n",
     {W + "6: warning: target 2 at x = 750 lies outside the field (0..749)",
      W + "7: warning: target 2 at y = -1 lies outside the field (0..518)",
      W + "10: warning: magnet 1 at y = 519 lies outside the field (0..518)"},
     1},
    {"KeysWithoutVisible",
     kBase + "T2_X=5\r\nT2_Y=5\r\n",
     {W + "5: warning: target 2 has keys but no T2_VISIBLE; it never appears"},
     1},
    {"NothingToHit",
     "NAME=Empty\r\nT1_VISIBLE=1\r\nT1_NEEDHIT=0\r\n",
     {W + " warning: no visible target needs a hit; the level ends on its first tick"},
     1},
    {"ExplodingType",
     kBase + "T1_TYPE=6\r\n",
     {W + "5: warning: 'T1_TYPE' is 6 (exploding): the target cannot be hit and vanishes by "
          "itself"},
     1},
    {"ExplodingTypeNeverVanishes",
     kBase + "T1_TYPE=6\r\nT1_PHAZE1=10\r\n",
     {W + "5: warning: 'T1_TYPE' is 6 (exploding) with PHAZE1 10 or more: the target can never "
          "be hit and never vanishes; the level can never be cleared"},
     1},
    {"TimeLimitWithoutTime",
     kBase + "TIMELIMIT=500\r\n",
     {W + "5: warning: TIMELIMIT has no effect without ISTIME=1"},
     1},
    {"TimeLimitZero",
     kBase + "ISTIME=1\r\nTIMELIMIT=0\r\n",
     {W + "6: warning: TIMELIMIT is 0 or less: time runs out on the first tick and costs 3 "
          "cartridges"},
     1},
    {"WindWithoutWind",
     kBase + "WINDX=5\r\n",
     {W + "5: warning: WINDX has no effect without ISWIND=1"},
     1},
    {"LfLineEnds",
     "NAME=x\nT1_VISIBLE=1\nT1_NEEDHIT=1\n",
     {W + "1: warning: the line holds LF line ends without CR; the game reads all of it as one "
          "line (save the file with CR LF line ends)",
      W + " warning: no visible target needs a hit; the level ends on its first tick"},
     1},
    {"CtrlZ",
     kBase + "\x1AT2_VISIBLE=1\r\n",
     {W + "5: warning: byte 26 (Ctrl-Z) ends the file for the game; the keys after it are "
          "ignored"},
     1},
};

// The case name becomes the last part of the test name, so GoogleTest needs each Name to be unique
// and made of letters, digits or underscores only.
INSTANTIATE_TEST_SUITE_P(Levels, BadLevel, testing::ValuesIn(kLevelCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// For the tests that need more than one level file, a list or the compiler. Host and Dialogs are
// what CompileScenario is given to work with.
class LevelCheckFiles : public testing::Test {
protected:
    // The text table must be filled before a test body runs, because
    // ShippedSetsComeFromTheContainers gets the container file names from Text().
    void SetUp() override { SetupTextTable("ru"); }
    TTempDir Dir;
    THeadlessHost Host;
    // Takes the address of Host and so must be declared after it: members are built in order of
    // declaration and destroyed in reverse, which keeps Host alive for as long as Dialogs exists.
    TDialogs Dialogs{&Host};
};

// Follows a list from line to line: a file that can't be found is reported against the list, while
// a fault inside a level is reported under that level's own name.
TEST_F(LevelCheckFiles, ListChecksEveryLevelAndReportsSkippedFiles) {
    WriteFile("good.txt", kBase);
    WriteFile("bad.txt", kBase + "T1_X =5\r\n");
    WriteFile("list.txt", "good.txt\r\n\r\nmissing.txt\r\ngood.txt \r\nbad.txt\r\n");
    TLevelChecker checker(kSets);
    checker.CheckListFile("list.txt");
    TCheckRun run = Results(checker);
    // good.txt is clean and adds nothing, so there are two messages for the list and one for the
    // level, in the order of the list's lines.
    EXPECT_EQ(run.Messages,
              (std::vector<std::string>{
                  "list.txt:3: warning: no file 'missing.txt'; skipped by the compiler",
                  "list.txt:4: warning: no file 'good.txt ' (the name ends in a blank); "
                  "skipped by the compiler",
                  "bad.txt:5: warning: key 'T1_X ' ends in a blank; the game will not find it"}));
    EXPECT_EQ(run.Status, 1);
}

// Checks the limit of 128 levels one step beyond it, then gives the same list to the compiler to
// confirm what the message says about it.
TEST_F(LevelCheckFiles, ListOfMoreThan128Levels) {
    WriteFile("good.txt", kBase);
    std::string list;
    for (int i = 0; i < 129; ++i) list += "good.txt\r\n";
    WriteFile("list.txt", list);
    TLevelChecker checker(kSets);
    checker.CheckListFile("list.txt");
    TCheckRun run = Results(checker);
    EXPECT_EQ(run.Messages,
              (std::vector<std::string>{
                  "list.txt:129: error: level 129: the list names more than 128 level files; "
                  "the compiler refuses it and writes nothing"}));
    EXPECT_EQ(run.Status, 1);

    // The compiler agrees: it writes nothing.
    CompileScenario(Host.Files(), "list.txt", "out.lev", Dialogs);
    // The message promises that nothing is written, so not even an empty or partial file may be
    // left.
    EXPECT_FALSE(FileExists("out.lev"));
}

// Each missing file gets its own warning with a line number. After them comes one for the list as
// a whole, which has no line to point at and so carries the file name alone.
TEST_F(LevelCheckFiles, ListWithoutExistingFiles) {
    WriteFile("list.txt", "gone.txt\r\n");
    TLevelChecker checker(kSets);
    checker.CheckListFile("list.txt");
    EXPECT_EQ(Results(checker).Messages,
              (std::vector<std::string>{
                  "list.txt:1: warning: no file 'gone.txt'; skipped by the compiler",
                  "list.txt: warning: the list names no existing level file; the scenario will "
                  "hold no levels"}));
}

// Compiles three levels and checks the result. Messages on a compiled scenario are placed by level
// number and by line within that level as stored, which can differ from the line in the source
// file.
TEST_F(LevelCheckFiles, CompiledScenarioIsDetectedAndNumberedByLevelAndLine) {
    // Level 1 has nothing to report, so the first message being about level 2 shows that the
    // numbering counts clean levels too.
    WriteFile("one.txt", "; the first level\r\n\r\nNAME=One\r\n" + kBase);
    WriteFile("two.txt",
              "; the compiler drops this line\r\nT1_VISIBLE=1\r\nT1_NEEDHIT=1\r\nT1_X =5\r\n");
    // Has a name but no target, which gives a message on the whole level: it names level 3 and no
    // line.
    WriteFile("three.txt", "NAME=Three\r\n");
    WriteFile("list.txt", "one.txt\r\ntwo.txt\r\nthree.txt\r\n");
    CompileScenario(Host.Files(), "list.txt", "out.lev", Dialogs);
    // Stops the test if the host has recorded a message, since everything below depends on a
    // properly written out.lev.
    ASSERT_TRUE(Host.Messages.empty());

    TLevelChecker checker(kSets);
    // The same call that reads plain level files; here it must notice by itself that the file is a
    // compiled scenario.
    checker.CheckFile("out.lev");
    TCheckRun run = Results(checker);
    EXPECT_EQ(run.Messages,
              (std::vector<std::string>{
                  "out.lev:level 2:line 3: warning: key 'T1_X ' ends in a blank; the game will "
                  "not find it",
                  "out.lev:level 3: warning: no visible target needs a hit; the level ends on "
                  "its first tick"}));
    EXPECT_EQ(run.Status, 1);

    // The same level checked as a file points at its own line.
    TLevelChecker fileChecker(kSets);
    // Uses a second checker, because the first still holds the messages on out.lev.
    fileChecker.CheckFile("two.txt");
    EXPECT_EQ(Results(fileChecker).Messages,
              (std::vector<std::string>{
                  "two.txt:4: warning: key 'T1_X ' ends in a blank; the game will not find it"}));
}

// Two .lev files, neither with a level to play: a true scenario compiled from an empty list, and
// plain level text that only has the extension. The two warnings differ, so the extension alone
// does not make a file count as a scenario.
TEST_F(LevelCheckFiles, EmptyScenarioAndLevFileWithoutHeader) {
    WriteFile("list.txt", "");
    CompileScenario(Host.Files(), "list.txt", "empty.lev", Dialogs);
    // The text is the clean base level, so the one warning expected comes from the file's name and
    // form, not from its keys.
    WriteFile("plain.lev", kBase);
    TLevelChecker checker(kSets);
    checker.CheckFile("empty.lev");
    checker.CheckFile("plain.lev");
    EXPECT_EQ(Results(checker).Messages,
              (std::vector<std::string>{
                  "empty.lev: warning: the scenario holds no levels",
                  "plain.lev: warning: this is no compiled scenario, but the game's menu offers "
                  "every *.lev file as one"}));
}

// Status 2 is for input that could not be read. An error found inside a readable level, such as an
// empty flag value, gives 1, so a caller can tell the two apart.
TEST_F(LevelCheckFiles, UnreadableInputGivesStatus2) {
    TLevelChecker checker(kSets);
    checker.CheckFile("missing.txt");
    checker.CheckListFile("missing-list.txt");
    TCheckRun run = Results(checker);
    EXPECT_EQ(run.Messages,
              (std::vector<std::string>{"missing.txt: error: cannot read the file",
                                        "missing-list.txt: error: cannot read the list file"}));
    EXPECT_EQ(run.Status, 2);
}

// A pipe, a device and a file far larger than any scenario are errors, never a wait, a read
// without end or an abort.
TEST_F(LevelCheckFiles, PipesDevicesAndHugeFilesAreUnreadableInput) {
    // Opening a pipe for reading normally waits until something opens it for writing. Nothing does
    // here, so a checker that simply opened the file would hang the test.
    ASSERT_EQ(mkfifo("pipe.lev", 0600), 0);
    // resize_file works on an existing file only, so an empty one is made first.
    WriteFile("huge.lev", "");
    // 300 << 20 is 314,572,800 bytes. Growing the file this way needs no buffer of that size in
    // the test.
    std::filesystem::resize_file("huge.lev", uintmax_t(300) << 20);
    // /dev/zero exists, so the list does not skip it as missing, but reading it never reaches an
    // end.
    WriteFile("list.txt", "/dev/zero\r\n");
    TLevelChecker checker(kSets);
    checker.CheckFile("pipe.lev");
    checker.CheckFile("huge.lev");
    // The same file through the direct scenario call, which has its own wording: "the scenario
    // file" instead of "the file".
    checker.CheckScenarioFile("huge.lev");
    // The list itself is readable, so the error carries the name of the device and not list.txt
    // with a line number.
    checker.CheckListFile("list.txt");
    TCheckRun run = Results(checker);
    EXPECT_EQ(run.Messages,
              (std::vector<std::string>{"pipe.lev: error: cannot read the file",
                                        "huge.lev: error: cannot read the file",
                                        "huge.lev: error: cannot read the scenario file",
                                        "/dev/zero: error: cannot read the file"}));
    EXPECT_EQ(run.Status, 2);
}

// Counts the pictures in real container files, then shows how the counts, or the lack of them,
// change the verdict on one and the same level.
TEST_F(LevelCheckFiles, ShippedSetsComeFromTheContainers) {
    TSmallGameData data;
    // The counts come from the backgrounds and targets files alone, so the font is left out.
    data.WriteFont = false;
    WriteSmallGameData(data);
    TShippedSets sets = CountShippedSets(".", Text(txBackgroundsFile), Text(txTargetsFile));
    EXPECT_EQ(sets.Backgrounds, 2);
    EXPECT_EQ(sets.TargetPictures, 3);
    // A folder without the containers gives -1 for both counts. That stands for "not known",
    // unlike 0, which would put every index outside the set.
    TShippedSets none =
        CountShippedSets("no-such-folder", Text(txBackgroundsFile), Text(txTargetsFile));
    EXPECT_EQ(none.Backgrounds, -1);
    EXPECT_EQ(none.TargetPictures, -1);

    // Without the containers only an index below 0 is known to be outside the set.
    const std::string level = kBase + "T1_PICTUREINDEX=9\r\nBACKGROUNDINDEX=-1\r\n";
    EXPECT_EQ(CheckLevelBytes(level, none).Messages,
              (std::vector<std::string>{"level.txt:6: warning: 'BACKGROUNDINDEX' is -1, below 0; "
                                        "the game picks a random background"}));
    // With 3 target pictures the valid indexes are 0..2, so 9 is now reported as well, and both
    // messages name the range.
    EXPECT_EQ(CheckLevelBytes(level, sets).Messages,
              (std::vector<std::string>{
                  "level.txt:5: warning: 'T1_PICTUREINDEX' is 9, outside the shipped target "
                  "pictures 0..2; the game picks a random picture other than the first",
                  "level.txt:6: warning: 'BACKGROUNDINDEX' is -1, outside the shipped "
                  "backgrounds 0..1; the game picks a random background"}));
}

}  // namespace
