// The checker's messages on a level being edited land on the target, magnet or key they
// concern.
#include "editor/level_findings.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/text_table.h"
#include "editor/level_editor.h"
#include "scenario/level_parse.h"

namespace {

// Item and Key must match exactly, TextPart just has to occur in the message. An empty Item with
// an empty Key stands for a finding about the level as a whole.
struct TExpected {
    TEditSelection Item;
    std::string Key;
    std::string TextPart;
};

// One matching finding is enough; others on the same level do not matter.
bool Has(const std::vector<TLevelFinding>& findings, const TExpected& want) {
    return std::any_of(findings.begin(), findings.end(), [&](const TLevelFinding& f) {
        return f.Item == want.Item && f.Key == want.Key &&
               f.Text.find(want.TextPart) != std::string::npos;
    });
}

// One line per finding with its line, key, item and text, so that a failed check shows what was
// found instead.
std::string Listed(const std::vector<TLevelFinding>& findings) {
    std::string text;
    for (const TLevelFinding& f : findings)
        text += std::to_string(f.Line) + " " + f.Key + " [" + std::to_string(f.Item.Group) + " " +
                std::to_string(f.Item.Number) + "] " + f.Text + "\n";
    return text;
}

TEST(LevelFindings, EachMessageLandsOnWhatItConcerns) {
    // Target 4 comes from the text, the others from the editor. PlaceTarget takes the lowest free
    // numbers, so the calls below get 1 and 2.
    TLevelEditor editor(ParseLevel("; by hand\r\nt4_visible=1\r\nt4_x=9000\r\n"));
    editor.PlaceTarget(-5, 100);   // target 1, left of the field
    editor.PlaceTarget(100, 100);  // target 2, glides without a path
    editor.SetNumber("T2_GOTYPE", gtGlide);
    editor.PlaceMagnet(100, 5000);  // magnet 1, below the field
    const std::vector<TLevelFinding> findings = FindLevelProblems(editor.Level(), {});
    // No target here has NEEDHIT set, which brings the last finding, the one that concerns no item
    // or key.
    const TExpected cases[] = {
        {{kgTarget, 1}, "T1_X", "outside the field"},
        {{kgTarget, 2}, "T2_GOTYPE", "no COORDARRAY"},
        {{kgMagnet, 1}, "M1_Y", "outside the field"},
        {{kgTarget, 4}, "T4_X", "outside the field"},  // an author's line in lower case
        {{}, "", "no visible target needs a hit"},
    };
    for (const TExpected& want : cases)
        EXPECT_TRUE(Has(findings, want)) << want.Key << " in\n" << Listed(findings);
}

TEST(LevelFindings, AFixedProblemGoesAway) {
    TLevelEditor editor;
    editor.PlaceTarget(-5, 100);
    // Without this the level would keep the finding that no visible target needs a hit, and the
    // list at the end could not be empty.
    editor.SetNumber("T1_NEEDHIT", 1);
    // The finding has to be there first, or the empty list after the move would prove nothing.
    EXPECT_TRUE(Has(FindLevelProblems(editor.Level(), {}), {{kgTarget, 1}, "T1_X", "outside"}));
    editor.MoveItem({kgTarget, 1}, 50, 100);
    const std::vector<TLevelFinding> findings = FindLevelProblems(editor.Level(), {});
    EXPECT_TRUE(findings.empty()) << Listed(findings);
}

}  // namespace

namespace {

TEST(LevelFindings, AFlagWithoutValueThatStopsTheLevelIsAnErrorOnItsKey) {
    // The empty ISWIND stops the reading, so Complete is false. The other keys have proper values,
    // which leaves ISWIND as the one to blame.
    TLevelEditor editor(ParseLevel("T1_VISIBLE=1\r\nT1_NEEDHIT=1\r\nISWIND=\r\nISNIGHT=1\r\n"));
    EXPECT_FALSE(editor.Level().Complete);
    const std::vector<TLevelFinding> findings = FindLevelProblems(editor.Level(), {});
    // ISWIND belongs to no target or magnet, so the finding must carry its key and an empty
    // selection.
    EXPECT_TRUE(std::any_of(findings.begin(), findings.end(), [](const TLevelFinding& f) {
        return f.Severity == csError && f.Key == "ISWIND" && f.Item == TEditSelection{};
    })) << Listed(findings);
}

}  // namespace

namespace {

// The whole message is given in both languages, so a value put in the wrong place or changed on
// the way shows.
struct TShownCase {
    std::string Key;
    const char* Russian;
    const char* English;
};

// The editor shows the checker's messages in the language of the game's texts, with the keys
// and values of the level in them as written, even where they look like placeholders.
TEST(LevelFindings, AreShownInTheGamesLanguageWithTheLevelsValuesInThem) {
    const TLevelEditor editor(
        ParseLevel("T1_VISIBLE=1\r\nT1_NEEDHIT=1\r\nT1_X=-5\r\nT1_Y=100\r\nT1_PHAZE1=%s\r\n"
                   "T2_VISIBLE=1\r\nT2_GOTYPE=1\r\nT%d_X=1\r\n"));
    // The values "%s" and the key "T%d_X" would be altered if a finished message went through
    // formatting again. For the unknown key the finding's Key is in capitals, T%D_X, while its
    // message keeps the author's letters.
    const TShownCase cases[] = {
        {"T1_X", "мишень 1 при x = -5 вне поля (0..749)",
         "target 1 at x = -5 lies outside the field (0..749)"},
        {"T1_PHAZE1", "значение '%s' ключа 'T1_PHAZE1' не целое число; игра читает 0",
         "value '%s' of 'T1_PHAZE1' is not a whole number; the game reads 0"},
        {"T2_GOTYPE",
         "мишень 2 скользит (GOTYPE 1), но у неё нет COORDARRAY; она уходит в (0, 0) и стоит там",
         "target 2 glides (GOTYPE 1) but has no COORDARRAY; it goes to (0, 0) and stays there"},
        {"T%D_X", "неизвестный ключ 'T%d_X'; игра его пропускает",
         "unknown key 'T%d_X'; the game ignores it"},
    };
    for (const char* language : {"ru", "en"}) {
        SetupTextTable(language);
        // The findings are made anew after each change of language, since Shown is expected in the
        // language set at that time.
        const std::vector<TLevelFinding> findings = FindLevelProblems(editor.Level(), {});
        for (const TShownCase& c : cases) {
            SCOPED_TRACE(std::string(language) + " " + c.Key);
            const auto found = std::find_if(findings.begin(), findings.end(),
                                            [&](const TLevelFinding& f) { return f.Key == c.Key; });
            // This must stop the test, as the checks below dereference found.
            ASSERT_NE(found, findings.end()) << Listed(findings);
            EXPECT_EQ(found->Shown, std::string(language) == "ru" ? c.Russian : c.English);
            EXPECT_EQ(found->Text, c.English);  // the checker's own words stay English
        }
    }
    // The text table outlives this test, so the loop's last language, English, is not left behind
    // for the tests after it.
    SetupTextTable("ru");
}

}  // namespace
