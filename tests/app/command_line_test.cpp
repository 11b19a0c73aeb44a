/*
 * Checks which action a list of arguments leads to, and what the usage and version texts contain.
 * The table of cases feeds the parameterised test, which calls ReadCommandLine once per case and
 * compares the action. The cases share no state, so their order does not matter.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include "support/case_print.h"

namespace {

struct TOptionCase {
    std::vector<std::string> Args;
    TCommandLineAction Action;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TOptionCase for a failure to show the arguments.
void PrintTo(const TOptionCase& c, std::ostream* out) { *out << QuotedList(c.Args); }

class Options : public testing::TestWithParam<TOptionCase> {};

TEST_P(Options, OnlyAFirstArgumentStartingWithADashIsAnOption) {
    EXPECT_EQ(ReadCommandLine(GetParam().Args), GetParam().Action);
}

// The pairs mark the edges: speed 256 runs but 257 and 0 are usage errors, and "--help" wins with
// a word after it but is refused after "--record a.zrec". Once the first argument is a plain word,
// later dashes are not options. Test names use the index, so inserting a case renumbers those
// after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, Options,
    testing::Values(
        TOptionCase{{}, caRun}, TOptionCase{{"--help"}, caHelp}, TOptionCase{{"-h"}, caHelp},
        TOptionCase{{"--version"}, caVersion}, TOptionCase{{"--help", "more"}, caHelp},
        TOptionCase{{"--bogus"}, caUsageError}, TOptionCase{{"-"}, caUsageError},
        TOptionCase{{"--HELP"}, caUsageError},
        TOptionCase{{"compile", "list.txt", "out.lev"}, caRun},
        TOptionCase{{"compile", "--help", "out.lev"}, caRun}, TOptionCase{{"win", "-1.win"}, caRun},
        TOptionCase{{"win", "1.win"}, caRun}, TOptionCase{{""}, caRun},
        TOptionCase{{"anything"}, caRun}, TOptionCase{{"--record", "a.zrec"}, caRun},
        TOptionCase{{"--replay", "a.zrec", "--replay-speed", "256"}, caRun},
        TOptionCase{{"--replay-speed", "2", "--replay", "a.zrec", "win", "1.win"}, caRun},
        TOptionCase{{"--record"}, caUsageError}, TOptionCase{{"--record", ""}, caUsageError},
        TOptionCase{{"--replay", "a.zrec", "--replay-speed", "0"}, caUsageError},
        TOptionCase{{"--replay", "a.zrec", "--replay-speed", "257"}, caUsageError},
        TOptionCase{{"--replay", "a.zrec", "--replay-speed", "2x"}, caUsageError},
        TOptionCase{{"--record", "a.zrec", "--replay", "b.zrec"}, caUsageError},
        TOptionCase{{"--record", "a.zrec", "--help"}, caUsageError},
        TOptionCase{{"win", "--record", "a.zrec"}, caRun}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(Options, UsageNamesEveryModeAndVersionIsTheBuilds) {
    for (const char* word : {"compile LIST SCENARIO", "win CERTIFICATE", "--help", "--version",
                             "--record FILE", "--replay FILE", "--replay-speed N"})
        EXPECT_NE(UsageText().find(word), std::string::npos) << word;
    // Searching backwards from position 0 can match only at the start, so this is a prefix check.
    EXPECT_EQ(VersionText().rfind("zop 1.", 0), 0u);
    EXPECT_EQ(VersionText().back(), '\n');
}

}  // namespace
