/*
 * Follows a game result from the end screen to the records file: the 36-byte record, the file with
 * its seal, the ranking rules, the typing of the name, the merge with what another copy has saved,
 * and the drawn table. ResultKey decides whether a result gets a name, and Enter then inserts,
 * saves and writes the certificate. SaveRecords reads the stored table again before it places the
 * result, so a readable file counts for more than the table in memory. Entries are used from index
 * 1 to kRecordCount. The file tests work in a temporary folder because the file names are
 * relative.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "common/text_table.h"
#include "platform/format.h"
#include "scenario/scenario_file.h"
#include "screens/records_file.h"
#include "screens/records_table.h"
#include "support/case_print.h"
#include "support/headless_game.h"
#include "support/screen_fixtures.h"

namespace {

// Builds a used entry; the defaults are a lost game at level 1. The arguments follow the ranking
// order, so a case can give just the leading ones that matter.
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
    // Points run from 93000 down to 30000 in steps of 7000, so a test can place a result above all
    // rows or just past the last.
    for (int i = 1; i <= kRecordCount; ++i) {
        TScoreRec r = Result(100000 - i * 7000, i % 3 == 0, 11 - i, 40 - i, i);
        r.Name = i == 2 ? Cp("Вася      ") : "P" + std::to_string(i);
        r.Difficulty = uint8_t(i % 3);
        r.Misses = i == 5 ? -3 : i * 2;
        game.Records[i] = r;
    }
}

TEST(RecordsRecord, EntryIsThe36ByteLittleEndianRecord) {
    // 0x01020304 has four different bytes, so the order in which they are stored shows.
    TScoreRec r = Result(0x01020304, 1, 7, -1, 5);
    r.Name = "Ann";
    r.Difficulty = dfSuper;
    r.Misses = 9;
    const std::string bytes = SerializeScoreRec(r);
    ASSERT_EQ(bytes.size(), 36u);
    EXPECT_EQ(bytes[0], 1);
    // The name is a length byte and ten bytes of room: 3 here, with the points starting at 2 + 10
    // = 12.
    EXPECT_EQ(bytes[1], 3);
    EXPECT_EQ(bytes.substr(2, 3), "Ann");
    EXPECT_EQ(bytes.substr(12, 4), std::string("\x04\x03\x02\x01", 4));
    EXPECT_EQ(bytes.substr(16, 4), std::string("\xFF\xFF\xFF\xFF", 4));
    EXPECT_EQ(bytes[24], 7);
    EXPECT_EQ(bytes[28], 1);
    EXPECT_EQ(bytes[29], 2);
    EXPECT_EQ(bytes[32], 9);
    // The name comes back as Ann, cut by its length byte and not filled up with spaces.
    ExpectSameEntry(ParseScoreRec(bytes, 0), r);
}

struct RecordsGame : THeadlessGame {
    TTempDir Dir;
};

TRecordsTable TableOf(const TGame& game) {
    TRecordsTable table;
    std::copy(std::begin(game.Records), std::end(game.Records), table.begin());
    return table;
}

// Writes the game's table as the records file.
void WriteTable(const TGame& game, const std::string& name) {
    WriteFile(name, RecordsFileBytes(TableOf(game)));
}

// The names of the used entries, in table order, without their padding.
std::vector<std::string> Names(const TScoreRec (&records)[kRecordCount + 1]) {
    std::vector<std::string> names;
    // Cuts at the first space; a name of ten letters has none, and find then gives npos, which
    // keeps it whole. A name with a space inside would be shortened.
    for (int i = 1; i <= kRecordCount; ++i)
        if (records[i].Used) names.push_back(records[i].Name.substr(0, records[i].Name.find(' ')));
    return names;
}

TScoreRec Named(const std::string& name, int32_t points) {
    TScoreRec r = Result(points);
    r.Name = name;
    r.Name.resize(kNameLength, ' ');
    return r;
}

TEST(RecordsFile, TableWrittenAndReadBackIsTheSame) {
    RecordsGame g;
    FillTable(*g);
    g->Records[10].Used = 0;  // an empty entry is stored too
    WriteTable(*g, "main.tbl");
    EXPECT_EQ(std::filesystem::file_size("main.tbl"), kRecordsFileSize);
    // ClearRecords wipes the table, so the comparison needs its own copy.
    TScoreRec saved[kRecordCount + 1];
    for (int i = 1; i <= kRecordCount; ++i) saved[i] = g->Records[i];

    g->ClearRecords();
    ASSERT_TRUE(g->LoadRecords("main.tbl"));
    for (int i = 1; i <= 9; ++i) ExpectSameEntry(g->Records[i], saved[i]);
    EXPECT_EQ(g->Records[10].Used, 0);
    EXPECT_TRUE(g.Host.Messages.empty());
}

TEST(RecordsFile, SealFillerIsRandomButAlwaysReadable) {
    RecordsGame g;
    FillTable(*g);
    WriteTable(*g, "a.tbl");
    WriteTable(*g, "b.tbl");
    const std::string a = ReadFile("a.tbl"), b = ReadFile("b.tbl");
    // Ten rows of 36 bytes come first and are the same; the seal after them is filled anew for
    // each file.
    EXPECT_EQ(a.substr(0, 360), b.substr(0, 360));
    EXPECT_NE(a.substr(360), b.substr(360));
    EXPECT_TRUE(g->LoadRecords("a.tbl"));
    EXPECT_TRUE(g->LoadRecords("b.tbl"));
}

TEST(RecordsFile, EditedNumberIsRefusedAsDamaged) {
    RecordsGame g;
    FillTable(*g);
    WriteTable(*g, "main.tbl");
    std::string bytes = ReadFile("main.tbl");
    // Row 3 begins at 2 * 36 = 72 and its points 12 bytes in; 79000 becomes 79001.
    bytes[2 * 36 + 12] = char(bytes[2 * 36 + 12] + 1);  // entry 3's points
    WriteFile("main.tbl", bytes);

    EXPECT_FALSE(g->LoadRecords("main.tbl"));
    ASSERT_EQ(g.Host.Messages.size(), 1u);
    EXPECT_EQ(g.Host.Messages[0], FormatText(Text(txRecordsDamaged), {std::string("main.tbl")}));
    // A refused file also empties the rows that were in memory.
    for (int i = 1; i <= kRecordCount; ++i) EXPECT_EQ(g->Records[i].Used, 0);
    EXPECT_EQ(ReadFile("main.tbl"), bytes);  // left as it is on disk
}

TEST(RecordsFile, EditedNameIsAcceptedAndALongLengthByteShowsTenCharacters) {
    RecordsGame g;
    FillTable(*g);
    g->Records[1].Name = "ABCDEFGHIJ";
    WriteTable(*g, "main.tbl");
    std::string bytes = ReadFile("main.tbl");
    // The field has room for ten characters, so a length of 200 is read as 10. The seal does not
    // cover the name bytes, and the file still loads.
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
    WriteTable(*g, "main.tbl");
    // All rows are there and the seal is missing, which gives a different message from a seal that
    // does not fit.
    WriteFile("main.tbl", ReadFile("main.tbl").substr(0, 360));  // no seal
    EXPECT_FALSE(g->LoadRecords("main.tbl"));
    ASSERT_EQ(g.Host.Messages.size(), 1u);
    EXPECT_EQ(g.Host.Messages[0], FormatText(Text(txRecordsReadError), {std::string("main.tbl")}));
}

TEST(RecordsFile, MissingFileIsAnEmptyTableWithoutMessage) {
    RecordsGame g;
    FillTable(*g);
    // No file yet is a normal start: the load succeeds and the old rows go.
    EXPECT_TRUE(g->LoadRecords("none.tbl"));
    for (int i = 1; i <= kRecordCount; ++i) EXPECT_EQ(g->Records[i].Used, 0);
    EXPECT_TRUE(g.Host.Messages.empty());
}

TEST(RecordsFile, FailedSaveKeepsThePreviousFile) {
    RecordsGame g;
    FillTable(*g);
    WriteTable(*g, "main.tbl");
    // The save goes to a temporary file first, so a failure there leaves this content in place.
    const std::string before = ReadFile("main.tbl");
    // A folder where the save would put its temporary file makes the save fail.
    std::filesystem::create_directory("main.tbl." + std::to_string(getpid()) + ".tmp");

    EXPECT_FALSE(g->SaveRecords("main.tbl", Result(999999)));
    ASSERT_EQ(g.Host.Messages.size(), 1u);
    EXPECT_EQ(g.Host.Messages[0], FormatText(Text(txRecordsWriteError), {std::string("main.tbl")}));
    EXPECT_EQ(ReadFile("main.tbl"), before);
    EXPECT_EQ(g->Records[1].Points, 999999);  // the table in memory keeps the new result
}

// Two copies of the game in one folder, each having read the table when it started.
struct TwoCopies {
    TTempDir Dir;
    THeadlessGame A, B;
    TwoCopies() {
        // SetScenario reads the records too; in the empty folder both copies start with an empty
        // table.
        for (THeadlessGame* g : {&A, &B}) (*g)->SetScenario("main.lev");
    }
};

TEST(RecordsSave, EachSaveTakesTheTableAsStoredNow) {
    TwoCopies c;
    ASSERT_TRUE(c.A->SaveRecords("main.tbl", Named("Alice", 300)));
    // B still holds an empty table here; Alice is in its result because the save reads the file
    // first.
    ASSERT_TRUE(c.B->SaveRecords("main.tbl", Named("Bob", 400)));
    ASSERT_TRUE(c.A->SaveRecords("main.tbl", Named("Carol", 100)));
    // Each copy shows the table it saved, the other's results included.
    EXPECT_EQ(Names(c.B->Records), (std::vector<std::string>{"Bob", "Alice"}));
    EXPECT_EQ(Names(c.A->Records), (std::vector<std::string>{"Bob", "Alice", "Carol"}));
    // Carol was saved after B's last look at the file, so B shows her once it reads again.
    c.B->SetScenario("main.lev");
    EXPECT_EQ(Names(c.B->Records), (std::vector<std::string>{"Bob", "Alice", "Carol"}));
    EXPECT_TRUE(c.A.Host.Messages.empty());
    EXPECT_TRUE(c.B.Host.Messages.empty());
    // The lock file stays; no temporary file does.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 2);
}

TEST(RecordsSave, TheRankingRulesDecideWhatTheStoredTableKeeps) {
    TwoCopies c;
    for (int i = 1; i <= kRecordCount; ++i)
        ASSERT_TRUE(c.A->SaveRecords("main.tbl", Named("A" + std::to_string(i), 100 * i)));
    // B read an empty table, where any result has a place; in the stored table this one has
    // none, and one equal to the last goes below it and drops out.
    ASSERT_TRUE(c.B->SaveRecords("main.tbl", Named("Low", 50)));
    // A save whose result finds no place still succeeds. Top then pushes out A1, the row with 100
    // points.
    ASSERT_TRUE(c.B->SaveRecords("main.tbl", Named("Same", 100)));
    ASSERT_TRUE(c.B->SaveRecords("main.tbl", Named("Top", 5000)));
    const std::vector<std::string> expected = {"Top", "A10", "A9", "A8", "A7",
                                               "A6",  "A5",  "A4", "A3", "A2"};
    EXPECT_EQ(Names(c.B->Records), expected);
    c.A->SetScenario("main.lev");
    EXPECT_EQ(Names(c.A->Records), expected);
}

// A stored table that does not read soundly is not merged: the save keeps the player's result
// with the table the game showed, replaces the file and says what was wrong with it.
TEST(RecordsSave, ARefusedStoredTableIsReplacedByTheGamesOwnWithAMessage) {
    struct TCase {
        const char* What;
        int Message;  // 0: none
        void (*Spoil)();
    };
    const TCase cases[] = {
        {"short", 34, [] { WriteFile("main.tbl", ReadFile("main.tbl").substr(0, 360)); }},
        {"seal", 35,
         [] {
             std::string bytes = ReadFile("main.tbl");
             bytes[12] = char(bytes[12] + 1);  // entry 1's points
             WriteFile("main.tbl", bytes);
         }},
        {"removed", 0, [] { std::filesystem::remove("main.tbl"); }},
    };
    for (const TCase& k : cases) {
        SCOPED_TRACE(k.What);
        TwoCopies c;
        ASSERT_TRUE(c.A->SaveRecords("main.tbl", Named("Alice", 300)));
        // B reads the table while it holds just Alice; Carol, saved next, is unknown to B.
        c.B->SetScenario("main.lev");
        ASSERT_TRUE(c.A->SaveRecords("main.tbl", Named("Carol", 100)));
        // From here the stored rows cannot be read, so B saves Alice from its own table together
        // with Bob, and Carol is lost.
        k.Spoil();
        EXPECT_TRUE(c.B->SaveRecords("main.tbl", Named("Bob", 200)));
        const std::vector<std::string> messages =
            k.Message ? std::vector<std::string>{FormatText(Text(k.Message), {"main.tbl"})}
                      : std::vector<std::string>{};
        EXPECT_EQ(c.B.Host.Messages, messages);
        EXPECT_EQ(Names(c.B->Records), (std::vector<std::string>{"Alice", "Bob"}));
        // Reading through the other copy checks the file itself, not just B's memory.
        c.A->SetScenario("main.lev");
        EXPECT_EQ(Names(c.A->Records), (std::vector<std::string>{"Alice", "Bob"}));
    }
}

TEST(RecordsSave, MergingIsAFunctionOfTheStoredBytes) {
    TRecordsTable own;
    own[1] = Named("Mine", 10);
    TRecordsTable stored;
    stored[1] = Named("Theirs", 500);
    const std::string bytes = RecordsFileBytes(stored);

    // The stored table reads, so own is left out: New, Theirs and then an empty row, with no Mine.
    const TRecordsMerge merged = MergeResult(bytes, own, Named("New", 600));
    EXPECT_EQ(merged.Stored, trRead);
    TRecordsTable back;
    ASSERT_EQ(ReadRecordsTable(RecordsFileBytes(merged.Table), back), trRead);
    EXPECT_EQ(back[1].Name, Named("New", 0).Name);
    EXPECT_EQ(back[2].Name, Named("Theirs", 0).Name);
    EXPECT_EQ(back[3].Used, 0);

    // Without stored bytes the game's own table takes their place.
    const TRecordsMerge fresh = MergeResult(std::nullopt, own, Named("New", 600));
    EXPECT_EQ(fresh.Stored, trMissing);
    EXPECT_EQ(fresh.Table[2].Name, Named("Mine", 0).Name);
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

// Points decide first, then winning, level, targets and medals; a later rule counts only when the
// earlier ones tie. A result equal in all of them does not go above, so the entry already there
// keeps its place. An unused entry gives way even to a result of 0 points.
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
    // Three rows are used, so 50 points go into the first empty one.
    EXPECT_EQ(g->FindRecordPlace(Result(50)), 4);

    FillTable(*g);
    const int32_t secondBest = g->Records[1].Points;
    const TScoreRec tenth = g->Records[10];
    EXPECT_EQ(g->FindRecordPlace(tenth), -1);  // equal to the last earns no place
    TScoreRec best = Result(1000000);
    EXPECT_EQ(InsertIntoTable(g->Records, best), 1);
    EXPECT_EQ(g->Records[1].Points, 1000000);
    EXPECT_EQ(g->Records[2].Points, secondBest);
    // The old ninth row, 37000, is now last and the tenth has dropped out.
    EXPECT_EQ(g->Records[10].Points, 100000 - 9 * 7000);
}

TEST(RecordsTable, OutOfOrderEntriesAreSortedBeforePlacing) {
    THeadlessGame g;
    g->Records[1] = Result(10);
    g->Records[2] = Result(30);
    g->Records[3] = Result(20);
    // Looking for a place also sorts the table: unsorted, 25 would already beat the 10 in row 1.
    // After sorting it belongs between 30 and 20.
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
        // The cast keeps cp1251 letters in 128 to 255; a signed char would pass them as negative
        // numbers.
        for (char c : keys) Game->ResultKey(uint8_t(c), false);
    }
};

TEST(NameEntry, NameHoldsAtMostTenCharactersPaddedWithSpaces) {
    NameEntryGame g;
    // Backspace in an empty name takes nothing away, and the field stays ten spaces wide.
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
    // Equal to the last row, the result has no place and the name is skipped; one point more is
    // enough to ask for it.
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
    // The result still enters the table; the won flag decides about the certificate alone.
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
        // The frame is drawn here, so the tests only read pixels; row 1 is the won game.
        Game->ScreenFrame(gsRecords);
    }
    // Row 1 starts at 145 and each further row 50 lower.
    int RowY(int k) const { return 50 + 40 + kLine + 5 + 10 + (k - 1) * (kLine + 10); }
    bool HasColour(int k, TColor c) {
        // One row more than the line height takes in the shadow and still ends before the next
        // table row, 50 below.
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
    // 20 - 16 = 4: the picture's top is 16 above the middle of the line.
    const int top = RecordsScreenGame::kLine / 2 - 16;
    EXPECT_EQ(g.Draw.Surface.GetPixel(410 - 10, g.RowY(1) + top), ink);
    EXPECT_NE(g.Draw.Surface.GetPixel(410 - 10, g.RowY(2) + top), ink);
    // The blue rule under the header.
    EXPECT_EQ(g.Draw.Surface.GetPixel(20, g.RowY(1) - 10), clBlue);
    // The rule has a second row of pixels, and its last column is 729.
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
    // White ink shows that row 3 was drawn, so the missing shadow does not come from an empty row.
    EXPECT_TRUE(g.HasColour(3, clWhite));
}

}  // namespace
