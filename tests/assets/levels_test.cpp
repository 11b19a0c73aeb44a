// The shipped scenarios: every level text uses known keys with values in range, is winnable by
// the sight's straight flights, and the set teaches every feature of the game.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "asset_files.h"
#include "common/encoding.h"
#include "common/play_measures.h"
#include "common/text_table.h"
#include "gameplay/sight_rules.h"
#include "scenario/level_keys.h"
#include "scenario/level_text.h"

namespace {

// The point every flight in Reachable starts from. Y grows downwards, so the start lies near the
// bottom edge and a flight upwards subtracts from it.
constexpr int kStartX = kSightStartX, kStartY = kFieldHeight - kSightStartAboveBottom;

// The two lists run in parallel: Levels[i] holds the keys and values parsed from Texts[i].
struct TScenarioData {
    std::vector<std::string> Texts;
    std::vector<std::map<std::string, std::string>> Levels;
};

TScenarioData Scenario(const std::string& name) {
    TScenarioData s;
    EXPECT_TRUE(ParseScenario(ReadGameFile(name), s.Texts)) << name;
    for (const std::string& text : s.Texts) s.Levels.push_back(LevelKeys(text));
    return s;
}

// The result of the parse is not looked at; a container that cannot be read shows up as a count
// too low for the minimum the caller asserts.
size_t RecordCount(const std::string& container) {
    std::vector<TRecord> records;
    ParseContainer(ReadGameFile(container), records);
    return records.size();
}

// Gives one height per record in container order, because a level's PICTUREINDEX is used as an
// index into this list. Skipping a record would shift the heights of those after it.
std::vector<int> TargetHeights() {
    std::vector<TRecord> records;
    ParseContainer(ReadGameFile("targets.ccg"), records);
    std::vector<int> heights;
    for (const TRecord& r : records) {
        TDIB p;
        if (r.Kind == 0) {
            TEmfInfo emf;
            std::string reason;
            ParseEmf(r.Data, emf, reason);
            // A metafile's height is worked out from its frame without drawing it; the container
            // tests check that the drawn picture has this same height.
            heights.push_back(EmfPixels(emf.Frame[1], emf.Frame[3]));
        } else {
            DecodeRecord(r, p);
            heights.push_back(p.Height());
        }
    }
    return heights;
}

// Every key the game reads, with its name and value form.
std::map<std::string, TKeySpec> KnownKeys() {
    // Builds the full key names for each target and magnet number, such as T1_VISIBLE, so that a
    // level's key can be looked up as written. emplace keeps the first entry if a name were to
    // come up twice.
    std::map<std::string, TKeySpec> keys;
    for (const auto& key : LevelHeaderKeys()) keys.emplace(key.Spec.Name, key.Spec);
    for (int n = 1; n <= kTargetCount; ++n)
        for (const auto& key : LevelTargetKeys())
            keys.emplace(LevelItemKey('T', n, key.Spec.Name), key.Spec);
    for (int n = 1; n <= kMagnetCount; ++n)
        for (const auto& key : LevelMagnetKeys())
            keys.emplace(LevelItemKey('M', n, key.Spec.Name), key.Spec);
    return keys;
}

int Key(const std::map<std::string, std::string>& level, const std::string& key, int fallback = 0) {
    const auto it = level.find(key);
    // The fallback stands in for a missing key only, not for an empty value. Callers pass -1 where
    // a missing index must not pass for index 0.
    return it == level.end() ? fallback : ToInt(it->second);
}

bool Flag(const std::map<std::string, std::string>& level, const std::string& key) {
    const auto it = level.find(key);
    // Only the first character decides: "1" is on, while "0", "01", an empty value and a missing
    // key are off.
    return it != level.end() && !it->second.empty() && it->second[0] != '0';
}

struct TMagnet {
    int X, Y, Reach;
};

// Collects the magnets marked visible, with the reach that their SIZE selects from kMagnetSide.
// Hidden ones are left out, so they neither stop a flight in Reachable nor count as a feature.
std::vector<TMagnet> Magnets(const std::map<std::string, std::string>& level) {
    std::vector<TMagnet> magnets;
    for (int n = 1; n <= kMagnetCount; ++n) {
        const std::string m = LevelItemKey('M', n, "");
        if (!Flag(level, m + "VISIBLE")) continue;
        magnets.push_back(
            {Key(level, m + "X"), Key(level, m + "Y"), kMagnetSide[Key(level, m + "SIZE")]});
    }
    return magnets;
}

// Whether a sight flying from the start at constant speeds (a, b), 1..9, passes within
// distance² `d2` of (x, y) before it leaves the field or a magnet sets the shot off.
bool Reachable(int x, int y, int d2, const std::vector<TMagnet>& magnets) {
    // Tries the 81 pairs of speeds one after another, stepping frame by frame. The inner loop
    // needs no limit on t: both speeds are at least 1, so the sight must cross the right or the
    // top margin in the end. The left and bottom edges need no check, as the flight never turns
    // back.
    for (int a = 1; a <= 9; ++a)
        for (int b = 1; b <= 9; ++b)
            for (int t = 1;; ++t) {
                const int sx = kStartX + a * t, sy = kStartY - b * t;
                if (sx > kFieldWidth - kSightEdgeMargin || sy < kSightEdgeMargin) break;
                bool fired = false;
                for (const TMagnet& m : magnets) {
                    const double d = std::hypot(m.X - sx, m.Y - sy);
                    // A magnet fires once the sight is nearer than its share of the reach. One
                    // magnet is enough, so the results are gathered with "or".
                    fired = fired || kMagnetFiringShare * m.Reach > d;
                }
                // Comes before the distance check, so a point reached in the very frame in which a
                // magnet fires does not count. The break ends this flight only, and the next pair
                // of speeds is tried.
                if (fired) break;
                // Compares squares and so needs no root. With d2 at 63, an offset of 7 and 3 gives
                // 58 and passes, while 8 and 0 gives 64 and does not.
                if ((x - sx) * (x - sx) + (y - sy) * (y - sy) <= d2) return true;
            }
    return false;
}

// Carries the scenario's file name; the TEST_P bodies below run once for each name given at
// INSTANTIATE_TEST_SUITE_P.
class ShippedScenario : public testing::TestWithParam<const char*> {};

TEST_P(ShippedScenario, EveryLevelUsesKnownKeysWithValuesInRange) {
    const TScenarioData s = Scenario(GetParam());
    const int backgrounds = int(RecordCount("back.ccg"));
    const std::vector<int> heights = TargetHeights();
    const std::map<std::string, TKeySpec> known = KnownKeys();
    ASSERT_GE(backgrounds, 10);
    for (size_t i = 0; i < s.Levels.size(); ++i) {
        const auto& level = s.Levels[i];
        SCOPED_TRACE(std::string(GetParam()) + " level " + std::to_string(i + 1));
        for (const auto& [key, value] : level) {
            const auto spec = known.find(key);
            EXPECT_FALSE(value.empty()) << key;
            if (spec == known.end()) {
                ADD_FAILURE() << "unknown key " << key;
                // There is no spec to read for an unknown key, so the range checks are skipped and
                // the loop goes on to report further keys.
                continue;
            }
            const TKeySpec& k = spec->second;
            if (k.Kind == kkRanged || k.Kind == kkDiscSize) {
                // The cast to unsigned checks both ends at once: -1 becomes a huge number and
                // fails, so the range is 0 to Last.
                EXPECT_LE(unsigned(ToInt(value)), unsigned(k.Last)) << key;
            }
            if (k.Kind == kkText) {
                EXPECT_LE(value.size(), size_t(k.Last)) << key;
            }
            if (k.Kind == kkPath) {
                // Last means something different for each kind: the highest value for a ranged
                // key, the length in bytes for a text, and the number of points for a path.
                EXPECT_LE(ParsePath(value).size(), size_t(k.Last)) << key;
            }
        }
        const std::string name = level.count("NAME") ? level.at("NAME") : "";
        EXPECT_FALSE(name.empty());
        EXPECT_LE(name.size(), 40u) << "fits at the top right";
        // The fallback of -1 makes a missing key fail here; with the usual 0 it would pass as the
        // first background.
        EXPECT_GE(Key(level, "BACKGROUNDINDEX", -1), 0);
        EXPECT_LT(Key(level, "BACKGROUNDINDEX"), backgrounds);
        if (Flag(level, "ISTIME")) {
            EXPECT_GE(Key(level, "TIMELIMIT"), 1000) << "fair on super";
        }
        int needed = 0;
        for (int n = 1; n <= kTargetCount; ++n) {
            const std::string t = LevelItemKey('T', n, "");
            if (!Flag(level, t + "VISIBLE")) continue;
            SCOPED_TRACE("target " + std::to_string(n));
            // The flag adds 0 or 1. Hidden targets were skipped above, so a required hit on one of
            // them does not make the level winnable.
            needed += Flag(level, t + "NEEDHIT");
            const int go = Key(level, t + "GOTYPE");
            EXPECT_NE(Key(level, t + "TYPE"), ttExploding) << "a target that cannot be hit";
            const int picture = Key(level, t + "PICTUREINDEX", -1);
            // Has to be an ASSERT, as picture is used below as an index into heights.
            ASSERT_TRUE(picture >= 0 && picture < int(heights.size())) << "a chosen picture";
            // The target and the whole picture above it lie on the field, clear of the display.
            std::vector<TPathPointRec> points{{Key(level, t + "X"), Key(level, t + "Y"), 1}};
            // A standing target is treated as a path of one point lasting one frame, so the loop
            // below serves both cases. For a moving target, the points of its path replace that
            // one.
            if (go != 0) {
                points = ParsePath(level.count(t + "COORDARRAY") ? level.at(t + "COORDARRAY") : "");
                EXPECT_GE(points.size(), 2u) << "a moving target has a path";
                EXPECT_EQ(points[0].X, Key(level, t + "X")) << "the path starts at the target";
                EXPECT_EQ(points[0].Y, Key(level, t + "Y"));
            }
            for (const TPathPointRec& p : points) {
                EXPECT_GE(p.Frames, 1);
                EXPECT_GE(p.X, 30);
                EXPECT_LE(p.X, kFieldWidth - 30);
                // A point is where the picture's foot stands, so the picture reaches up from it:
                // at Y 300 with a height of 90, its top is at 210. The foot must also stay 60
                // pixels above the field's bottom.
                EXPECT_GE(p.Y - heights[size_t(picture)], 0);
                EXPECT_LE(p.Y, kFieldHeight - 60);
            }
        }
        EXPECT_GE(needed, 1) << "a level needs at least one hit";
    }
}

TEST_P(ShippedScenario, StandingTargetsThatNeedAHitLieOnAStraightFlight) {
    const TScenarioData s = Scenario(GetParam());
    for (size_t i = 0; i < s.Levels.size(); ++i) {
        const auto& level = s.Levels[i];
        const std::vector<TMagnet> magnets = Magnets(level);
        for (int n = 1; n <= kTargetCount; ++n) {
            const std::string t = LevelItemKey('T', n, "");
            // Moving targets are left out because Reachable tests one fixed point, and hidden or
            // optional ones because the level can be cleared without them.
            if (!Flag(level, t + "VISIBLE") || !Flag(level, t + "NEEDHIT") ||
                Key(level, t + "GOTYPE") != 0)
                continue;
            // Within the smallest disc, so that it holds on every difficulty.
            EXPECT_TRUE(Reachable(Key(level, t + "X"), Key(level, t + "Y"), 63, magnets))
                << GetParam() << " level " << i + 1 << " target " << n;
        }
    }
}

TEST_P(ShippedScenario, CompiledTextsAreTheSourcesInWindows1251) {
    namespace fs = std::filesystem;
    // The file name without its extension names the source folder: main.lev is compared with
    // assets/levels/main.
    const std::string folder = fs::path(GetParam()).stem().string();
    const fs::path sources = fs::path(ZOP_SOURCE_DIR) / "assets/levels" / folder;
    std::ifstream list(sources / "list.txt");
    std::vector<std::string> expected;
    // The order of list.txt is the order of the levels, so moving a line there without building
    // the scenario again fails the comparison. Blank lines are skipped.
    for (std::string file; std::getline(list, file);) {
        if (file.empty()) continue;
        std::ifstream in(sources / file);
        // Lines without an equals sign are comments and are dropped. Each line kept is converted
        // and closed by a lone carriage return, so "NAME=One" becomes "NAME=One\r". A source that
        // cannot be opened adds an empty text, which keeps the later levels in their places.
        std::string text;
        for (std::string line; std::getline(in, line);)
            if (line.find('=') != std::string::npos) text += Utf8ToCp1251(line) + '\r';
        expected.push_back(text);
    }
    EXPECT_EQ(Scenario(GetParam()).Texts, expected);
}

// A level whose comment calls it a deliberate step up may be much harder than the one before
// it; the campaign allows at most one such level in ten.
TEST_P(ShippedScenario, FewLevelsAreMarkedAsADeliberateStepUp) {
    namespace fs = std::filesystem;
    const fs::path sources =
        fs::path(ZOP_SOURCE_DIR) / "assets/levels" / fs::path(GetParam()).stem();
    std::ifstream list(sources / "list.txt");
    int levels = 0, marked = 0;
    for (std::string file; std::getline(list, file);) {
        if (file.empty()) continue;
        ++levels;
        std::ifstream in(sources / file);
        // The words count only on a comment line, one without an equals sign, so a level name
        // containing them does not mark the level. However often they appear, the file counts
        // once.
        bool step = false;
        for (std::string line; std::getline(in, line);)
            step = step || (line.find('=') == std::string::npos &&
                            line.find("deliberate step up") != std::string::npos);
        marked += step;
    }
    // Without this, a list that cannot be opened would pass, as 0 marked out of 0 levels meets the
    // limit.
    EXPECT_GT(levels, 0);
    // Multiplying avoids the rounding of a division: 25 levels allow 2 marked ones, and 9 levels
    // allow none.
    EXPECT_LE(marked * 10, levels);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ShippedScenario, testing::Values("main.lev", "training.lev"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // extension with its dot is cut off and main.lev becomes main.
                             const std::string file = info.param;
                             return file.substr(0, file.find('.'));
                         });

TEST(MainScenario, TeachesEveryFeatureOverAtLeast25Levels) {
    const TScenarioData s = Scenario("main.lev");
    EXPECT_GE(s.Levels.size(), 25u);
    // Collects a label for each feature met in the levels. The labels are put together from a word
    // and a number, as in "go 2", and must match the list of expected features letter for letter.
    std::set<std::string> seen;
    for (const auto& level : s.Levels) {
        for (const char* effect : {"ISNIGHT", "ISWIND", "ISMIRROR", "ISMAGNET", "ISTIME"})
            if (Flag(level, effect)) seen.insert(effect);
        if (!Magnets(level).empty()) seen.insert("magnets");
        for (int n = 1; n <= kTargetCount; ++n) {
            const std::string t = LevelItemKey('T', n, "");
            if (!Flag(level, t + "VISIBLE")) continue;
            // A missing key reads as 0, so a target without TYPE, GOTYPE or SIZE counts as showing
            // number 0 of that feature.
            seen.insert("type " + std::to_string(Key(level, t + "TYPE")));
            seen.insert("go " + std::to_string(Key(level, t + "GOTYPE")));
            seen.insert("size " + std::to_string(Key(level, t + "SIZE")));
            // A bonus number counts only on a target that is marked as a bonus, since the key may
            // be present without taking effect.
            if (Key(level, t + "ISBONUS") != 0)
                seen.insert("bonus " + std::to_string(Key(level, t + "BONUSNUMBER")));
        }
    }
    for (const char* feature :
         {"ISNIGHT", "ISWIND", "ISMIRROR", "ISMAGNET", "ISTIME",  "magnets", "type 0",  "type 1",
          "type 2",  "type 3", "type 4",   "type 5",   "type 7",  "go 0",    "go 1",    "go 2",
          "size 0",  "size 1", "size 2",   "bonus 1",  "bonus 2", "bonus 3", "bonus 4", "bonus 5"})
        EXPECT_TRUE(seen.count(feature)) << "no level shows " << feature;
    // The first level is a plain one; the last ones combine several effects.
    EXPECT_EQ(Magnets(s.Levels.front()).size(), 0u);
    int effects = 0;
    for (const char* effect : {"ISNIGHT", "ISWIND", "ISMIRROR", "ISMAGNET", "ISTIME"})
        effects += Flag(s.Levels.back(), effect);
    // Magnets add one however many there are, so a last level with night and three magnets reaches
    // exactly 2.
    EXPECT_GE(effects + int(Magnets(s.Levels.back()).size() > 0), 2);
}

}  // namespace
