// The README's tables of level keys say what the game's table of keys does: the same keys, each
// with its value form, its range and the default the game resets it to.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "scenario/level_keys.h"
#include "scenario/level_parse.h"
#include "support/headless_game.h"

namespace {

// One row of a README key table: a key as written there ("T<n>_X") and its two value columns.
struct TReadmeRow {
    std::string Key, Value, Default;
};

std::string ReadReadme() { return ReadFile(std::filesystem::path(ZOP_SOURCE_DIR) / "README.md"); }

std::string Trimmed(const std::string& s) {
    const size_t from = s.find_first_not_of(' ');
    return from == std::string::npos ? "" : s.substr(from, s.find_last_not_of(' ') - from + 1);
}

// The rows of the tables under "### Level keys", one for each key a row names.
std::vector<TReadmeRow> ReadmeKeyRows(const std::string& readme) {
    const size_t from = readme.find("### Level keys");
    const size_t to = readme.find("\n### ", from + 1);
    std::istringstream section(readme.substr(from, to - from));
    std::vector<TReadmeRow> rows;
    const std::regex key("`([A-Za-z0-9<>_]+)`");
    for (std::string line; std::getline(section, line);) {
        std::vector<std::string> cells;
        std::istringstream cut(line);
        for (std::string cell; std::getline(cut, cell, '|');) cells.push_back(Trimmed(cell));
        if (cells.size() < 5 || cells[1].empty() || cells[1][0] != '`') continue;
        for (std::sregex_iterator k(cells[1].begin(), cells[1].end(), key), end; k != end; ++k)
            rows.push_back({(*k)[1], cells[2], cells[3]});
    }
    return rows;
}

std::string ExpectedValue(const TKeySpec& spec) {
    const std::string last = std::to_string(spec.Last);
    switch (spec.Kind) {
        case kkFlag:
            return "flag";
        case kkRanged:
        case kkDiscSize:
            return "0.." + last;
        case kkText:
            return "text, up to " + last + " characters";
        case kkPath:
            return "up to " + last + " points";
        case kkPicture:
            return "0 .. pictures \u2212 1";
        case kkBackground:
            return "0 .. backgrounds \u2212 1";
        default:
            return "integer";
    }
}

bool ValueAgrees(const TKeySpec& spec, const std::string& readme) {
    const std::string expected = ExpectedValue(spec);
    if (spec.Kind == kkPath)
        return readme.size() >= expected.size() &&
               readme.compare(readme.size() - expected.size(), expected.size(), expected) == 0;
    if (expected == "integer")
        return readme.rfind(expected, 0) == 0;  // "integers", "integer, frames"
    return readme == expected;
}

// The default a key's field holds after the game's reset, as the README writes it.
template <class TRecord>
std::string DefaultOf(const TLevelKey<TRecord>& key, const TRecord& record) {
    switch (key.Spec.Kind) {
        case kkText:
            return (record.*FieldOf<std::string>(key)).empty() ? "empty" : "?";
        case kkPath:
            return "none";
        case kkPicture:
        case kkBackground:
            return "random";
        case kkReal:
            return std::to_string(int(record.*FieldOf<float>(key)));
        case kkFlag:
        case kkRanged:
        case kkDiscSize:
            return std::to_string(record.*FieldOf<uint8_t>(key));
        default:
            return std::to_string(record.*FieldOf<int32_t>(key));
    }
}

struct TTableKey {
    TKeySpec Spec;
    std::string Default;
};

// Every key of the game's table, named as the README names them.
std::map<std::string, TTableKey> TableKeys() {
    const TLevel level = ParseLevel("");
    std::map<std::string, TTableKey> keys;
    for (const auto& k : LevelHeaderKeys()) keys[k.Spec.Name] = {k.Spec, DefaultOf(k, level)};
    for (const auto& k : LevelTargetKeys())
        keys[std::string("T<n>_") + k.Spec.Name] = {k.Spec, DefaultOf(k, level.Targets[1])};
    for (const auto& k : LevelMagnetKeys())
        keys[std::string("M<n>_") + k.Spec.Name] = {k.Spec, DefaultOf(k, level.Magnets[1])};
    return keys;
}

TEST(ReadmeLevelKeys, NameEveryKeyOfTheGameAndNoOther) {
    std::map<std::string, TTableKey> table = TableKeys();
    for (const TReadmeRow& row : ReadmeKeyRows(ReadReadme()))
        EXPECT_EQ(table.erase(row.Key), 1u) << row.Key << " is not a key the game reads";
    for (const auto& [key, unused] : table) ADD_FAILURE() << key << " is missing from the README";
}

TEST(ReadmeLevelKeys, GiveEachKeysValueFormAndDefault) {
    const std::map<std::string, TTableKey> table = TableKeys();
    for (const TReadmeRow& row : ReadmeKeyRows(ReadReadme())) {
        const auto known = table.find(row.Key);
        if (known == table.end()) continue;
        const TTableKey& k = known->second;
        EXPECT_TRUE(ValueAgrees(k.Spec, row.Value))
            << row.Key << ": the README says '" << row.Value << "', the game reads "
            << ExpectedValue(k.Spec);
        EXPECT_EQ(row.Default.rfind(k.Default, 0), 0u)
            << row.Key << ": the README's default is '" << row.Default << "', the game's "
            << k.Default;
    }
}

// Ranges written in the prose, such as "`TYPE` 0..7", are the table's ranges too.
TEST(ReadmeLevelKeys, RangesInTheTextAreTheTables) {
    std::map<std::string, int32_t> ranged;
    for (const auto& [key, k] : TableKeys())
        if (k.Spec.Kind == kkRanged || k.Spec.Kind == kkDiscSize) ranged[k.Spec.Name] = k.Spec.Last;
    const std::string readme = ReadReadme();
    const std::regex range("`(?:[TM]<n>_)?([A-Z0-9]+)`,? 0\\.\\.([0-9]+)");
    int found = 0;
    for (std::sregex_iterator m(readme.begin(), readme.end(), range), end; m != end; ++m) {
        const auto known = ranged.find((*m)[1]);
        if (known == ranged.end()) continue;
        ++found;
        EXPECT_EQ(std::stoi((*m)[2]), known->second) << (*m)[0];
    }
    EXPECT_GT(found, 0) << "the README names no ranged key with its range";
}

}  // namespace
