#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "common/text_table.h"
#include "platform/format.h"
#include "scenario/scenario_file.h"
#include "screens/records_file.h"
#include "support/case_print.h"
#include "support/headless_game.h"
#include "support/screen_fixtures.h"

namespace {

TScoreRec Result(int32_t points, uint8_t won = 0, int32_t level = 1, int32_t targets = 0,
                 int32_t medals = 0) {
    TScoreRec r;
    r.Used = 1;
    r.Name = "Player    ";
    r.Points = points;
    r.Won = won;
    r.LevelNumber = level;
    r.TargetsHit = targets;
    r.Medals = medals;
    return r;
}

void ExpectSameEntry(const TScoreRec& a, const TScoreRec& b) {
    EXPECT_EQ(a.Used, b.Used);
    EXPECT_EQ(a.Name, b.Name);
    EXPECT_EQ(a.Points, b.Points);
    EXPECT_EQ(a.TargetsHit, b.TargetsHit);
    EXPECT_EQ(a.Medals, b.Medals);
    EXPECT_EQ(a.LevelNumber, b.LevelNumber);
    EXPECT_EQ(a.Won, b.Won);
    EXPECT_EQ(a.Difficulty, b.Difficulty);
    EXPECT_EQ(a.Misses, b.Misses);
}

// A table of ten varied results, best first.
void FillTable(TGame& game) {
    for (int i = 1; i <= kRecordCount; ++i) {
        TScoreRec r = Result(100000 - i * 7000, i % 3 == 0, 11 - i, 40 - i, i);
        r.Name = i == 2 ? Cp("Вася      ") : "P" + std::to_string(i);
        r.Difficulty = uint8_t(i % 3);
        r.Misses = i == 5 ? -3 : i * 2;
        game.Records[i] = r;
    }
}

TEST(RecordsRecord, EntryIsThe36ByteLittleEndianRecord) {
    TScoreRec r = Result(0x01020304, 1, 7, -1, 5);
    r.Name = "Ann";
    r.Difficulty = dfSuper;
    r.Misses = 9;
    const std::string bytes = SerializeScoreRec(r);
    ASSERT_EQ(bytes.size(), 36u);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[1], 3);
    EXPECT_EQ(bytes.substr(2, 3), "Ann");
    EXPECT_EQ(bytes.substr(12, 4), std::string("\x04\x03\x02\x01", 4));
    EXPECT_EQ(bytes.substr(16, 4), std::string("\xFF\xFF\xFF\xFF", 4));
    EXPECT_EQ(bytes[24], 7);
    EXPECT_EQ(bytes[28], 1);
    EXPECT_EQ(bytes[29], 2);
    EXPECT_EQ(bytes[32], 9);
    ExpectSameEntry(ParseScoreRec(bytes, 0), r);
}

struct RecordsGame : THeadlessGame {
    TTempDir Dir;
};

TEST(RecordsFile, TableWrittenAndReadBackIsTheSame) {
    RecordsGame g;
    FillTable(*g);
    g->Records[10].Used = 0;  // an empty entry is stored too
    ASSERT_TRUE(g->SaveRecords("main.tbl"));
    EXPECT_EQ(std::filesystem::file_size("main.tbl"), kRecordsFileSize);
    TScoreRec saved[kRecordCount + 1];
    for (int i = 1; i <= kRecordCount; ++i) saved[i] = g->Records[i];

    g->ClearRecords();
    ASSERT_TRUE(g->LoadRecords("main.tbl"));
    for (int i = 1; i <= 9; ++i) ExpectSameEntry(g->Records[i], saved[i]);
    EXPECT_EQ(g->Records[10].Used, 0);
    EXPECT_TRUE(g.Host.Messages.empty());
    // Nothing but the table is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 1);
}

TEST(RecordsFile, SealFillerIsRandomButAlwaysReadable) {
    RecordsGame g;
    FillTable(*g);
    ASSERT_TRUE(g->SaveRecords("a.tbl"));
    ASSERT_TRUE(g->SaveRecords("b.tbl"));
    const std::string a = ReadFile("a.tbl"), b = ReadFile("b.tbl");
    EXPECT_EQ(a.substr(0, 360), b.substr(0, 360));
    EXPECT_NE(a.substr(360), b.substr(360));
    EXPECT_TRUE(g->LoadRecords("a.tbl"));
    EXPECT_TRUE(g->LoadRecords("b.tbl"));
}

TEST(RecordsFile, EditedNumberIsRefusedAsDamaged) {
    RecordsGame g;
    FillTable(*g);
    ASSERT_TRUE(g->SaveRecords("main.tbl"));
    std::string bytes = ReadFile("main.tbl");
    bytes[2 * 36 + 12] = char(bytes[2 * 36 + 12] + 1);  // entry 3's points
    WriteFile("main.tbl", bytes);

    EXPECT_FALSE(g->LoadRecords("main.tbl"));
    ASSERT_EQ(g.Host.Messages.size(), 1u);
    EXPECT_EQ(g.Host.Messages[0], FormatText(Text(txRecordsDamaged), {std::string("main.tbl")}));
    for (int i = 1; i <= kRecordCount; ++i) EXPECT_EQ(g->Records[i].Used, 0);
    EXPECT_EQ(ReadFile("main.tbl"), bytes);  // left as it is on disk
}

TEST(RecordsFile, EditedNameIsAcceptedAndALongLengthByteShowsTenCharacters) {
    RecordsGame g;
    FillTable(*g);
    g->Records[1].Name = "ABCDEFGHIJ";
    ASSERT_TRUE(g->SaveRecords("main.tbl"));
    std::string bytes = ReadFile("main.tbl");
    bytes[1] = char(200);  // entry 1's name length
    bytes[2] = 'Z';
    WriteFile("main.tbl", bytes);
    ASSERT_TRUE(g->LoadRecords("main.tbl"));
    EXPECT_EQ(g->Records[1].Name, "ZBCDEFGHIJ");
    EXPECT_TRUE(g.Host.Messages.empty());
}

TEST(RecordsFile, ShortFileIsAReadError) {
    RecordsGame g;
    FillTable(*g);
    ASSERT_TRUE(g->SaveRecords("main.tbl"));
    WriteFile("main.tbl", ReadFile("main.tbl").substr(0, 360));  // no seal
    EXPECT_FALSE(g->LoadRecords("main.tbl"));
    ASSERT_EQ(g.Host.Messages.size(), 1u);
    EXPECT_EQ(g.Host.Messages[0], FormatText(Text(txRecordsReadError), {std::string("main.tbl")}));
}

TEST(RecordsFile, MissingFileIsAnEmptyTableWithoutMessage) {
    RecordsGame g;
    FillTable(*g);
    EXPECT_TRUE(g->LoadRecords("none.tbl"));
    for (int i = 1; i <= kRecordCount; ++i) EXPECT_EQ(g->Records[i].Used, 0);
    EXPECT_TRUE(g.Host.Messages.empty());
}

TEST(RecordsFile, FailedSaveKeepsThePreviousFile) {
    RecordsGame g;
    FillTable(*g);
    ASSERT_TRUE(g->SaveRecords("main.tbl"));
    const std::string before = ReadFile("main.tbl");
    // A folder where the save would put its temporary file makes the save fail.
    std::filesystem::create_directory("main.tbl." + std::to_string(getpid()) + ".tmp");
    g->Records[1].Points = 999999;

    EXPECT_FALSE(g->SaveRecords("main.tbl"));
    ASSERT_EQ(g.Host.Messages.size(), 1u);
    EXPECT_EQ(g.Host.Messages[0], FormatText(Text(txRecordsWriteError), {std::string("main.tbl")}));
    EXPECT_EQ(ReadFile("main.tbl"), before);
    EXPECT_EQ(g->Records[1].Points, 999999);  // the table in memory keeps the new result
}

struct RankCase {
    const char* What;
    TScoreRec Entry;
    TScoreRec Result;
    bool Above;
};

void PrintTo(const RankCase& c, std::ostream* out) { *out << c.What; }

class RecordsRanking : public ::testing::TestWithParam<RankCase> {};

TEST_P(RecordsRanking, RanksAbove) {
    EXPECT_EQ(TGame::RanksAbove(GetParam().Entry, GetParam().Result), GetParam().Above)
        << GetParam().What;
}

TScoreRec Empty() { return TScoreRec{}; }

INSTANTIATE_TEST_SUITE_P(
    Rules, RecordsRanking,
    ::testing::Values(
        RankCase{"empty result", Result(5), Empty(), false},
        RankCase{"empty entry", Empty(), Result(0), true},
        RankCase{"more points", Result(100, 1, 9), Result(101), true},
        RankCase{"fewer points", Result(100), Result(99, 1, 9), false},
        RankCase{"won beats a higher lost level", Result(100, 0, 9), Result(100, 1, 1), true},
        RankCase{"lost higher level stays below won", Result(100, 1, 1), Result(100, 0, 9), false},
        RankCase{"higher level", Result(100, 0, 2), Result(100, 0, 3), true},
        RankCase{"more targets", Result(100, 0, 2, 5), Result(100, 0, 2, 6), true},
        RankCase{"more medals", Result(100, 0, 2, 5, 1), Result(100, 0, 2, 5, 2), true},
        RankCase{"all equal", Result(100, 1, 2, 5, 1), Result(100, 1, 2, 5, 1), false}));

TEST(RecordsTable, PlacesInsertAndDropTheLast) {
    THeadlessGame g;
    g->Records[1] = Result(300);
    g->Records[2] = Result(200);
    g->Records[3] = Result(100);
    EXPECT_EQ(g->FindRecordPlace(Result(50)), 4);

    FillTable(*g);
    const int32_t secondBest = g->Records[1].Points;
    const TScoreRec tenth = g->Records[10];
    EXPECT_EQ(g->FindRecordPlace(tenth), -1);  // equal to the last earns no place
    TScoreRec best = Result(1000000);
    g->InsertRecord(best);
    EXPECT_EQ(g->Records[1].Points, 1000000);
    EXPECT_EQ(g->Records[2].Points, secondBest);
    EXPECT_EQ(g->Records[10].Points, 100000 - 9 * 7000);
}

TEST(RecordsTable, OutOfOrderEntriesAreSortedBeforePlacing) {
    THeadlessGame g;
    g->Records[1] = Result(10);
    g->Records[2] = Result(30);
    g->Records[3] = Result(20);
    EXPECT_EQ(g->FindRecordPlace(Result(25)), 2);
    EXPECT_EQ(g->Records[1].Points, 30);
    EXPECT_EQ(g->Records[2].Points, 20);
    EXPECT_EQ(g->Records[3].Points, 10);
}

struct NameEntryGame : RecordsGame {
    NameEntryGame() {
        GiveBoxFont(**this);
        Game->GlyphTable[uint8_t('#')] = 255;  // one printable character without a glyph
        Game->ScenarioName = "main.lev";
        Game->State = gsNameEntry;
    }
    void Type(const std::string& keys) {
        for (char c : keys) Game->ResultKey(uint8_t(c), false);
    }
};

TEST(NameEntry, NameHoldsAtMostTenCharactersPaddedWithSpaces) {
    NameEntryGame g;
    g.Type("\b\b");
    EXPECT_EQ(g->LastResult.Name, "          ");
    g.Type("ABCDEFGHIJK");
    EXPECT_EQ(g->LastResult.Name, "ABCDEFGHIJ");
    g.Type("\b\b\b\b\b\b\b\b");
    EXPECT_EQ(g->LastResult.Name, "AB        ");
    g.Type(" C");  // a trailing space is dropped by the next character
    EXPECT_EQ(g->LastResult.Name, "ABC       ");
    g.Type("#");
    EXPECT_EQ(g->LastResult.Name, "ABC       ");
    g.Type(Cp("Юля"));  // typed Cyrillic arrives as cp1251 bytes
    EXPECT_EQ(g->LastResult.Name, "ABC" + Cp("Юля") + "    ");
    EXPECT_EQ(g->State, gsNameEntry);
}

TEST(NameEntry, EndScreenLeadsToNameEntryOnlyWithAPlace) {
    NameEntryGame g;
    FillTable(*g);
    g->LastResult = g->Records[10];
    g->State = gsGameOver;
    g->ResultKey(' ', true);
    EXPECT_EQ(g->State, gsRecords);
    EXPECT_FALSE(std::filesystem::exists("1.win"));

    g->LastResult.Points += 1;
    g->State = gsVictory;
    g->ResultKey(' ', true);
    EXPECT_EQ(g->State, gsNameEntry);
}

TEST(NameEntry, EnterInsertsSavesAndWritesTheCertificateOfAWonGame) {
    NameEntryGame g;
    g->LastResult = Result(5000, 1, 3);
    g->LastResult.Name = "          ";
    g->Points = 5000;
    g.Type("Ann\r");
    EXPECT_EQ(g->State, gsRecords);
    EXPECT_EQ(g->Records[1].Name, "Ann       ");
    EXPECT_EQ(g->Records[1].Points, 5000);
    EXPECT_TRUE(std::filesystem::exists("1.win"));

    g->ClearRecords();
    ASSERT_TRUE(g->LoadRecords(RecordsFileName("main.lev")));
    EXPECT_EQ(g->Records[1].Name, "Ann       ");
    EXPECT_TRUE(g.Host.Messages.empty());
}

TEST(NameEntry, LostGameGetsNoCertificate) {
    NameEntryGame g;
    g->LastResult = Result(5000, 0, 3);
    g.Type("\r");
    EXPECT_EQ(g->Records[1].Points, 5000);
    EXPECT_FALSE(std::filesystem::exists("1.win"));
}

}  // namespace

namespace {

struct RecordsScreenGame : THeadlessGame {
    static constexpr int kLine = 40;  // taller than the pictures, so rows do not overlap
    RecordsScreenGame() {
        GiveBoxFont(**this, 8, kLine);
        Game->Records[1] = Result(900, 1, 5);
        Game->Records[2] = Result(800, 0, 4);
        Game->Records[3] = Result(700, 0, 3);
        Game->DrawRecords();
    }
    int RowY(int k) const { return 50 + 40 + kLine + 5 + 10 + (k - 1) * (kLine + 10); }
    bool HasColour(int k, TColor c) {
        for (int y = RowY(k); y < RowY(k) + kLine + 1; ++y)
            for (int x = 0; x < kFieldWidth; ++x)
                if (Draw.Surface.GetPixel(x, y) == c) return true;
        return false;
    }
};

TEST(RecordsScreen, WonGamesShowTheCupInsteadOfTheLevel) {
    RecordsScreenGame g;
    const int cup = g.Images.Find("cup_small");
    const TColor ink = g.Images.Items[cup].Picture.Pixel(0, 0);
    const int top = RecordsScreenGame::kLine / 2 - 16;
    EXPECT_EQ(g.Draw.Surface.GetPixel(410 - 10, g.RowY(1) + top), ink);
    EXPECT_NE(g.Draw.Surface.GetPixel(410 - 10, g.RowY(2) + top), ink);
    // The blue rule under the header.
    EXPECT_EQ(g.Draw.Surface.GetPixel(20, g.RowY(1) - 10), clBlue);
    EXPECT_EQ(g.Draw.Surface.GetPixel(729, g.RowY(1) - 9), clBlue);
    EXPECT_EQ(g.Draw.Surface.GetPixel(730, g.RowY(1) - 10), clBlack);
}

TEST(RecordsScreen, OddRowsArePlainAndEvenRowsShadowed) {
    RecordsScreenGame g;
    ASSERT_TRUE(FontMeasures(*g));
    SaveFrame(g.Draw, "records_boxfont");
    const TColor shadow = RGB(0, 0, 128);
    EXPECT_FALSE(g.HasColour(1, shadow));
    EXPECT_TRUE(g.HasColour(2, shadow));
    EXPECT_FALSE(g.HasColour(3, shadow));
    EXPECT_TRUE(g.HasColour(3, clWhite));
}

}  // namespace
