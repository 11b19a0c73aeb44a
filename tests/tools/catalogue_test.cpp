// Reading the translators' catalogues and the rules a translation must keep.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue_rules.h"
#include "po_file.h"
#include "support/case_print.h"

namespace {

const std::string kHeader =
    "msgid \"\"\n"
    "msgstr \"\"\n"
    "\"Language: en\\n\"\n"
    "\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";

// Uses EXPECT rather than ASSERT because a fatal assertion cannot be used in a function that
// returns a value. After a parse failure the test is marked failed but still goes on with whatever
// entries were read.
std::vector<TPoEntry> Parse(const std::string& text) {
    std::vector<TPoEntry> entries;
    std::string error;
    EXPECT_TRUE(ParsePo(text, entries, error)) << error;
    return entries;
}

TEST(PoFile, ReadsContextsFlagsCommentsAndContinuedStrings) {
    const auto entries = Parse(kHeader +
                               "# a translator's remark\n"
                               "#. text 11: two lines\n"
                               "#: somewhere:12\n"
                               "#, c-format, fuzzy\n"
                               "msgctxt \"certificate\"\n"
                               "msgid \"\"\n"
                               "\"Ошибка.\\r\\n\"\n"
                               "\"Файл %s\"\n"
                               "msgstr \"Error.\\r\\nFile %s\"\n"
                               "\n"
                               "msgid \"Выход\"\r\n"
                               "msgstr \"Quit\"\r\n"
                               "#~ msgid \"Старое\"\n"
                               "#~ msgstr \"Old\"\n");
    // The header counts as entry 0, and the two obsolete "#~" lines add no entry. The size is
    // asserted because the lines below index up to entries[2].
    ASSERT_EQ(entries.size(), 3u);
    const TPoEntry& e = entries[1];
    EXPECT_TRUE(e.HasContext);
    EXPECT_EQ(e.Context, "certificate");
    EXPECT_EQ(e.Id, "Ошибка.\r\nФайл %s");
    EXPECT_EQ(e.Translation, "Error.\r\nFile %s");
    EXPECT_TRUE(e.HasFlag("fuzzy") && e.HasFlag("c-format"));
    // Only the "#." line is kept as a comment; the translator's remark and the "#:" reference are
    // not.
    EXPECT_EQ(e.Comments, std::vector<std::string>{"text 11: two lines"});
    EXPECT_EQ(e.Line, 11);
    EXPECT_FALSE(entries[2].HasContext);
    // This entry's lines end in CR LF; the CR must not get into the texts.
    EXPECT_EQ(entries[2].Id, "Выход");
    EXPECT_EQ(entries[2].Translation, "Quit");
}

TEST(PoFile, EscapesReadBackAsTheBytesTheyStandFor) {
    const std::string bytes = std::string("tab\there \"quoted\" back\\slash \x01\x7f end\n", 34);
    // The id goes through PoQuoted and back. The translation is written by hand to cover escapes
    // in hexadecimal (\x41 is A) and octal (\102 is 66, B).
    const auto entries = Parse("msgid " + PoQuoted(bytes) + "\nmsgstr \"\\x41\\102\\t\"\n");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].Id, bytes);
    EXPECT_EQ(entries[0].Translation, "AB\t");
}

// Round trip through PoEntryText and ParsePo. The context and the quotes in the translation must
// survive, and the single entry shows that parsing alone does not ask for a header.
TEST(PoFile, WrittenEntriesReadBackTheSame) {
    TPoEntry e;
    e.HasContext = true;
    e.Context = "level name";
    e.Id = "Остановись, мгновение!";
    e.Translation = "Linger \"a\" while!";
    e.Flags = {"c-format"};
    e.Comments = {"main.lev, level 13"};
    const auto entries = Parse(PoEntryText(e));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].Context, e.Context);
    EXPECT_EQ(entries[0].Id, e.Id);
    EXPECT_EQ(entries[0].Translation, e.Translation);
    EXPECT_EQ(entries[0].Flags, e.Flags);
    EXPECT_EQ(entries[0].Comments, e.Comments);
}

// Problem is a fragment to be found in the parser's error, so the rest of the message may change
// without breaking the case.
struct TBrokenCase {
    const char* Text;
    const char* Problem;
};

// GoogleTest finds this overload by its name and uses it to show the parameter; otherwise it would
// print the struct's raw bytes.
void PrintTo(const TBrokenCase& c, std::ostream* out) { *out << Quoted(c.Text); }

class PoSyntax : public ::testing::TestWithParam<TBrokenCase> {};

TEST_P(PoSyntax, IsRefusedNamingTheLine) {
    std::vector<TPoEntry> entries;
    std::string error;
    EXPECT_FALSE(ParsePo(GetParam().Text, entries, error));
    EXPECT_NE(error.find(GetParam().Problem), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Catalogues, PoSyntax,
    ::testing::Values(TBrokenCase{"msgid \"a\"\nmsgstr \"b\n", "line 2: a quoted string"},
                      TBrokenCase{"msgid \"a\\q\"\nmsgstr \"\"\n", "line 1: unknown escape"},
                      TBrokenCase{"msgid \"a\\\"\nmsgstr \"\"\n", "line 1:"},
                      TBrokenCase{"msgid \"a\" \"b\"\nmsgstr \"\"\n", "line 1: a quote inside"},
                      TBrokenCase{"msgstr \"b\"\n", "line 1: msgstr without msgid"},
                      TBrokenCase{"msgid \"a\"\n\nmsgstr \"b\"\n", "line 2: an entry without"},
                      TBrokenCase{"msgid \"a\"\n", "the last entry has no msgstr"},
                      TBrokenCase{"msgid \"a\"\nmsgid \"b\"\nmsgstr \"\"\n", "line 2: a second"},
                      TBrokenCase{"msgid \"a\"\nmsgid_plural \"as\"\nmsgstr[0] \"\"\n",
                                  "line 2: plural forms"},
                      TBrokenCase{"msgid \"a\"\nmsgstr \"b\"\nmsgctx \"c\"\n", "line 3: unknown"},
                      TBrokenCase{"\"a\"\nmsgid \"a\"\nmsgstr \"\"\n", "line 1: a string"},
                      TBrokenCase{"msgid \"a\"\nmsgctxt \"c\"\nmsgstr \"\"\n",
                                  "line 2: msgctxt must come first"}));

struct TRuleCase {
    const char* Entry;    // one entry after a sound header
    const char* Problem;  // "" when the entry is fine
};

void PrintTo(const TRuleCase& c, std::ostream* out) { *out << Quoted(c.Entry); }

class CatalogueRule : public ::testing::TestWithParam<TRuleCase> {};

// A bad entry must give exactly one problem and be left out of the result. As the catalogue holds
// only that entry besides the header, the result is then empty.
TEST_P(CatalogueRule, NamesWhatTheGameCouldNotShow) {
    std::vector<std::string> problems;
    const auto translations = CompileCatalogue(Parse(kHeader + GetParam().Entry), "en", problems);
    const std::string expected = GetParam().Problem;
    if (expected.empty()) {
        // The message is evaluated only if the expectation fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(problems.empty()) << problems.front();
        return;
    }
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find(expected), std::string::npos) << problems[0];
    EXPECT_TRUE(translations.empty());
}

// Placeholders must agree in order as well as in number: "%s" then "%d" may not become "%d" then
// "%s". Blanks at either end must match too. The Windows-1251 cases are a letter that code page
// lacks (é) and a byte that is not valid UTF-8, while «, », — and № are accepted. The last two
// cases show that an empty or fuzzy translation is not held to the rules, even with its "%s"
// missing.
INSTANTIATE_TEST_SUITE_P(
    Translations, CatalogueRule,
    ::testing::Values(
        TRuleCase{"msgid \"Файл %s\"\nmsgstr \"File %s\"\n", ""},
        TRuleCase{"msgid \"Файл %s\"\nmsgstr \"File\"\n", "line 6: the translation's placeholders"},
        TRuleCase{"msgid \"Версия %d.%d\"\nmsgstr \"Version %d\"\n", "placeholders '%d'"},
        TRuleCase{"msgid \"%s в %d\"\nmsgstr \"%d in %s\"\n", "placeholders '%d%s'"},
        TRuleCase{"msgid \"100%%\"\nmsgstr \"100%\"\n", "placeholders"},
        TRuleCase{"msgid \"Очки: \"\nmsgstr \"Points:\"\n", "blanks"},
        TRuleCase{"msgid \"ОЧКИ:\"\nmsgstr \" SCORE:\"\n", "blanks"},
        TRuleCase{"msgid \"Выход\"\nmsgstr \"Sortie \xE2\x80\xA6 \xC3\xA9\"\n", "Windows-1251"},
        TRuleCase{"msgid \"Выход\"\nmsgstr \"Quit \xFF\"\n", "Windows-1251"},
        TRuleCase{"msgid \"Выход\"\nmsgstr \"«Quit» — №1\"\n", ""},
        TRuleCase{"msgid \"Выход\"\nmsgstr \"\"\n", ""},
        TRuleCase{"#, fuzzy\nmsgid \"Файл %s\"\nmsgstr \"File\"\n", ""}));

TEST(CatalogueRules, OnlyFinishedTranslationsCount) {
    std::vector<std::string> problems;
    const auto translations =
        CompileCatalogue(Parse(kHeader + "msgid \"Выход\"\nmsgstr \"Quit\"\n\n"
                                         "msgid \"Рекорды\"\nmsgstr \"\"\n\n"
                                         "#, fuzzy\nmsgid \"Игрок\"\nmsgstr \"Plr\"\n\n"
                                         "msgctxt \"level name\"\n"
                                         "msgid \"Ночь\"\nmsgstr \"Night\"\n"),
                         "en", problems);
    EXPECT_TRUE(problems.empty());
    // Of four entries, the empty and the fuzzy one are dropped without a problem being reported;
    // the other two keep their order and, where given, their context.
    ASSERT_EQ(translations.size(), 2u);
    EXPECT_EQ(translations[0].Translation, "Quit");
    EXPECT_TRUE(translations[1].HasContext);
    EXPECT_EQ(translations[1].Context, "level name");
}

// An entry is identified by its context and id together, and having no context differs from having
// one. The first catalogue therefore holds three distinct entries with the same id.
TEST(CatalogueRules, AnEntryGivenTwiceIsRefusedButEqualTextsInTwoContextsAreNot) {
    std::vector<std::string> problems;
    CompileCatalogue(Parse(kHeader + "msgctxt \"a\"\nmsgid \"Уровень \"\nmsgstr \"Scenario \"\n\n"
                                     "msgctxt \"b\"\nmsgid \"Уровень \"\nmsgstr \"Level \"\n\n"
                                     "msgid \"Уровень \"\nmsgstr \"Level \"\n"),
                     "en", problems);
    EXPECT_TRUE(problems.empty());
    CompileCatalogue(Parse(kHeader + "msgid \"Выход\"\nmsgstr \"Quit\"\n\n"
                                     "msgid \"Выход\"\nmsgstr \"Exit\"\n"),
                     "en", problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("line 9: the entry is given twice"), std::string::npos);
}

// Each header must give exactly one problem. The second also lacks a Language line, yet only its
// charset is reported; the third shows that "utf-8" in small letters is accepted, since only the
// language is named.
TEST(CatalogueRules, TheHeaderMustBeUtf8AndNameTheFilesLanguage) {
    struct {
        std::string Header;
        const char* Problem;
    } cases[] = {
        {"", "no header"},
        {"msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=CP1251\\n\"\n\n", "UTF-8"},
        {"msgid \"\"\nmsgstr \"Language: de\\nContent-Type: text/plain; charset=utf-8\\n\"\n\n",
         "names de"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> problems;
        CompileCatalogue(Parse(c.Header + "msgid \"Выход\"\nmsgstr \"Quit\"\n"), "en", problems);
        ASSERT_EQ(problems.size(), 1u) << c.Problem;
        EXPECT_NE(problems[0].find(c.Problem), std::string::npos) << problems[0];
    }
}

}  // namespace
