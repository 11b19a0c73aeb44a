// Levels whose numbers sit at the ends of the 32-bit range: a few seconds of play (drawing,
// steering, shooting) must neither overflow nor read outside anything. Under the sanitizer
// build any overflow ends the test.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>

#include "app/form1.h"
#include "app/placeholder_media.h"
#include "common/random.h"
#include "platform/keys.h"
#include "scenario/level_keys.h"
#include "support/case_print.h"
#include "support/gameplay_pictures.h"
#include "support/headless_game.h"

namespace {

using TLevelValues = std::map<std::string, std::string>;

// Every kind of target and motion: the targets of level `part` (0..2) take the kinds
// 10 * part .. 10 * part + 9 of the 24 pairs of type and go type.
TLevelValues BaseLevel(int part) {
    TLevelValues v = {{"NAME", "Edge"},          {"BACKGROUNDINDEX", "0"}, {"ISTIME", "1"},
                      {"TIMELIMIT", "3000"},     {"ISWIND", "1"},          {"WINDX", "1"},
                      {"WINDY", "-1"},           {"ISMAGNET", "1"},        {"BACKGROUNDTYPE", "0"},
                      {"BACKGROUNDPHAZE1", "3"}, {"BACKGROUNDPHAZE2", "5"}};
    for (int n = 1; n <= kTargetCount; ++n) {
        const std::string t = "T" + std::to_string(n) + "_";
        // Part 2 runs past the end and wraps: target 5 gets (20 + 4) % 24 = 0. Type and go type
        // are the remainder and quotient by 8, so kind 13 is type 5 with go type 1.
        const int kind = (10 * part + n - 1) % 24;
        v[t + "VISIBLE"] = "1";
        v[t + "NEEDHIT"] = "1";
        v[t + "X"] = std::to_string(40 + 60 * n);
        v[t + "Y"] = std::to_string(60 + 35 * n);
        v[t + "TYPE"] = std::to_string(kind % 8);
        v[t + "GOTYPE"] = std::to_string(kind / 8);
        v[t + "SIZE"] = std::to_string(n % 3);
        v[t + "PICTUREINDEX"] = "2";
        v[t + "PHAZE1"] = "4";
        v[t + "PHAZE2"] = "7";
        v[t + "COORDARRAY"] = "100,100,10:300,200,20:50,400,5";
    }
    for (int n = 1; n <= 3; ++n) {
        const std::string m = "M" + std::to_string(n) + "_";
        v[m + "VISIBLE"] = "1";
        v[m + "X"] = std::to_string(150 * n);
        v[m + "Y"] = std::to_string(100 * n);
        v[m + "SIZE"] = std::to_string(n % 2);
        v[m + "PHAZE1"] = "2";
    }
    return v;
}

// The map sorts its keys, so the lines come out in alphabetical order, not in the order BaseLevel
// sets them. Each line ends in a carriage return.
std::string LevelText(const TLevelValues& values) {
    std::string text;
    for (const auto& [key, value] : values) text += key + "=" + value + "\r";
    return text;
}

struct TEdgeCase {
    std::string Name;
    TLevelValues Changes;  // "T*_" and "M*_" keys are set on every target or magnet
    // The defaults let cases that vary neither targets nor difficulty leave these two out.
    int Part = 0;
    TDifficulty Difficulty = dfNormal;
};

void PrintTo(const TEdgeCase& c, std::ostream* out) { *out << c.Name; }

// Works on its own copy of the level. A starred key is spread by number: "T*_X" keeps "_X" and
// sets T1_X, T2_X and so on, while other keys replace or add a single entry.
TLevelValues Apply(TLevelValues level, const TLevelValues& changes) {
    for (const auto& [key, value] : changes) {
        // Taken for plain keys too, though unused there; a key shorter than two characters would
        // make substr throw.
        const std::string rest = key.substr(2);
        if (key.rfind("T*", 0) == 0) {
            for (int n = 1; n <= kTargetCount; ++n) level["T" + std::to_string(n) + rest] = value;
        } else if (key.rfind("M*", 0) == 0) {
            for (int n = 1; n <= 3; ++n) level["M" + std::to_string(n) + rest] = value;
        } else {
            level[key] = value;
        }
    }
    return level;
}

// Kept as text because the values go straight into the level's key lines.
const char* const kEnds[] = {"-2147483648", "2147483647"};
const char* const kEndNames[] = {"Min", "Max"};

// Every whole-number key of the level tables, at each end of its range.
std::vector<TEdgeCase> EdgeCases() {
    std::vector<TEdgeCase> cases;
    // Keys of other kinds have no numeric ends and are left out.
    const auto number = [](TKeyKind kind) {
        return kind == kkInt || kind == kkReal || kind == kkTimeLimit;
    };
    for (int e = 0; e < 2; ++e) {
        const std::string end = kEnds[e], endName = kEndNames[e];
        for (const auto& key : LevelHeaderKeys()) {
            if (!number(key.Spec.Kind)) continue;
            const std::string name = key.Spec.Name;
            // The phases are tried under background types 0 to 4, since BaseLevel alone would only
            // run them with type 0.
            if (name.rfind("BACKGROUNDPHAZE", 0) == 0) {
                for (int type = 0; type <= 4; ++type)
                    cases.push_back({name + "Type" + std::to_string(type) + endName,
                                     {{name, end}, {"BACKGROUNDTYPE", std::to_string(type)}}});
            } else {
                // Difficulty changes the arithmetic, for example the divisor of the wind, so each
                // remaining header number is run with all three.
                for (TDifficulty d : {dfNormal, dfChildren, dfSuper})
                    cases.push_back(
                        {name + "Difficulty" + std::to_string(d) + endName, {{name, end}}, 0, d});
            }
        }
        // Three parts are needed to bring every pair of type and go type together with each
        // extreme value. The part also goes into the name, because GoogleTest requires the names
        // in a suite to be unique.
        for (int part = 0; part < 3; ++part) {
            const std::string p = "Part" + std::to_string(part);
            for (const auto& key : LevelTargetKeys())
                if (number(key.Spec.Kind))
                    cases.push_back({std::string("T") + key.Spec.Name + p + endName,
                                     {{std::string("T*_") + key.Spec.Name, end}},
                                     part});
            // One number at a time goes to the end of its range: each of the first point's three,
            // then the last of the second point. The rest stay ordinary, so a failure points at
            // one value.
            const std::string points[] = {
                end + ",100,10:300,200,20", "100," + end + ",10:300,200,20",
                "100,100," + end + ":300,200,20", "100,100,10:300,200," + end};
            for (size_t k = 0; k < std::size(points); ++k)
                cases.push_back({"TCOORDARRAY" + std::to_string(k) + p + endName,
                                 {{"T*_COORDARRAY", points[k]}},
                                 part});
        }
        // No parts here, as they only change the targets.
        for (const auto& key : LevelMagnetKeys())
            if (number(key.Spec.Kind))
                cases.push_back({std::string("M") + key.Spec.Name + endName,
                                 {{std::string("M*_") + key.Spec.Name, end}}});
    }
    return cases;
}

class EdgeValues : public testing::TestWithParam<TEdgeCase> {
protected:
    // The order matters: pictures and sounds are in place before FormCreate, Game() is used only
    // after it, and the draw surface is initialised before the game receives it. The fixed seed
    // makes a failing case repeatable.
    EdgeValues() : Form(Host, {}) {
        MakePlaceholderPictures(Form.DXMainGraphics);
        MakePlaceholderSounds(Form.DXWaveList);
        Form.FormCreate();
        RandomSeed(7);
        Form.DXDraw.Initialize();
        Game().SetDraw(&Form.DXDraw);
        Game().Images = &Form.DXMainGraphics;
        FillGameplayPictures(Game());
        Game().State = gsMenu;
    }
    TGame& Game() { return *Form.Game; }

    TTempDir Dir;
    // Members are built in this order and destroyed in reverse, so the host exists before the form
    // that is given it and outlives it.
    THeadlessHost Host;
    TForm1 Form;
};

// Apart from loading there is nothing to compare: a case passes by getting through all its ticks.
// NewGame must accept the extreme numbers, otherwise nothing would be played.
TEST_P(EdgeValues, PlayWithoutOverflow) {
    const TEdgeCase& c = GetParam();
    WriteFile("edge.lev", ScenarioBytes({LevelText(Apply(BaseLevel(c.Part), c.Changes))}));
    Game().Difficulty = c.Difficulty;
    ASSERT_TRUE(Game().NewGame("edge.lev"));
    Form.FormKeyDown(VK_SPACE);  // sets the sight flying
    // Space alternately fires and sets the sight off again, so both flight and shots occur. Arrows
    // come every seventh tick: right at 7, 21, 35 and 49, up at 14, 28, 42 and 56.
    for (int tick = 1; tick <= 60; ++tick) {
        Form.DXTimerTimer();
        if (tick % 4 == 0) Form.FormKeyDown(VK_SPACE);
        if (tick % 7 == 0) Form.FormKeyDown(tick % 14 ? VK_RIGHT : VK_UP);
    }
}

// The case name becomes part of the test name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Keys, EdgeValues, testing::ValuesIn(EdgeCases()),
                         [](const auto& info) { return info.param.Name; });

}  // namespace
