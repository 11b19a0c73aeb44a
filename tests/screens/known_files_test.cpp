// Files players already have: a records table and a victory certificate written by the game,
// kept byte for byte in fixtures/. The game must go on reading them as they are, and must
// write the same bytes for the same results, so that a change to the seal, the check value or
// the level checksum shows here before it refuses a player's files.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "common/random.h"
#include "common/text_table.h"
#include "platform/format.h"
#include "screens/certificate.h"
#include "screens/records_file.h"
#include "support/headless_game.h"

namespace {

std::string Fixture(const char* name) { return ReadFile(std::string(ZOP_FIXTURES "/") + name); }

// known.tbl: these ten rows, written with the generator seeded with kRecordsSeed (the seal's
// filler is random).
constexpr uint32_t kRecordsSeed = 4711;

struct TKnownRow {
    const char* Name;  // UTF-8; stored in cp1251
    int32_t Points, TargetsHit, Medals, LevelNumber, Misses;
    uint8_t Won, Difficulty;
};

const TKnownRow kKnownRows[kRecordCount] = {
    {"Вася", 98120, 212, 61, 28, 14, 1, dfSuper}, {"Anna", 77415, 180, 40, 28, 0, 1, dfNormal},
    {"Пётр", 61000, 151, 33, 21, 9, 0, dfNormal}, {"Ivan", 45230, 120, 25, 15, 31, 0, dfChildren},
    {"Маша", 30999, 99, 18, 12, -2, 0, dfNormal}, {"Kim", 22222, 60, 11, 8, 7, 0, dfSuper},
    {"Ёжик", 15870, 42, 7, 6, 12, 0, dfChildren}, {"Olga", 9001, 25, 3, 4, 5, 0, dfNormal},
    {"Гость", 1200, 6, 1, 2, 40, 0, dfNormal},    {"", 0, 0, 0, 0, 0, 0, 0},  // an empty row
};

TScoreRec KnownRow(int i) {
    const TKnownRow& k = kKnownRows[i - 1];
    TScoreRec r;
    r.Used = i < kRecordCount ? 1 : 0;
    r.Name = Cp(k.Name);
    r.Name.resize(r.Used ? kNameLength : 0, ' ');
    r.Points = k.Points;
    r.TargetsHit = k.TargetsHit;
    r.Medals = k.Medals;
    r.LevelNumber = k.LevelNumber;
    r.Misses = k.Misses;
    r.Won = k.Won;
    r.Difficulty = k.Difficulty;
    return r;
}

void ExpectKnownRow(const TScoreRec& r, int i) {
    const TScoreRec k = KnownRow(i);
    EXPECT_EQ(r.Used, k.Used) << "row " << i;
    EXPECT_EQ(r.Name, k.Name) << "row " << i;
    EXPECT_EQ(r.Points, k.Points) << "row " << i;
    EXPECT_EQ(r.TargetsHit, k.TargetsHit) << "row " << i;
    EXPECT_EQ(r.Medals, k.Medals) << "row " << i;
    EXPECT_EQ(r.LevelNumber, k.LevelNumber) << "row " << i;
    EXPECT_EQ(r.Misses, k.Misses) << "row " << i;
    EXPECT_EQ(r.Won, k.Won) << "row " << i;
    EXPECT_EQ(r.Difficulty, k.Difficulty) << "row " << i;
}

struct KnownRecords : THeadlessGame {
    TTempDir Dir;
};

TEST(KnownRecordsFile, ReadsAsTheKnownRows) {
    KnownRecords g;
    WriteFile("main.tbl", Fixture("known.tbl"));
    ASSERT_TRUE(g->LoadRecords("main.tbl"));
    EXPECT_TRUE(g.Host.Messages.empty());
    for (int i = 1; i <= kRecordCount; ++i) ExpectKnownRow(g->Records[i], i);
}

TRecordsTable KnownTable() {
    TRecordsTable table;
    for (int i = 1; i <= kRecordCount; ++i) table[i] = KnownRow(i);
    return table;
}

TEST(KnownRecordsFile, KnownRowsAreWrittenAsExactlyTheseBytes) {
    RandomSeed(kRecordsSeed);
    const std::string written = RecordsFileBytes(KnownTable());
    const std::string expected = Fixture("known.tbl");
    ASSERT_EQ(expected.size(), kRecordsFileSize);
    EXPECT_EQ(written.substr(0, 360), expected.substr(0, 360)) << "the ten rows";
    EXPECT_EQ(SealCheckValue(written, 360), SealCheckValue(expected, 360)) << "the seal";
    EXPECT_EQ(written, expected);
}

// Each case swaps two rows of a file the game writes: every number is still there, in other
// rows.
class SwappedRows : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(SwappedRows, BreakTheSeal) {
    KnownRecords g;
    std::string bytes = RecordsFileBytes(KnownTable());
    ASSERT_EQ(bytes.size(), kRecordsFileSize);
    const auto [a, b] = GetParam();
    std::swap_ranges(bytes.begin() + (a - 1) * kScoreRecSize, bytes.begin() + a * kScoreRecSize,
                     bytes.begin() + (b - 1) * kScoreRecSize);
    WriteFile("main.tbl", bytes);
    EXPECT_FALSE(g->LoadRecords("main.tbl"));
    ASSERT_EQ(g.Host.Messages.size(), 1u);
    EXPECT_EQ(g.Host.Messages[0], FormatText(Text(txRecordsDamaged), {std::string("main.tbl")}));
}

INSTANTIATE_TEST_SUITE_P(KnownFile, SwappedRows,
                         testing::Values(std::pair(1, 2), std::pair(3, 7), std::pair(9, 10)),
                         [](const testing::TestParamInfo<std::pair<int, int>>& info) {
                             return "Rows" + std::to_string(info.param.first) + "And" +
                                    std::to_string(info.param.second);
                         });

// known.win: the certificate of this won game, written with the game's built-in key.
const char* const kKnownLevels[] = {
    "NAME=Разминка\rBACKGROUNDINDEX=0\rT1_VISIBLE=1\rT1_NEEDHIT=1\rT1_X=195\rT1_Y=309\r",
    "NAME=Выше и правее\rBACKGROUNDINDEX=4\rT1_VISIBLE=1\rT1_X=375\rT1_Y=369\rT2_X=135\r",
};
constexpr int32_t kKnownChecksum = 812385367;  // LevelChecksum of these two levels

std::vector<std::string> KnownLevels() {
    std::vector<std::string> levels;
    for (const char* text : kKnownLevels) levels.push_back(Cp(text));
    return levels;
}

TCertificate KnownCertificate() {
    TCertificate c;
    c.ScenarioName = Cp("Кампания.lev");
    c.PlayerName = Cp("Вася      ");
    c.Points = 98120;
    c.LevelNumber = 28;
    c.TargetsHit = 212;
    c.Medals = 61;
    c.LevelChecksum = kKnownChecksum;
    return c;
}

TEST(KnownCertificate, StillReadsWithItsNumbers) {
    SetupTextTable("ru");
    TCertificate c;
    ASSERT_TRUE(ParseCertificate(Fixture("known.win"), Text(txCertificateKey), c));
    const TCertificate k = KnownCertificate();
    EXPECT_EQ(c.ScenarioName, k.ScenarioName);
    EXPECT_EQ(c.PlayerName, k.PlayerName);
    EXPECT_EQ(c.Points, k.Points);
    EXPECT_EQ(c.LevelNumber, k.LevelNumber);
    EXPECT_EQ(c.TargetsHit, k.TargetsHit);
    EXPECT_EQ(c.Medals, k.Medals);
    EXPECT_EQ(c.LevelChecksum, kKnownChecksum);
}

TEST(KnownCertificate, TheLevelsGiveTheChecksumItHolds) {
    EXPECT_EQ(LevelChecksum(KnownLevels()), kKnownChecksum);
}

TEST(KnownCertificate, TheWonGameIsWrittenAsExactlyTheseBytes) {
    SetupTextTable("ru");
    EXPECT_EQ(MakeCertificate(KnownCertificate(), Text(txCertificateKey)), Fixture("known.win"));
}

}  // namespace
