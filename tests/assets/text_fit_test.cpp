// Every text the game draws with its bitmap font has glyphs in the built "font.ccg" and fits its
// place on the screen, in every language: measured with the font's own width measure.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "asset_files.h"
#include "common/catalogue.h"
#include "common/encoding.h"
#include "common/language.h"
#include "common/play_measures.h"
#include "common/text_table.h"
#include "graphics/font.h"
#include "platform/image_list.h"
#include "support/headless_game.h"

namespace {

constexpr int kScreenWidth = kFieldWidth;
constexpr int kMargin = 5;  // from the screen's edge and between neighbours

// The widest values the places hold: up to 128 levels; cartridges and counts as a long game
// brings them; points of seven digits.
const std::string kLevelValue = "128", kCartridgeValue = "99", kPointsValue = "9999999";
const std::string kCountValue = "9999";

struct TFitGame {
    THeadlessGame G;
    bool FontLoaded = false;
    explicit TFitGame(const std::string& language) {
        SetupTextTable(language);
        FontLoaded = LoadGameFont(*G);
    }
    int Width(const std::string& text, TTextStyle style) const {
        return G.Game->FontTextWidth(MakeText(text, style));
    }
    int PictureWidth(const char* name) const {
        const int k = G.Images.Find(name);
        return k >= 0 ? G.Images.Width(k) : 0;
    }
};

// One text in one place: the texts it draws, and where the drawing ends against its room.
struct TFitCase {
    const char* Place;
    std::vector<int> Texts;  // the table texts drawn with the game's font here
    int (*End)(const TFitGame& f);
    int (*Room)(const TFitGame& f);
};

int ScreenEnd(const TFitGame&) { return kScreenWidth - kMargin; }

// Menu items stand right of the 26-pixel marker, 10 pixels on, below the title picture's left
// edge; the selected item is drawn shadowed.
int MenuEnd(const TFitGame& f, const std::string& caption) {
    const int left = kScreenWidth / 2 - f.PictureWidth("ZOP") / 2;
    return left + 26 + 10 + f.Width(caption, tsShadowed);
}

// The display's labels: each value 5 pixels after its label, before the next label.
int DisplayEnd(const TFitGame& f, int text, int labelX, const std::string& value) {
    return labelX + 5 + f.Width(Text(text), tsPlain) + f.Width(value, tsShadowed);
}

// End-screen lines: the label from x 250 must end before the value that ends at x 500.
int ResultEnd(const TFitGame& f, int text) { return 250 + f.Width(Text(text), tsPlain); }
int ResultRoom(const TFitGame& f, const std::string& value) {
    return 500 - f.Width(value, tsShadowed) - kMargin;
}

// Centred titles; the victory title stands between the two columns of target pictures, each
// centred 60 pixels from its side.
int CentredWidth(const TFitGame& f, int text) { return f.Width(Text(text), tsPlain); }
int BetweenColumns(const TFitGame&) {
    return kScreenWidth - 2 * (60 + WidestPicture("targets.ccg") / 2 + kMargin);
}

void PrintTo(const TFitCase& c, std::ostream* out) { *out << c.Place; }

const TFitCase kCases[] = {
    {"menu: new game",
     {txNewGame},
     [](const TFitGame& f) { return MenuEnd(f, Text(txNewGame)); },
     ScreenEnd},
    {"menu: scenario",
     {txScenarioItem},
     [](const TFitGame& f) { return MenuEnd(f, Text(txScenarioItem) + "training.lev"); },
     ScreenEnd},
    {"menu: normal difficulty",
     {txDifficultyItem, txNormal},
     [](const TFitGame& f) { return MenuEnd(f, Text(txDifficultyItem) + Text(txNormal)); },
     ScreenEnd},
    {"menu: children's difficulty",
     {txDifficultyItem, txChildren},
     [](const TFitGame& f) { return MenuEnd(f, Text(txDifficultyItem) + Text(txChildren)); },
     ScreenEnd},
    {"menu: super difficulty",
     {txDifficultyItem, txSuper},
     [](const TFitGame& f) { return MenuEnd(f, Text(txDifficultyItem) + Text(txSuper)); },
     ScreenEnd},
    {"menu: brightness",
     {txBrightnessItem},
     [](const TFitGame& f) { return MenuEnd(f, Text(txBrightnessItem) + "100%"); },
     ScreenEnd},
    {"menu: records",
     {txRecords},
     [](const TFitGame& f) { return MenuEnd(f, Text(txRecords)); },
     ScreenEnd},
    {"menu: about",
     {txAbout},
     [](const TFitGame& f) { return MenuEnd(f, Text(txAbout)); },
     ScreenEnd},
    {"menu: quit", {txQuit}, [](const TFitGame& f) { return MenuEnd(f, Text(txQuit)); }, ScreenEnd},
    {"display: level",
     {txLevelLabel},
     [](const TFitGame& f) { return DisplayEnd(f, txLevelLabel, 25, kLevelValue); },
     [](const TFitGame&) { return 240 - kMargin; }},
    {"display: cartridges",
     {txCartridgesLabel},
     [](const TFitGame& f) { return DisplayEnd(f, txCartridgesLabel, 240, kCartridgeValue); },
     [](const TFitGame&) { return 470 - kMargin; }},
    {"display: points",
     {txPointsLabel},
     [](const TFitGame& f) { return DisplayEnd(f, txPointsLabel, 470, kPointsValue); },
     ScreenEnd},
    {"end screens: points",
     {txPointsResult},
     [](const TFitGame& f) { return ResultEnd(f, txPointsResult); },
     [](const TFitGame& f) { return ResultRoom(f, kPointsValue); }},
    {"end screens: targets",
     {txTargetsResult},
     [](const TFitGame& f) { return ResultEnd(f, txTargetsResult); },
     [](const TFitGame& f) { return ResultRoom(f, kCountValue); }},
    {"end screens: medals",
     {txMedalsResult},
     [](const TFitGame& f) { return ResultEnd(f, txMedalsResult); },
     [](const TFitGame& f) { return ResultRoom(f, kCountValue); }},
    {"end screens: misses",
     {txMissesResult},
     [](const TFitGame& f) { return ResultEnd(f, txMissesResult); },
     [](const TFitGame& f) { return ResultRoom(f, kCountValue); }},
    {"end screens: levels",
     {txLevelsResult},
     [](const TFitGame& f) { return ResultEnd(f, txLevelsResult); },
     [](const TFitGame& f) { return ResultRoom(f, kLevelValue); }},
    {"victory title",
     {txVictoryTitle},
     [](const TFitGame& f) { return CentredWidth(f, txVictoryTitle); },
     BetweenColumns},
    {"game-over title",
     {txGameOverTitle},
     [](const TFitGame& f) { return CentredWidth(f, txGameOverTitle); },
     [](const TFitGame&) { return kScreenWidth - 2 * kMargin; }},
    {"name entry prompt",
     {txEnterName},
     [](const TFitGame& f) { return CentredWidth(f, txEnterName); },
     [](const TFitGame&) { return kScreenWidth - 2 * kMargin; }},
    {"records title",
     {txRecordsTitle},
     [](const TFitGame& f) { return CentredWidth(f, txRecordsTitle); },
     [](const TFitGame&) { return kScreenWidth - 2 * kMargin; }},
    // The names' heading ends before the points column's picture, centred on x 300.
    {"records header",
     {txPlayerHeading},
     [](const TFitGame& f) { return 20 + f.Width(Text(txPlayerHeading), tsShadowed); },
     [](const TFitGame& f) { return 300 - f.PictureWidth("bonus6") / 2 - kMargin; }},
};

struct TextFit : ::testing::TestWithParam<std::tuple<std::string, TFitCase>> {};

TEST_P(TextFit, DrawsAndFitsItsPlace) {
    const auto& [language, c] = GetParam();
    TFitGame f(language);
    ASSERT_TRUE(f.FontLoaded) << "font.ccg in " << GameDir();
    for (int k : c.Texts)
        for (unsigned char ch : Text(k))
            EXPECT_NE(f.G.Game->GlyphOf(ch), 255)
                << "text " << k << " has no glyph for " << int(ch);
    EXPECT_LE(c.End(f), c.Room(f)) << c.Place << ": " << Cp1251ToUtf8(Text(c.Texts.front()));
}

std::vector<std::string> Languages() {
    std::vector<std::string> languages = {kSourceLanguage};
    for (const TCatalogue& c : Catalogues()) languages.push_back(c.Language);
    return languages;
}

std::string CaseName(const ::testing::TestParamInfo<TextFit::ParamType>& info) {
    std::string name = std::get<0>(info.param) + "_";
    for (const char* p = std::get<1>(info.param).Place; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Places, TextFit,
                         ::testing::Combine(::testing::ValuesIn(Languages()),
                                            ::testing::ValuesIn(kCases)),
                         CaseName);

// The level name slides in at the top right, 5 pixels from the edge, shadowed; it keeps clear
// of the medal row at the top left (at most six medals, 10 pixels apart).
TEST(LevelNameFit, EveryShippedLevelNameIsTranslatedDrawsAndFits) {
    for (const std::string& language : Languages()) {
        TFitGame f(language);
        ASSERT_TRUE(f.FontLoaded);
        const TCatalogue* catalogue = FindCatalogue(language);
        const int room = kScreenWidth - kMargin - (5 + 10 * 6 + 14 + kMargin);
        for (const char* scenario : {"main.lev", "training.lev"}) {
            std::vector<std::string> levels;
            ASSERT_TRUE(ParseScenario(ReadGameFile(scenario), levels)) << scenario;
            for (size_t k = 0; k < levels.size(); ++k) {
                const std::string name = LevelKeys(levels[k])["NAME"];
                const std::string where = language + ", " + scenario + " level " +
                                          std::to_string(k + 1) + ": " + Cp1251ToUtf8(name);
                if (catalogue) {
                    const char* t = Translate(*catalogue, kLevelNameContext, Cp1251ToUtf8(name));
                    EXPECT_TRUE(t && *t) << where << " has no translation";
                }
                const std::string shown = ShownLevelName(name);
                for (unsigned char ch : shown)
                    EXPECT_NE(f.G.Game->GlyphOf(ch), 255) << where << ": no glyph for " << int(ch);
                EXPECT_LE(f.Width(shown, tsShadowed), room) << where;
            }
        }
    }
    SetupTextTable(kSourceLanguage);
}

}  // namespace
