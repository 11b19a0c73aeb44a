#include "app/command_line.h"

#include <gtest/gtest.h>

#include "support/case_print.h"

namespace {

struct TOptionCase {
    std::vector<std::string> Args;
    TCommandLineAction Action;
};

void PrintTo(const TOptionCase& c, std::ostream* out) { *out << QuotedList(c.Args); }

class Options : public testing::TestWithParam<TOptionCase> {};

TEST_P(Options, OnlyAFirstArgumentStartingWithADashIsAnOption) {
    EXPECT_EQ(ReadCommandLine(GetParam().Args), GetParam().Action);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Options,
    testing::Values(TOptionCase{{}, caRun}, TOptionCase{{"--help"}, caHelp},
                    TOptionCase{{"-h"}, caHelp}, TOptionCase{{"--version"}, caVersion},
                    TOptionCase{{"--help", "more"}, caHelp}, TOptionCase{{"--bogus"}, caUsageError},
                    TOptionCase{{"-"}, caUsageError}, TOptionCase{{"--HELP"}, caUsageError},
                    TOptionCase{{"compile", "list.txt", "out.lev"}, caRun},
                    TOptionCase{{"compile", "--help", "out.lev"}, caRun},
                    TOptionCase{{"win", "-1.win"}, caRun}, TOptionCase{{"win", "1.win"}, caRun},
                    TOptionCase{{""}, caRun}, TOptionCase{{"anything"}, caRun}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(Options, UsageNamesEveryModeAndVersionIsTheBuilds) {
    for (const char* word : {"compile LIST SCENARIO", "win CERTIFICATE", "--help", "--version"})
        EXPECT_NE(UsageText().find(word), std::string::npos) << word;
    EXPECT_EQ(VersionText().rfind("zop 1.", 0), 0u);
    EXPECT_EQ(VersionText().back(), '\n');
}

}  // namespace
