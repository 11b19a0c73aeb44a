// Texts between the game's Windows-1251 and the system's UTF-8, and messages that name files.
#include "common/encoding.h"

#include <gtest/gtest.h>

#include "backends/headless/headless_host.h"
#include "platform/dialogs.h"
#include "support/case_print.h"

namespace {

struct TToCp1251 {
    const char* Utf8;
    const char* Cp1251;
};

void PrintTo(const TToCp1251& c, std::ostream* out) { *out << Quoted(c.Utf8); }

class Utf8ToCp1251Case : public testing::TestWithParam<TToCp1251> {};

TEST_P(Utf8ToCp1251Case, KeepsEveryCharacterVisible) {
    EXPECT_EQ(Utf8ToCp1251(GetParam().Utf8), GetParam().Cp1251);
}

// One '?' for each character that cp1251 has no place for, and for each byte that starts no
// UTF-8 character; everything else keeps its place.
INSTANTIATE_TEST_SUITE_P(Names, Utf8ToCp1251Case,
                         testing::Values(TToCp1251{"main.lev", "main.lev"},
                                         TToCp1251{"Тест.lev", "\xD2\xE5\xF1\xF2.lev"},
                                         TToCp1251{"Ёё«»—№", "\xA8\xB8\xAB\xBB\x97\xB9"},
                                         TToCp1251{"naïve€.win", "na?ve\x88.win"},
                                         TToCp1251{"日本.win", "??.win"}, TToCp1251{"a😀b", "a?b"},
                                         TToCp1251{"\xFF.win", "?.win"},  // not UTF-8 at all
                                         TToCp1251{"x\xE6\x97", "x??"},   // a sequence cut short
                                         TToCp1251{"\xC3\xA9\xC3", "??"}));

// Typed text keeps what cp1251 holds and drops the rest, so typing ä or an emoji adds nothing.
TEST(Utf8ToTypedCp1251, DropsWhatTheCodePageLacks) {
    EXPECT_EQ(Utf8ToTypedCp1251("ж"), "\xE6");
    EXPECT_EQ(Utf8ToTypedCp1251("Ёa7"), std::string("\xA8") + "a7");
    for (const char* none : {"ä", "😀", "日本", "\xFF", "\xE6\x97"})
        EXPECT_EQ(Utf8ToTypedCp1251(none), "") << none;
    EXPECT_EQ(Utf8ToTypedCp1251("naïve€"), "nave\x88");
}

TEST(Cp1251ToUtf8, RoundTripsEveryDefinedByteAndMarksTheUndefinedOne) {
    std::string all;
    for (int b = 1; b < 256; ++b)
        if (b != 0x98) all += char(b);
    EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(all)), all);
    // 0x98 has no character in cp1251: it shows as the replacement character, not as nothing.
    EXPECT_EQ(Cp1251ToUtf8("a\x98z"), "a\xEF\xBF\xBDz");
}

TEST(ShowFileMessage, NamesTheFileAsGivenOnStandardErrorAndThroughCp1251InTheDialog) {
    THeadlessHost host;
    TDialogs dialogs(&host);
    std::vector<std::string>& shown = host.Messages;
    const std::string format = Utf8ToCp1251("Файл %s содержит ошибку");
    for (const char* name : {"日本.win", "naïve€.win", "Тест.win", "100%s.win", "\xFF.win"}) {
        shown.clear();
        testing::internal::CaptureStderr();
        dialogs.ShowFileMessage(format, name);
        const std::string line = testing::internal::GetCapturedStderr();
        EXPECT_EQ(line, std::string("Файл ") + name + " содержит ошибку\n");
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0],
                  Utf8ToCp1251("Файл ") + Utf8ToCp1251(name) + Utf8ToCp1251(" содержит ошибку"));
    }
    EXPECT_EQ(shown[0], Utf8ToCp1251("Файл ?.win содержит ошибку"));
}

}  // namespace
