/*
 * Checks the game's numbered texts, its named phrases and the shown level names, in Russian and in
 * the compiled translations. SetupTextTable fills a table shared by the whole process, and Text,
 * Phrase and ShownLevelName then answer in the language it chose. A test that reads texts
 * therefore sets the language first and does not rely on what the test before it left. The table
 * gives Windows-1251 while the catalogues and these sources hold UTF-8, so expected texts go
 * through Cp.
 */
#include "common/text_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/catalogue.h"
#include "common/encoding.h"
#include "common/language.h"
#include "support/headless_game.h"

namespace {

TEST(TextTable, SlotsHoldTheGamesTextsInWindows1251) {
    SetupTextTable("ru");
    EXPECT_EQ(Text(txBackgroundsFile), "back.ccg");
    EXPECT_EQ(Text(txGraphicsError), Cp("Ошибка инициализации графики!"));
    EXPECT_EQ(Text(txDefaultScenario), "main.lev");
    EXPECT_EQ(Text(txScenarioError), Cp("Ошибка загрузки уровней.\r\nФайл %s содержит ошибку"));
    EXPECT_EQ(Text(txSuper), Cp("супер"));
    // In UTF-8 the same words would take 19 bytes, so this fails if the conversion is skipped.
    EXPECT_EQ(Text(txNewGame).size(), 10u);  // "Новая игра": one byte per letter
}

TEST(TextTable, SpacingOfLabelsAndTheBlankName) {
    SetupTextTable("ru");
    EXPECT_EQ(Text(txBlankName), std::string(10, ' '));
    for (int k : {14, 15, 22, 23, 24, 25, 26, 27}) {
        ASSERT_FALSE(Text(k).empty()) << k;
        EXPECT_EQ(Text(k).back(), ' ') << k;
        // With the check above, this means exactly one space at the end, neither none nor two.
        EXPECT_NE(Text(k)[Text(k).size() - 2], ' ') << k;
    }
    for (int k : {5, 6, 7}) EXPECT_EQ(Text(k).back(), ':') << k;
}

TEST(TextTable, EmptySlotsAndNumbersOutsideTheTableGiveEmptyTexts) {
    SetupTextTable("ru");
    // The first five are empty slots within the table; 59 is its last number, so -1 and 60 lie
    // just outside either end.
    for (int k : {42, 47, 52, 55, 59, -1, 60, 1000}) EXPECT_EQ(Text(k), "") << k;
}

TEST(TextTable, TheCertificateKeyComesFromTheEnvironmentWithABuiltInDefault) {
    // A value set on the machine running the test must not stand in for the built-in one. After
    // each change of the variable the table is set up again before the text is read.
    unsetenv(kCertificateKeyVariable);
    SetupTextTable("ru");
    EXPECT_EQ(Text(txCertificateKey).size(), 11u);
    const std::string builtIn = Text(txCertificateKey);
    setenv(kCertificateKeyVariable, "another-key", 1);
    SetupTextTable("ru");
    EXPECT_EQ(Text(txCertificateKey), "another-key");
    setenv(kCertificateKeyVariable, "", 1);
    SetupTextTable("ru");
    // An empty variable counts as unset and does not make the text empty.
    EXPECT_EQ(Text(txCertificateKey), builtIn);
    unsetenv(kCertificateKeyVariable);
}

// Languages of the compiled catalogues, and the source language first.
std::vector<std::string> AllLanguages() {
    std::vector<std::string> languages = {kSourceLanguage};
    for (const TCatalogue& c : Catalogues()) languages.push_back(c.Language);
    return languages;
}

// Looks at UTF-8 lead bytes only, which is enough because continuation bytes lie in 0x80 to 0xBF.
// A Cyrillic "Н" is D0 9D and counts; the quotation mark "«" is C2 AB and does not.
bool HasCyrillic(const std::string& cp1251) {
    for (unsigned char c : Cp1251ToUtf8(cp1251))
        if (c >= 0xD0 && c <= 0xD3) return true;  // lead bytes of U+0400..U+04FF
    return false;
}

TEST(TextTable, FileNamesStoredValuesAndTheKeyAreTheSameInEveryLanguage) {
    SetupTextTable("ru");
    std::vector<int> kept = {txCertificateKey};
    // A text without a Note is one that stays the same in every language; those with a Note are
    // the shown ones that the catalogues must translate.
    for (const TTableText& t : TableTexts())
        if (!t.Note) kept.push_back(t.Number);
    // Copies the Russian texts before the language changes; entry i belongs to the number in
    // kept[i].
    std::vector<std::string> russian;
    for (int k : kept) russian.push_back(Text(k));
    for (const std::string& language : AllLanguages()) {
        SetupTextTable(language);
        for (size_t i = 0; i < kept.size(); ++i)
            EXPECT_EQ(Text(kept[i]), russian[i]) << language << ": text " << kept[i];
    }
    // Guards the list itself: a Note added to a file name would otherwise drop it from the
    // comparison above unnoticed.
    for (int k : {txBackgroundsFile, txTargetsFile, txFontFile, txDefaultScenario, txBlankName,
                  txCertificateKey})
        EXPECT_NE(std::find(kept.begin(), kept.end(), k), kept.end()) << "text " << k;
}

TEST(TextTable, EveryCatalogueTranslatesEveryShownText) {
    for (const TCatalogue& c : Catalogues()) {
        for (const TTableText& t : TableTexts()) {
            if (!t.Note) continue;
            // Table texts are looked up without a context, phrases below with their own. A missing
            // entry gives null and an unfinished one an empty string; both fail.
            const char* shown = Translate(c, nullptr, t.Russian);
            EXPECT_TRUE(shown && *shown) << c.Language << ": text " << t.Number;
        }
        for (int p = 0; p < kPhraseCount; ++p) {
            const TPhraseText& t = PhraseText(TPhrase(p));
            const char* shown = Translate(c, t.Context, t.Russian);
            EXPECT_TRUE(shown && *shown) << c.Language << ": " << t.Russian;
        }
    }
}

TEST(TextTable, EnglishLeavesNoRussianText) {
    SetupTextTable("en");
    EXPECT_EQ(TextLanguage(), "en");
    for (const TTableText& t : TableTexts()) {
        if (t.Note) {
            EXPECT_FALSE(HasCyrillic(Text(t.Number))) << "text " << t.Number;
        }
    }
    for (int p = 0; p < kPhraseCount; ++p)
        EXPECT_FALSE(HasCyrillic(Phrase(TPhrase(p)))) << PhraseText(TPhrase(p)).Russian;
    EXPECT_EQ(Text(txNewGame), "New game");
    SetupTextTable("ru");
}

TEST(TextTable, RussianAndUnknownLanguagesKeepTheSourceTexts) {
    for (const char* language : {"ru", "xx", ""}) {
        SetupTextTable(language);
        // An unknown language is reported as "ru", the one really in use, not as the name asked
        // for.
        EXPECT_EQ(TextLanguage(), "ru") << language;
        EXPECT_EQ(Text(txNewGame), Cp("Новая игра")) << language;
        EXPECT_EQ(Phrase(phCertificateChecksum), Cp("Контрольная сумма уровня ")) << language;
        EXPECT_EQ(Phrase(phAboutTitle), Cp("Тир Zop")) << language;
    }
}

TEST(TextTable, ShippedLevelNamesAreShownTranslatedAndOtherNamesAsWritten) {
    const TCatalogue* english = FindCatalogue("en");
    ASSERT_NE(english, nullptr);
    const TCatalogueEntry* shipped = nullptr;
    // Any level name will do; without a break, the last one in the catalogue is kept.
    for (const TCatalogueEntry& e : english->Entries)
        if (e.Context && std::string(e.Context) == kLevelNameContext) shipped = &e;
    ASSERT_NE(shipped, nullptr);
    const std::string authors = Cp("Моя первая полоса");

    SetupTextTable("en");
    // The English catalogue holds this name, so it changes; the next one is in no catalogue entry
    // for level names and must come back byte for byte.
    EXPECT_EQ(ShownLevelName(Cp(shipped->Source)), Cp(shipped->Translation));
    EXPECT_EQ(ShownLevelName(authors), authors);
    EXPECT_EQ(ShownLevelName(""), "");
    // A level named like a menu item is a level name all the same.
    EXPECT_EQ(ShownLevelName(Cp("Новая игра")), Cp("Новая игра"));
    SetupTextTable("ru");
    EXPECT_EQ(ShownLevelName(Cp(shipped->Source)), Cp(shipped->Source));
    EXPECT_EQ(ShownLevelName(authors), authors);
}

}  // namespace
