/*
 * Checks which language ChooseLanguage picks for a given set of environment variables. Each case
 * pairs a made-up environment with the language expected from it, and one parameterised test hands
 * that environment over as a lookup function. The real environment is never read or changed here,
 * so the cases depend neither on the machine nor on their order.
 */
#include "common/language.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// A variable left out of the map is unset, which is a different input from one present with an
// empty value; the cases cover both.
struct TLanguageCase {
    std::map<std::string, std::string> Environment;
    const char* Language;
};

// GoogleTest prints a failing case through this operator, for example "LANG=C -> ru". The map
// sorts by name, so the variables may appear in another order than the case lists them.
std::ostream& operator<<(std::ostream& out, const TLanguageCase& c) {
    for (const auto& [name, value] : c.Environment) out << name << "=" << value << " ";
    return out << "-> " << c.Language;
}

class LanguageChoice : public ::testing::TestWithParam<TLanguageCase> {};

TEST_P(LanguageChoice, FollowsTheGameSettingThenTheLocale) {
    const TLanguageCase& c = GetParam();
    // Answers like getenv: null for an unset variable, otherwise a pointer into the case's own
    // string, which outlives the call.
    const std::string chosen = ChooseLanguage([&c](const char* name) -> const char* {
        const auto found = c.Environment.find(name);
        return found == c.Environment.end() ? nullptr : found->second.c_str();
    });
    EXPECT_EQ(chosen, c.Language);
}

// Two languages can come out, "ru" and "en". In "de:ru:en" the unsupported "de" is passed over and
// "ru" wins, while "de:fr" offers nothing usable and ends as "en". An unsupported ZOP_LANG does
// not fall through to the locale: "pl" gives "en" even beside a Russian LANG.
INSTANTIATE_TEST_SUITE_P(
    Environments, LanguageChoice,
    ::testing::Values(
        // No locale, or the C locale: the game as it always was.
        TLanguageCase{{}, "ru"}, TLanguageCase{{{"LANG", "C"}}, "ru"},
        TLanguageCase{{{"LANG", "C.UTF-8"}}, "ru"}, TLanguageCase{{{"LANG", "POSIX"}}, "ru"},
        TLanguageCase{{{"LANG", ""}, {"LC_ALL", ""}}, "ru"},
        // The locale's language.
        TLanguageCase{{{"LANG", "en_US.UTF-8"}}, "en"},
        TLanguageCase{{{"LANG", "ru_RU.UTF-8"}}, "ru"},
        TLanguageCase{{{"LANG", "uk_UA.UTF-8"}}, "ru"},
        TLanguageCase{{{"LANG", "be_BY@latin"}}, "ru"},
        TLanguageCase{{{"LANG", "de_DE.UTF-8"}}, "en"}, TLanguageCase{{{"LANG", "fr"}}, "en"},
        TLanguageCase{{{"LANG", "RU_ru"}}, "ru"},
        // LC_ALL before LC_MESSAGES before LANG.
        TLanguageCase{{{"LC_ALL", "en_GB.UTF-8"}, {"LANG", "ru_RU.UTF-8"}}, "en"},
        TLanguageCase{{{"LC_MESSAGES", "ru_RU.UTF-8"}, {"LANG", "en_US.UTF-8"}}, "ru"},
        TLanguageCase{{{"LC_ALL", "C"}, {"LANG", "en_US.UTF-8"}}, "ru"},
        TLanguageCase{{{"LC_ALL", ""}, {"LC_MESSAGES", "en_US"}, {"LANG", "ru_RU"}}, "en"},
        // LANGUAGE lists languages in order of preference, unless the locale is C.
        TLanguageCase{{{"LANGUAGE", "ru"}, {"LANG", "en_US.UTF-8"}}, "ru"},
        TLanguageCase{{{"LANGUAGE", "en_GB:ru"}, {"LANG", "ru_RU.UTF-8"}}, "en"},
        TLanguageCase{{{"LANGUAGE", "de:ru:en"}, {"LANG", "de_DE.UTF-8"}}, "ru"},
        TLanguageCase{{{"LANGUAGE", "de:fr"}, {"LANG", "de_DE.UTF-8"}}, "en"},
        TLanguageCase{{{"LANGUAGE", "::en"}, {"LANG", "ru_RU.UTF-8"}}, "en"},
        TLanguageCase{{{"LANGUAGE", "en"}}, "ru"},
        TLanguageCase{{{"LANGUAGE", "en"}, {"LC_ALL", "C.UTF-8"}}, "ru"},
        TLanguageCase{{{"LANGUAGE", ""}, {"LANG", "en_US.UTF-8"}}, "en"},
        // The game's own setting comes first.
        TLanguageCase{{{"ZOP_LANG", "en"}}, "en"},
        TLanguageCase{{{"ZOP_LANG", "en"}, {"LC_ALL", "C"}}, "en"},
        TLanguageCase{{{"ZOP_LANG", "ru"}, {"LANGUAGE", "en"}, {"LANG", "en_US.UTF-8"}}, "ru"},
        TLanguageCase{{{"ZOP_LANG", "C"}, {"LANG", "en_US.UTF-8"}}, "ru"},
        TLanguageCase{{{"ZOP_LANG", "pl"}, {"LANG", "ru_RU.UTF-8"}}, "en"},
        TLanguageCase{{{"ZOP_LANG", ""}, {"LANG", "en_US.UTF-8"}}, "en"}));

}  // namespace
