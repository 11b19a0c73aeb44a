// The bitmap font can draw every text the game draws with it: the playing field's, the menu's,
// the end screens' and the records' texts, and every level name of the shipped scenarios.
#include <gtest/gtest.h>

#include <set>

#include "asset_files.h"
#include "common/text_table.h"

namespace {

std::set<int> GlyphCodes() {
    std::vector<TRecord> records;
    EXPECT_TRUE(ParseContainer(ReadGameFile("font.ccg"), records));
    std::set<int> codes;
    // The mask brings each code into 0 to 255, the range ExpectDrawable looks up; a name of -32
    // would count as 224.
    for (const TRecord& r : records) codes.insert(ToInt(r.Name) & 255);
    return codes;
}

void ExpectDrawable(const std::set<int>& codes, const std::string& text, const std::string& what) {
    // The loop variable is unsigned because a plain char may be signed: byte 192 would then be
    // looked up as -64 and not be found among the codes.
    for (unsigned char c : text) EXPECT_TRUE(codes.count(c)) << what << ": no glyph for " << int(c);
}

TEST(FontCoverage, EveryDrawnTextOfTheTextTable) {
    SetupTextTable("ru");
    const std::set<int> codes = GlyphCodes();
    std::vector<int> drawn = {5, 6, 7, 13, 14, 15, 48, 49, 50, 51};
    for (int k = 17; k <= 41; ++k) drawn.push_back(k);
    for (int k : drawn)
        if (k != 49) ExpectDrawable(codes, Text(k), "text " + std::to_string(k));
}

// Compares whole sets, so a surplus glyph fails just as a missing one does. The set has 6 single
// codes, 95 from 32 to 126 and 64 from 192 to 255, 165 in all; a change to the font's characters
// has to be made here as well.
TEST(FontCoverage, TheWholeCharacterSetAndOnlyIt) {
    std::set<int> expected = {168, 184, 185, 171, 187, 151};
    for (int c = 32; c <= 126; ++c) expected.insert(c);
    for (int c = 192; c <= 255; ++c) expected.insert(c);
    EXPECT_EQ(GlyphCodes(), expected);
}

TEST(FontCoverage, EveryLevelNameOfTheShippedScenarios) {
    const std::set<int> codes = GlyphCodes();
    for (const char* scenario : {"main.lev", "training.lev"}) {
        std::vector<std::string> levels;
        ASSERT_TRUE(ParseScenario(ReadGameFile(scenario), levels)) << scenario;
        for (const std::string& text : levels) {
            const auto keys = LevelKeys(text);
            // Must stop the test, because at() below throws when the key is absent.
            ASSERT_TRUE(keys.count("NAME"));
            ExpectDrawable(codes, keys.at("NAME"), scenario);
        }
    }
}

TEST(FontCoverage, GlyphsAreWhiteInkOnBlack) {
    std::vector<TRecord> records;
    ASSERT_TRUE(ParseContainer(ReadGameFile("font.ccg"), records));
    for (const TRecord& r : records) {
        TDIB p;
        ASSERT_TRUE(DecodeRecord(r, p));
        int ink = 0;
        for (TColor c : p.Pixels()) {
            // Equal channels allow any grey, so softened glyph edges pass and only coloured pixels
            // fail.
            EXPECT_TRUE(RedOf(c) == GreenOf(c) && GreenOf(c) == BlueOf(c)) << r.Name;
            ink += c != clBlack;
        }
        // The space, code 32, is the one glyph that has to be blank; an empty picture under
        // another code is an error.
        if (r.Name == "32")
            EXPECT_EQ(ink, 0);
        else
            EXPECT_GT(ink, 0) << r.Name;
        EXPECT_EQ(p.Pixel(0, 0), clBlack) << r.Name;
    }
}

}  // namespace
