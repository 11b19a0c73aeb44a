// Files the game writes in one language read the same in every other: records tables and
// victory certificates hold no shown text, and their names and key never change with it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "common/catalogue.h"
#include "common/encoding.h"
#include "common/language.h"
#include "common/text_table.h"
#include "resources/bytes.h"
#include "screens/certificate.h"
#include "support/headless_game.h"
#include "support/screen_fixtures.h"

namespace {

// The source language is put first by hand and each catalogue adds its own; the list serves both
// for the writers and for the readers.
std::vector<std::string> Languages() {
    std::vector<std::string> languages = {kSourceLanguage};
    for (const TCatalogue& c : Catalogues()) languages.push_back(c.Language);
    return languages;
}

// A won game in the shipped scenario's name, its player typing a name and pressing Enter.
void WinAndEnterName(const std::string& language) {
    THeadlessGame g;
    SetupTextTable(language);
    TGame& game = *g;
    GiveBoxFont(game);  // a name takes only characters the font can draw
    game.SetScenario(Text(txDefaultScenario));
    game.Levels = {"NAME=one\r\nT1_VISIBLE=1", "NAME=two"};
    // The numbers go both into the game and into LastResult; the test later looks for them in the
    // records row and in the certificate.
    game.Points = game.LastResult.Points = 31337;
    game.LevelNumber = game.LastResult.LevelNumber = 2;
    game.TargetsHit = game.LastResult.TargetsHit = 12;
    game.Medals = game.LastResult.Medals = 3;
    game.LastResult.Misses = 4;
    // A game that was not won would leave no 1.win.
    game.LastResult.Used = game.LastResult.Won = 1;
    game.LastResult.Difficulty = dfSuper;
    game.ResultKey(' ', true);
    ASSERT_EQ(game.State, gsNameEntry);
    for (char c : Cp("Ёжик")) game.ResultKey(c, false);
    // 13 is Enter: it puts the result in the table, saves main.tbl and, for a won game, writes
    // 1.win.
    game.ResultKey(13, false);
    ASSERT_EQ(game.State, gsRecords);
}

class FilesAcrossLanguages : public ::testing::TestWithParam<std::tuple<std::string, std::string>> {
};

TEST_P(FilesAcrossLanguages, ReadTheSame) {
    const auto& [writer, reader] = GetParam();
    TTempDir dir;
    WinAndEnterName(writer);
    // An ASSERT in WinAndEnterName leaves only that function, so the files themselves are what
    // stops this test when the writing went wrong.
    ASSERT_TRUE(std::filesystem::exists("main.tbl"));
    ASSERT_TRUE(std::filesystem::exists("1.win"));

    // A second game starts without the result, so what it shows has to come from the two files.
    THeadlessGame g;
    SetupTextTable(reader);
    g->SetScenario(Text(txDefaultScenario));
    const std::vector<std::string>& messages = g.Host.Messages;
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(messages.empty()) << Cp1251ToUtf8(messages.front());
    const TScoreRec& r = g->Records[1];
    EXPECT_EQ(r.Used, 1);
    EXPECT_EQ(r.Name, Cp("Ёжик      "));
    EXPECT_EQ(r.Points, 31337);
    EXPECT_EQ(r.LevelNumber, 2);
    EXPECT_EQ(r.Won, 1);
    EXPECT_EQ(r.Difficulty, dfSuper);
    EXPECT_EQ(r.Misses, 4);

    std::string data;
    ASSERT_TRUE(ReadFileToString("1.win", data, kCertificateFileLimit));
    ASSERT_TRUE(ShowCertificate(data, Text(txCertificateKey), g.Dialogs));
    ASSERT_EQ(messages.size(), 1u);
    const std::string& shown = messages[0];
    // 8 is the length of main.lev.
    EXPECT_EQ(shown.substr(0, Phrase(phCertificateScenario).size() + 8),
              Phrase(phCertificateScenario) + "main.lev");
    EXPECT_NE(shown.find(Phrase(phCertificatePlayer) + Cp("Ёжик      ")), std::string::npos);
    EXPECT_NE(shown.find(Phrase(phCertificatePoints) + "31337"), std::string::npos);
    EXPECT_NE(shown.find(Phrase(phCertificateLevel) + "2"), std::string::npos);
    // The text table does not belong to a game, so the source language is put back for the tests
    // that follow.
    SetupTextTable(kSourceLanguage);
}

std::string PairName(const ::testing::TestParamInfo<FilesAcrossLanguages::ParamType>& info) {
    // gtest takes only letters, digits and underscores in a name and wants each one different; the
    // writer comes first.
    return "written_" + std::get<0>(info.param) + "_read_" + std::get<1>(info.param);
}

// Each language is paired with every other and with itself: three languages would make nine tests.
INSTANTIATE_TEST_SUITE_P(Languages, FilesAcrossLanguages,
                         ::testing::Combine(::testing::ValuesIn(Languages()),
                                            ::testing::ValuesIn(Languages())),
                         PairName);

}  // namespace
