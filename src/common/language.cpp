/*
 * Picks the game's language from environment variables. One variable is settled on as a list of
 * locale names, the list is split at its colons, and the names are tried in order until one
 * decides. The environment is passed in as a function, so the same choice can be run on made-up
 * variables.
 */
#include "common/language.h"

#include <cstdlib>
#include <string_view>
#include <vector>

#include "common/catalogue.h"
#include "common/encoding.h"

namespace {

// A variable set to nothing counts the same as one that is not set.
std::string Value(const TEnvironment& environment, const char* name) {
    const char* value = environment(name);
    return value ? value : "";
}

bool IsCLocale(std::string_view name) {
    const std::string_view base = name.substr(0, name.find_first_of(".@"));
    return base == "C" || base == "POSIX";
}

// The language a locale name decides, or "" when it names a language without a catalogue.
std::string Decide(std::string_view name) {
    // Drops the encoding and the modifier: "pt_BR.UTF-8" becomes "pt_BR", and its language below
    // "pt".
    const std::string_view withCountry = name.substr(0, name.find_first_of(".@"));
    if (withCountry == "C" || withCountry == "POSIX") return kSourceLanguage;
    const std::string language = AsciiLower(withCountry.substr(0, withCountry.find('_')));
    // The full name goes first, so a country's own catalogue wins over the plain language's. It is
    // compared as written; only the bare language is made lower case.
    if (FindCatalogue(withCountry)) return std::string(withCountry);
    if (FindCatalogue(language)) return language;
    // Readers of these languages read Russian more easily than English.
    if (language == "ru" || language == "uk" || language == "be") return kSourceLanguage;
    return std::string();
}

// The views point into the caller's text, which must outlive them.
std::vector<std::string_view> Names(std::string_view list) {
    std::vector<std::string_view> names;
    for (size_t from = 0; from <= list.size();) {
        // Without a further colon find gives npos, which min turns into the end of the list.
        // "de::en" gives "de" and "en"; the empty name between them is skipped.
        const size_t colon = std::min(list.find(':', from), list.size());
        if (colon > from) names.push_back(list.substr(from, colon - from));
        from = colon + 1;
    }
    return names;
}

}  // namespace

std::string ChooseLanguage(const TEnvironment& environment) {
    std::string list = Value(environment, kLanguageVariable);
    if (list.empty()) {
        std::string locale;
        for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
            if (locale.empty()) locale = Value(environment, variable);
        // No locale at all is the C locale, and the C locale ignores LANGUAGE.
        if (locale.empty() || IsCLocale(locale)) return kSourceLanguage;
        list = Value(environment, "LANGUAGE");
        if (list.empty()) list = locale;
    }
    // A name without a catalogue is passed over, so a later one in the list can still decide.
    for (std::string_view name : Names(list)) {
        std::string decided = Decide(name);
        if (!decided.empty()) return decided;
    }
    return kFallbackLanguage;
}

std::string ChooseLanguage() {
    return ChooseLanguage([](const char* name) { return std::getenv(name); });
}
