// The level checker's messages: each has one English text, which the game's English catalogue
// gives back for its phrase, and the checker words each as it always has.
#include "scenario/level_check_messages.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "common/catalogue.h"
#include "common/source_texts.h"
#include "scenario/level_check.h"
#include "scenario/level_check_keys.h"
#include "scenario/level_parse.h"
#include "scenario/text_file.h"

namespace {

// The walk goes from id to format, from format to phrase, and from the phrase's Russian text with
// its context through the English catalogue, ending at the format's own English. A null at any of
// these steps ends the test, because the lines after it read through the pointer.
TEST(CheckMessages, EachHasAPhraseOfItsOwnThatTheEnglishCatalogueGivesAsItsEnglish) {
    const TCatalogue* english = FindCatalogue("en");
    ASSERT_NE(english, nullptr);
    std::set<int> phrases;
    for (int id = 0; id < kCheckTextCount; ++id) {
        const TCheckTextFormat* format = CheckTextFormat(TCheckText(id));
        ASSERT_NE(format, nullptr) << id;
        EXPECT_EQ(format->Id, id) << format->English;  // the table is in the ids' order
        // insert().second is false for a phrase already in the set, so two messages that share one
        // phrase fail here at the second of them.
        EXPECT_TRUE(phrases.insert(format->Phrase).second) << format->English;
        const TPhraseText& phrase = PhraseText(format->Phrase);
        const char* shown = Translate(*english, phrase.Context, phrase.Russian);
        ASSERT_NE(shown, nullptr) << format->English;
        EXPECT_STREQ(shown, format->English) << phrase.Russian;
    }
    // The count itself is one past the last id, and the lookup must answer it with null instead of
    // reading beyond the table.
    EXPECT_EQ(CheckTextFormat(kCheckTextCount), nullptr);
}

// The checker words the stop after a magnet's empty flag as a stop at the magnet's first key.
TEST(CheckMessages, AMagnetsOnlyFlagIsItsFirstKey) {
    // A target can stop part way, at NEEDHIT, and its message then names the rest of that target.
    // The magnet message has no such form, which holds while VISIBLE is the one flag a magnet has.
    for (const TKnownKey& key : KnownLevelKeys())
        if (key.Group == kgMagnet && key.Spec->Kind == kkFlag) {
            EXPECT_STREQ(key.Spec->Name, "VISIBLE") << key.Key;
        }
}

// One level text with the complete list of messages it must give. In Sets, -1 stands for a size
// that is not known and 0 for a folder without such pictures. What also becomes the test's name,
// so its letters and digits alone must differ from those of the other cases.
struct TWordingCase {
    const char* What;
    std::string Level;
    TShippedSets Sets;
    std::vector<std::string> Texts;  // in line order
};

// A visible target 1 that must be hit draws no message of its own, so a case built on this expects
// just what its added lines cause. The exploding target needs T1_NEEDHIT=0 and therefore writes
// its own text, with target 2 as the one to hit. This must stay defined above kWordingCases, whose
// initialisers read it.
const std::string kBase = "T1_VISIBLE=1\r\nT1_NEEDHIT=1\r\nT1_X=100\r\nT1_Y=200\r\n";

// Messages made of whole sentences with values in them, each as the checker has always put it.
const TWordingCase kWordingCases[] = {
    {"a long hexadecimal number",
     kBase + "BACKGROUNDCOLOR=0x123456789\r\n",
     {3, 5},
     {"value '0x123456789' of 'BACKGROUNDCOLOR' is longer than 8 hexadecimal digits; the game "
      "reads 0"}},
    {"the last target's empty VISIBLE",
     kBase + "T10_VISIBLE=\r\n",
     {3, 5},
     {"empty value for flag 'T10_VISIBLE' stops the parse: target 10 and magnets 1-10 keep their "
      "defaults"}},
    {"an empty flag in the middle of target 3",
     kBase + "T3_VISIBLE=1\r\nT3_NEEDHIT=\r\n",
     {3, 5},
     {"empty value for flag 'T3_NEEDHIT' stops the parse: the rest of target 3 (from "
      "'T3_NEEDHIT' on), targets 4-10 and magnets 1-10 keep their defaults"}},
    {"an empty flag in the middle of target 9",
     kBase + "T9_VISIBLE=1\r\nT9_NEEDHIT=\r\n",
     {3, 5},
     {"empty value for flag 'T9_NEEDHIT' stops the parse: the rest of target 9 (from "
      "'T9_NEEDHIT' on), target 10 and magnets 1-10 keep their defaults"}},
    {"an empty flag in the middle of target 10",
     kBase + "T10_VISIBLE=1\r\nT10_NEEDHIT=\r\n",
     {3, 5},
     {"empty value for flag 'T10_NEEDHIT' stops the parse: the rest of target 10 (from "
      "'T10_NEEDHIT' on) and magnets 1-10 keep their defaults"}},
    {"a magnet's empty VISIBLE",
     kBase + "M4_VISIBLE=\r\n",
     {3, 5},
     {"empty value for flag 'M4_VISIBLE' stops the parse: magnets 4-10 keep their defaults"}},
    {"picture indexes below 0 where the sets' sizes are unknown",
     kBase + "T1_PICTUREINDEX=-1\r\nBACKGROUNDINDEX=-2\r\n",
     {-1, -1},
     {"'T1_PICTUREINDEX' is -1, below 0; the game picks a random picture other than the first",
      "'BACKGROUNDINDEX' is -2, below 0; the game picks a random background"}},
    {"picture indexes in a game folder without pictures",
     kBase + "T1_PICTUREINDEX=2\r\nBACKGROUNDINDEX=1\r\n",
     {0, 0},
     {"'T1_PICTUREINDEX' is 2, but the game folder has no target pictures; the game picks a "
      "random picture other than the first",
      "'BACKGROUNDINDEX' is 1, but the game folder has no backgrounds; the game picks a random "
      "background"}},
    {"an exploding target that need not be hit",
     "T1_VISIBLE=1\r\nT1_NEEDHIT=0\r\nT2_VISIBLE=1\r\nT2_NEEDHIT=1\r\nT1_TYPE=6\r\nT1_PHAZE1="
     "12\r\n",
     {3, 5},
     {"'T1_TYPE' is 6 (exploding) with PHAZE1 10 or more: the target can never be hit and never "
      "vanishes"}},
    {"path points empty, not numbers and never used",
     kBase + "T1_GOTYPE=1\r\nT1_COORDARRAY=10,10,5::20,x,5:1,2,0x123456789\r\n",
     {3, 5},
     {"'T1_COORDARRAY' point 2 is empty; it reads as (0, 0, 0)",
      "'T1_COORDARRAY' point 3: 'x' is not a whole number; the game reads 0",
      "'T1_COORDARRAY' point 4: '0x123456789' is longer than 8 hexadecimal digits; the game reads "
      "0",
      "'T1_COORDARRAY' point 2 has Frames 0 and ends the path; points 3-4 are never used"}},
    {"a magnet without VISIBLE",
     kBase + "M2_X=5\r\n",
     {3, 5},
     {"magnet 2 has keys but no M2_VISIBLE; it never appears"}},
    {"values that look like placeholders",
     kBase + "T1_PHAZE1=%s\r\nT%d_X=1\r\n",
     {3, 5},
     {"value '%s' of 'T1_PHAZE1' is not a whole number; the game reads 0",
      "unknown key 'T%d_X'; the game ignores it"}},
};

// GoogleTest finds this through the type's namespace and prints the case's description in place of
// its raw bytes.
void PrintTo(const TWordingCase& c, std::ostream* os) { *os << c.What; }

class CheckWording : public testing::TestWithParam<TWordingCase> {};

// Takes the level text through line splitting and joining before the check, then compares the
// wording alone.
TEST_P(CheckWording, IsTheCheckersEnglish) {
    const TWordingCase& c = GetParam();
    TLevelSource source;
    source.File = "level.txt";
    source.Lines = SplitTextFile(c.Level);
    // Text is made from Lines, so Lines must be filled first; both then describe the same level.
    source.Text = LevelTextFromLines(source.Lines);
    std::vector<TCheckMessage> messages;
    CheckLevel(source, c.Sets, messages);
    std::vector<std::string> texts;
    for (const TCheckMessage& m : messages) texts.push_back(m.Text);
    // Comparing whole vectors also fixes the number and order of the messages. The T1_COORDARRAY
    // case gives four for a single line: those on points 2, 3 and 4, then the one saying that
    // point 2, with Frames 0, ends the path.
    EXPECT_EQ(texts, c.Texts);
}

// The third argument turns a case into its test name.
INSTANTIATE_TEST_SUITE_P(Messages, CheckWording, testing::ValuesIn(kWordingCases),
                         [](const auto& info) {
                             std::string name;
                             // GoogleTest accepts no blanks or punctuation in a name, so "a
                             // magnet's empty VISIBLE" becomes "amagnetsemptyVISIBLE". The cast
                             // keeps isalnum defined for characters whose char value is negative.
                             for (char ch : std::string(info.param.What))
                                 if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
                             return name;
                         });

}  // namespace
