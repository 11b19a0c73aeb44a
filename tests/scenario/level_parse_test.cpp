// Reading and writing a level as its author wrote it: the shipped levels come back byte for
// byte, every value of every key survives a write, and the author's lines stay.
#include "scenario/level_parse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <vector>

#include "common/encoding.h"
#include "scenario/level_keys.h"
#include "scenario/level_text.h"
#include "scenario/text_file.h"
#include "support/headless_game.h"

namespace fs = std::filesystem;

// A level in a failure message: the keys whose values differ from the defaults, as a level
// file would write them.
void PrintTo(const TLevelValues& values, std::ostream* out) {
    TLevel level;
    static_cast<TLevelValues&>(level) = values;
    *out << "level {" << WriteLevel(level) << "}";
}

void PrintTo(const TLevel& level, std::ostream* out) {
    *out << (level.Complete ? "" : "stopped ") << "level text {" << WriteLevel(level) << "}";
}

namespace {

struct TShippedLevel {
    std::string Name;  // "main/01.txt"
    std::string Utf8;  // the file in the repository: UTF-8, LF line ends
};

// Every level file of the shipped scenarios.
std::vector<TShippedLevel> ShippedLevels() {
    const fs::path root = fs::path(__FILE__).parent_path() / "../../assets/levels";
    std::vector<TShippedLevel> levels;
    for (const fs::directory_entry& folder : fs::directory_iterator(root))
        for (const fs::directory_entry& file : fs::directory_iterator(folder.path()))
            if (file.path().extension() == ".txt" && file.path().filename() != "list.txt")
                levels.push_back(
                    {folder.path().filename().string() + "/" + file.path().filename().string(),
                     ReadFile(file.path().string())});
    std::sort(levels.begin(), levels.end(),
              [](const auto& a, const auto& b) { return a.Name < b.Name; });
    return levels;
}

// A level file as the game's compile mode takes it: Windows-1251 with CR LF line ends.
std::string AsLevelFile(const std::string& utf8) {
    std::string text;
    for (char c : Utf8ToCp1251(utf8)) text += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return text;
}

const TLevelValues& ValuesOf(const TLevel& level) { return level; }

// A text with its control bytes shown, for a failure message.
std::string QuotedForTest(const std::string& text) {
    std::string shown;
    for (unsigned char c : text) {
        if (c >= 32 && c < 127) {
            shown += char(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            shown += hex;
        }
    }
    return "\"" + shown + "\"";
}

TEST(ShippedLevels, ComeBackByteForByteAndReadTheSame) {
    const std::vector<TShippedLevel> levels = ShippedLevels();
    ASSERT_GE(levels.size(), 30u);
    for (const TShippedLevel& shipped : levels) {
        for (const std::string& text : {shipped.Utf8, AsLevelFile(shipped.Utf8)}) {
            const TLevel level = ParseLevel(text);
            EXPECT_TRUE(level.Complete) << shipped.Name;
            const std::string written = WriteLevel(level);
            EXPECT_EQ(written, text) << shipped.Name;
            EXPECT_EQ(ParseLevel(written), level) << shipped.Name;
        }
    }
}

// The level as written and the level as played agree on everything but what play decides: the
// random indices and the shown name. The play reading takes the compiled text, so this also
// holds the two ways of cutting lines together.
TEST(ShippedLevels, ReadAsWrittenAgreeWithThePlayedLevelOnNormalDifficulty) {
    for (const TShippedLevel& shipped : ShippedLevels()) {
        const std::string file = AsLevelFile(shipped.Utf8);
        TLevel written = ParseLevel(file);
        const TLevel played =
            ReadLevelForPlay(LevelTextFromLines(SplitTextFile(file)), {dfNormal, 1000, 1000});
        if (written.BackgroundIndex == kRandomIndex)
            written.BackgroundIndex = played.BackgroundIndex;
        for (int n = 1; n <= kTargetCount; ++n)
            if (written.Targets[n].PictureIndex == kRandomIndex)
                written.Targets[n].PictureIndex = played.Targets[n].PictureIndex;
        written.Name = played.Name;
        EXPECT_EQ(ValuesOf(written), ValuesOf(played)) << shipped.Name;
    }
}

// A value other than the one the record holds, valid for the key's kind.
template <class TRecord>
void ChangeValue(const TLevelKey<TRecord>& k, TRecord& record) {
    switch (k.Spec.Kind) {
        case kkFlag:
            record.*FieldOf<uint8_t>(k) = !(record.*FieldOf<uint8_t>(k));
            return;
        case kkRanged:
        case kkDiscSize: {
            uint8_t& v = record.*FieldOf<uint8_t>(k);
            v = uint8_t((v + 1) % (k.Spec.Last + 1));
            return;
        }
        case kkReal:
            record.*FieldOf<float>(k) += 3.0f;
            return;
        case kkText:
            record.*FieldOf<std::string>(k) += "\xC8\xE7";  // two Cyrillic letters
            return;
        case kkPath: {
            TPathPoint(&path)[kPathPoints] = record.*FieldOf<TPathPoint[kPathPoints]>(k);
            path[0] = {path[0].X + 5, 17, 40};
            path[3] = {-2, 300, 0};
            return;
        }
        case kkPicture:
        case kkBackground:
        case kkInt:
        case kkTimeLimit:
            record.*FieldOf<int32_t>(k) += 7;
            return;
    }
}

// Changes one key at a time, writes the level and reads it back.
class TEditCheck {
public:
    explicit TEditCheck(const std::string& text) : FText(text), FLevel(ParseLevel(text)) {}

    // Each key of one part of the level; part picks the record out of a level.
    template <class TRecord, class TPart>
    void CheckKeys(std::span<const TLevelKey<TRecord>> keys, TPart part) {
        for (const TLevelKey<TRecord>& k : keys) {
            TLevel edited = FLevel;
            ChangeValue(k, part(edited));
            const std::string written = WriteLevel(edited);
            EXPECT_EQ(ValuesOf(ParseLevel(written)), ValuesOf(edited)) << k.Spec.Name;
            ExpectAuthorLinesKept(written, k.Spec.Name);
        }
    }

private:
    // Every line but the one of the changed key is still there, in the same order.
    void ExpectAuthorLinesKept(const std::string& written, const std::string& key) {
        std::string tail;
        const std::vector<TLevelLine> before = SplitTextFileKeepingEnds(FText, tail);
        const std::vector<TLevelLine> after = SplitTextFileKeepingEnds(written, tail);
        ASSERT_GE(after.size(), before.size()) << key;
        int changed = 0;
        for (size_t i = 0; i < before.size(); ++i) changed += before[i].Text != after[i].Text;
        EXPECT_LE(changed, 1) << key;
    }

    std::string FText;
    TLevel FLevel;
};

TEST(WriteLevel, KeepsEveryChangedValueOfEveryKeyInAShippedLevel) {
    for (const char* name : {"main/01.txt", "main/30.txt", "training/06.txt"}) {
        SCOPED_TRACE(name);
        const auto levels = ShippedLevels();
        const auto shipped = std::find_if(levels.begin(), levels.end(),
                                          [&](const auto& l) { return l.Name == name; });
        ASSERT_NE(shipped, levels.end());
        TEditCheck check(AsLevelFile(shipped->Utf8));
        check.CheckKeys(LevelHeaderKeys(), [](TLevel& l) -> TLevel& { return l; });
        for (int n = 1; n <= kTargetCount; ++n) {
            SCOPED_TRACE("target " + std::to_string(n));
            check.CheckKeys(LevelTargetKeys(),
                            [n](TLevel& l) -> TTargetRec& { return l.Targets[n]; });
        }
        for (int n = 1; n <= kMagnetCount; ++n) {
            SCOPED_TRACE("magnet " + std::to_string(n));
            check.CheckKeys(LevelMagnetKeys(),
                            [n](TLevel& l) -> TMagnetRec& { return l.Magnets[n]; });
        }
    }
}

struct TWriteCase {
    const char* Name;
    std::string Text;
    void (*Edit)(TLevel&);
    std::string Written;
};

void NoEdit(TLevel&) {}

const TWriteCase kWriteCases[] = {
    {"the author's spelling of a key stays", "// note\r\nt1_x = 5\r\nT1_x=6\r\n",
     [](TLevel& l) { l.Targets[1].X = 40; }, "// note\r\nt1_x = 5\r\nT1_x=40\r\n"},
    {"the first of repeated keys is the one rewritten", "ISNIGHT=1\r\nISNIGHT=0\r\n",
     [](TLevel& l) { l.IsNight = 0; }, "ISNIGHT=0\r\nISNIGHT=0\r\n"},
    {"a new key goes after a last line without a line end", "NAME=a",
     [](TLevel& l) { l.Magnets[2].Size = 1; }, "NAME=a\r\nM2_SIZE=1\r\n"},
    {"the bytes after Ctrl-Z stay behind new keys", "ISWIND=1\r\n\x1Agarbage",
     [](TLevel& l) { l.WindX = -4.0f; }, "ISWIND=1\r\nWINDX=-4\r\n\x1Agarbage"},
    {"a line end of CR alone stays", "ISTIME=1\rTIMELIMIT=9\r", [](TLevel& l) { l.TimeLimit = 10; },
     "ISTIME=1\rTIMELIMIT=10\r"},
    {"a name cannot cut its line or the text", "NAME=x\r\nISNIGHT=1\r\n",
     [](TLevel& l) {
         l.Name =
             "a\rb\nc\x1A"
             "d";
     },
     "NAME=a b c d\r\nISNIGHT=1\r\n"},
    {"a path ends at its last point that is not (0, 0, 0)", "",
     [](TLevel& l) {
         l.Targets[4].Path[1] = {3, 4, 5};
     },
     "T4_COORDARRAY=0,0,0:3,4,5\r\n"},
    {"a random index given back is written as -1", "T2_PICTUREINDEX=3\r\n",
     [](TLevel& l) { l.Targets[2].PictureIndex = kRandomIndex; }, "T2_PICTUREINDEX=-1\r\n"},
    {"an unchanged level stopped by an empty flag comes back as it was",
     "ISNIGHT=\r\nNAME=kept\r\nT1_VISIBLE=1\r\n", NoEdit,
     "ISNIGHT=\r\nNAME=kept\r\nT1_VISIBLE=1\r\n"},
};

TEST(WriteLevel, RewritesOnlyWhatChanged) {
    for (const TWriteCase& c : kWriteCases) {
        TLevel level = ParseLevel(c.Text);
        c.Edit(level);
        const std::string written = WriteLevel(level);
        EXPECT_EQ(written, c.Written) << c.Name;
        EXPECT_EQ(WriteLevel(ParseLevel(written)), written) << c.Name;
    }
}

// Texts whose lines, line ends and bytes are odd: each comes back as it was.
TEST(WriteLevel, GivesBackOddTextsByteForByte) {
    const std::string texts[] = {
        "",
        "=",
        "\r\n\r\n",
        "\r\r\n\n",
        "NAME=a\nT1_X=5\n",  // LF alone ends no line: one line, one key
        "\xEF\xBB\xBFNAME=with a byte-order mark\r\n",
        "T1_X=1\r\nT1_X=2\r\nT1_X=3",
        "ISNIGHT\r\n=1\r\n==\r\n",
        "ISTIME=1\x1a\r\nTIMELIMIT=5\r\n",
        std::string("NAME=zero\0byte\r\n", 16),
    };
    for (const std::string& text : texts) {
        const TLevel level = ParseLevel(text);
        EXPECT_EQ(WriteLevel(level), text) << QuotedForTest(text);
        EXPECT_EQ(ParseLevel(WriteLevel(level)), level) << QuotedForTest(text);
    }
}

TEST(ParseLevel, KeepsThePlayRulesOut) {
    const TLevel level = ParseLevel(
        "ISTIME=1\r\nTIMELIMIT=100\r\nT1_SIZE=1\r\nT1_PICTUREINDEX=999\r\nBACKGROUNDINDEX=-5\r\n");
    EXPECT_EQ(level.TimeLimit, 100);
    EXPECT_EQ(level.Targets[1].Size, 1);
    EXPECT_EQ(level.Targets[1].PictureIndex, 999);
    EXPECT_EQ(level.Targets[2].PictureIndex, kRandomIndex);
    EXPECT_EQ(level.BackgroundIndex, -5);
    const TLevel played = ReadLevelForPlay(
        "ISTIME=1\rTIMELIMIT=100\rT1_SIZE=1\rT1_PICTUREINDEX=999\rBACKGROUNDINDEX=-5\r",
        {dfChildren, 3, 2});
    EXPECT_EQ(played.TimeLimit, 150);
    EXPECT_EQ(played.Targets[1].Size, 0);
    EXPECT_GE(played.Targets[1].PictureIndex, 1);
    EXPECT_LT(played.Targets[1].PictureIndex, 3);
    EXPECT_GE(played.BackgroundIndex, 0);
    EXPECT_LT(played.BackgroundIndex, 2);
}

TEST(ParseLevel, StopsAtAnEmptyFlagLikeTheGame) {
    const TLevel level = ParseLevel("T1_X=5\r\nT1_VISIBLE=\r\nT2_VISIBLE=1\r\nISNIGHT=1\r\n");
    EXPECT_FALSE(level.Complete);
    EXPECT_EQ(level.IsNight, 1);  // the header is read before the targets
    EXPECT_EQ(level.Targets[1].X, 0);
    EXPECT_EQ(level.Targets[2].Visible, 0);
}

}  // namespace
