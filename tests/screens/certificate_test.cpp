/*
 * Checks the record of a won game kept in a numbered .win file: the byte scrambling and level
 * checksum beneath it, then the whole way from the game's fields to a file and back to a message.
 * WriteCertificate puts the file in the current folder, and ShowCertificate either reports it
 * through the dialogs, where the headless host collects the message, or returns false. The offsets
 * used here follow the layout: a 4-byte name length, the scenario name, a 10-byte player name,
 * then 24 bytes with the numbers and the check value.
 */
#include "screens/certificate.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/text_table.h"
#include "support/headless_game.h"

namespace {

const std::string kKey = "0123456789a";

// The player name is already padded to ten bytes, so it comes back unchanged, and the negative
// medal count shows that the sign survives the file.
struct WonGame : THeadlessGame {
    TTempDir Dir;
    WonGame() {
        Game->ScenarioName = "main.lev";
        Game->Levels = {"T1_VISIBLE=1\r\nT1_X=15", "NAME=two"};
        Game->LastResult.Name = Cp("Вася      ");
        Game->Points = 12345;
        Game->LevelNumber = 2;
        Game->TargetsHit = 17;
        Game->Medals = -4;
    }
};

// Scenario and player must be passed in cp1251, since only the labels go through Cp here. The last
// line has no line break after it.
std::string ExpectedLines(const std::string& scenario, const std::string& player, int32_t sum,
                          int32_t points, int32_t level, int32_t targets, int32_t medals) {
    return Cp("Уровень ") + scenario + "\r\n" + Cp("Игрок ") + player + "\r\n" +
           Cp("Контрольная сумма уровня ") + std::to_string(sum) + "\r\n" + Cp("Очки ") +
           std::to_string(points) + "\r\n" + Cp("Уровень ") + std::to_string(level) + "\r\n" +
           Cp("Мишени ") + std::to_string(targets) + "\r\n" + Cp("Медали ") +
           std::to_string(medals);
}

TEST(Scramble, AddsAndSubtractsTheKeyBytesCyclically) {
    // Sums wrap at 256 and the key restarts when it runs out: 01+FF=00, 02+01=03, then 03+FF=02
    // with the first key byte again.
    EXPECT_EQ(ScrambleAdd(std::string("\x01\x02\x03", 3), std::string("\xFF\x01", 2)),
              std::string("\x00\x03\x02", 3));
    const std::string data = "twenty-four bytes block!";
    EXPECT_EQ(ScrambleSub(ScrambleAdd(data, kKey), kKey), data);
    EXPECT_NE(ScrambleAdd(data, kKey), data);
}

TEST(LevelChecksum, DependsOnTheLevelTextsOnly) {
    const std::vector<std::string> levels = {"T1_X=15\r\nT1_Y=489", "NAME=x"};
    EXPECT_EQ(LevelChecksum(levels), LevelChecksum(levels));
    EXPECT_NE(LevelChecksum(levels), LevelChecksum({"T1_X=15\r\nT1_Y=488", "NAME=x"}));
    // Swapping two neighbouring bytes keeps a plain byte sum equal, so this pair fails if the
    // weighting is lost.
    EXPECT_NE(LevelChecksum({"abcdefgh"}), LevelChecksum({"abcdefhg"}));  // byte 7 counts twice
    EXPECT_NE(LevelChecksum({}), LevelChecksum({"a"}));
}

TEST(Certificate, NamesTakeTheLowestFreeNumberAndNeverOverwrite) {
    WonGame g;
    ASSERT_TRUE(g->WriteCertificate());
    EXPECT_TRUE(std::filesystem::exists("1.win"));
    // With 1 and 3 taken, the next certificate fills the gap at 2 and the one after skips to 4.
    WriteFile("3.win", "someone else's");
    ASSERT_TRUE(g->WriteCertificate());
    EXPECT_TRUE(std::filesystem::exists("2.win"));
    ASSERT_TRUE(g->WriteCertificate());
    EXPECT_TRUE(std::filesystem::exists("4.win"));
    EXPECT_EQ(ReadFile("3.win"), "someone else's");
    // The same game state gives the same bytes, so neither the file's number nor the time may go
    // into them.
    EXPECT_EQ(ReadFile("1.win"), ReadFile("2.win"));
}

TEST(Certificate, WrittenCertificateShowsItsSevenLines) {
    WonGame g;
    ASSERT_TRUE(g->WriteCertificate());
    const std::string data = ReadFile("1.win");
    EXPECT_EQ(data.size(), 38u + 8u);
    EXPECT_EQ(data.substr(0, 4), std::string("\x08\0\0\0", 4));
    EXPECT_EQ(data.substr(4, 8), "main.lev");

    ASSERT_TRUE(ShowCertificate(data, Text(txCertificateKey), g.Dialogs));
    ASSERT_EQ(g.Host.Messages.size(), 1u);
    EXPECT_EQ(g.Host.Messages[0], ExpectedLines("main.lev", Cp("Вася      "),
                                                LevelChecksum(g->Levels), 12345, 2, 17, -4));
}

// The scenario's file name is UTF-8 on disk; the certificate holds it in cp1251, as every
// other text of the file, with '?' for a character that cp1251 has no place for.
TEST(Certificate, ScenarioNameIsStoredInCp1251) {
    const struct {
        const char* FileName;
        std::string Stored;
    } cases[] = {
        {"Тест.lev", std::string("\x08\0\0\0\xD2\xE5\xF1\xF2.lev", 12)},
        {"日本.lev", std::string("\x06\0\0\0??.lev", 10)},
    };
    for (const auto& c : cases) {
        WonGame g;
        g->ScenarioName = c.FileName;
        ASSERT_TRUE(g->WriteCertificate());
        const std::string data = ReadFile("1.win");
        EXPECT_EQ(data.substr(0, c.Stored.size()), c.Stored) << c.FileName;
        ASSERT_TRUE(ShowCertificate(data, Text(txCertificateKey), g.Dialogs));
        // The label takes 8 bytes in cp1251, and the 4 length bytes in Stored are not shown: 8 +
        // 12 - 4 = 16 for the first case.
        EXPECT_EQ(g.Host.Messages.at(0).substr(0, 8 + c.Stored.size() - 4),
                  Cp("Уровень ") + c.Stored.substr(4));
    }
}

TEST(Certificate, EditedCheckValueOrWrongKeyIsRefused) {
    WonGame g;
    ASSERT_TRUE(g->WriteCertificate());
    const std::string data = ReadFile("1.win");
    std::string edited = data;
    edited[edited.size() - 1] = char(edited.back() ^ 0x10);
    EXPECT_FALSE(ShowCertificate(edited, Text(txCertificateKey), g.Dialogs));
    std::string points = data;
    // Offset 22 is the first byte after the two names, inside the part that the check value
    // covers.
    points[4 + 8 + 10] = char(points[4 + 8 + 10] + 1);
    EXPECT_FALSE(ShowCertificate(points, Text(txCertificateKey), g.Dialogs));
    EXPECT_FALSE(ShowCertificate(data, "another key", g.Dialogs));
    EXPECT_TRUE(g.Host.Messages.empty());
}

TEST(Certificate, EditedNamesAreShownAsChanged) {
    WonGame g;
    ASSERT_TRUE(g->WriteCertificate());
    std::string data = ReadFile("1.win");
    // The names lie outside the checked part, so changing their first bytes, at 4 and at 4 + 8,
    // still gives a readable certificate.
    data[4] = 'M';
    data[12] = 'X';
    ASSERT_TRUE(ShowCertificate(data, Text(txCertificateKey), g.Dialogs));
    const std::string& shown = g.Host.Messages.at(0);
    EXPECT_NE(shown.find(Cp("Уровень ") + "Main.lev"), std::string::npos);
    EXPECT_NE(shown.find(Cp("Игрок ") + "X"), std::string::npos);
}

TEST(Certificate, DamagedLengthsDoNotStopTheReading) {
    // Read as little-endian signed numbers, the two binary lengths are the largest and the
    // smallest 32-bit values, so a bounds test that adds to the length or ignores its sign would
    // go wrong.
    const std::string cases[] = {"", std::string("\xFF\xFF\xFF\x7F", 4) + "abc",
                                 std::string("\x00\x00\x00\x80", 4) + "abc", "abcdefgh"};
    THeadlessHost host;
    TDialogs dialogs(&host);
    for (const std::string& data : cases) EXPECT_FALSE(ShowCertificate(data, kKey, dialogs));
    // A certificate without a scenario name is still sound.
    TCertificate c;
    c.PlayerName = "Ann";
    c.Points = 7;
    TCertificate back;
    ASSERT_TRUE(ParseCertificate(MakeCertificate(c, kKey), kKey, back));
    // A shorter name is filled with spaces to ten bytes, and reading does not trim them.
    EXPECT_EQ(back.PlayerName, "Ann       ");
    EXPECT_EQ(back.Points, 7);
}

}  // namespace
