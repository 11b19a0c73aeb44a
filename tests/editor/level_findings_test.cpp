// The checker's messages on a level being edited land on the target, magnet or key they
// concern.
#include "editor/level_findings.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "editor/level_editor.h"
#include "scenario/level_parse.h"

namespace {

struct TExpected {
    TEditSelection Item;
    std::string Key;
    std::string TextPart;
};

bool Has(const std::vector<TLevelFinding>& findings, const TExpected& want) {
    return std::any_of(findings.begin(), findings.end(), [&](const TLevelFinding& f) {
        return f.Item == want.Item && f.Key == want.Key &&
               f.Text.find(want.TextPart) != std::string::npos;
    });
}

std::string Listed(const std::vector<TLevelFinding>& findings) {
    std::string text;
    for (const TLevelFinding& f : findings)
        text += std::to_string(f.Line) + " " + f.Key + " [" + std::to_string(f.Item.Group) + " " +
                std::to_string(f.Item.Number) + "] " + f.Text + "\n";
    return text;
}

TEST(LevelFindings, EachMessageLandsOnWhatItConcerns) {
    TLevelEditor editor(ParseLevel("; by hand\r\nt4_visible=1\r\nt4_x=9000\r\n"));
    editor.PlaceTarget(-5, 100);   // target 1, left of the field
    editor.PlaceTarget(100, 100);  // target 2, glides without a path
    editor.SetNumber("T2_GOTYPE", gtGlide);
    editor.PlaceMagnet(100, 5000);  // magnet 1, below the field
    const std::vector<TLevelFinding> findings = FindLevelProblems(editor.Level(), {});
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
    editor.SetNumber("T1_NEEDHIT", 1);
    EXPECT_TRUE(Has(FindLevelProblems(editor.Level(), {}), {{kgTarget, 1}, "T1_X", "outside"}));
    editor.MoveItem({kgTarget, 1}, 50, 100);
    const std::vector<TLevelFinding> findings = FindLevelProblems(editor.Level(), {});
    EXPECT_TRUE(findings.empty()) << Listed(findings);
}

}  // namespace

namespace {

TEST(LevelFindings, AFlagWithoutValueThatStopsTheLevelIsAnErrorOnItsKey) {
    TLevelEditor editor(ParseLevel("T1_VISIBLE=1\r\nT1_NEEDHIT=1\r\nISWIND=\r\nISNIGHT=1\r\n"));
    EXPECT_FALSE(editor.Level().Complete);
    const std::vector<TLevelFinding> findings = FindLevelProblems(editor.Level(), {});
    EXPECT_TRUE(std::any_of(findings.begin(), findings.end(), [](const TLevelFinding& f) {
        return f.Severity == csError && f.Key == "ISWIND" && f.Item == TEditSelection{};
    })) << Listed(findings);
}

}  // namespace
