#include "common/text_table.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/headless_game.h"

namespace {

TEST(TextTable, SlotsHoldTheGamesTextsInWindows1251) {
    SetupTextTable();
    EXPECT_EQ(Text(0), "back.ccg");
    EXPECT_EQ(Text(8), Cp("Ошибка инициализации графики!"));
    EXPECT_EQ(Text(10), "main.lev");
    EXPECT_EQ(Text(11), Cp("Ошибка загрузки уровней.\r\nФайл %s содержит ошибку"));
    EXPECT_EQ(Text(51), Cp("супер"));
    EXPECT_EQ(Text(13).size(), 10u);  // "Новая игра": one byte per letter
}

TEST(TextTable, SpacingOfLabelsAndTheBlankName) {
    SetupTextTable();
    EXPECT_EQ(Text(30), std::string(10, ' '));
    for (int k : {14, 15, 22, 23, 24, 25, 26, 27}) {
        ASSERT_FALSE(Text(k).empty()) << k;
        EXPECT_EQ(Text(k).back(), ' ') << k;
        EXPECT_NE(Text(k)[Text(k).size() - 2], ' ') << k;
    }
    for (int k : {5, 6, 7}) EXPECT_EQ(Text(k).back(), ':') << k;
}

TEST(TextTable, EmptySlotsAndNumbersOutsideTheTableGiveEmptyTexts) {
    SetupTextTable();
    for (int k : {42, 47, 52, 55, 59, -1, 60, 1000}) EXPECT_EQ(Text(k), "") << k;
}

TEST(TextTable, TheCertificateKeyComesFromTheEnvironmentWithABuiltInDefault) {
    unsetenv(kCertificateKeyVariable);
    SetupTextTable();
    EXPECT_EQ(Text(49).size(), 11u);
    const std::string builtIn = Text(49);
    setenv(kCertificateKeyVariable, "another-key", 1);
    SetupTextTable();
    EXPECT_EQ(Text(49), "another-key");
    setenv(kCertificateKeyVariable, "", 1);
    SetupTextTable();
    EXPECT_EQ(Text(49), builtIn);
    unsetenv(kCertificateKeyVariable);
}

}  // namespace
