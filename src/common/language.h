#pragma once
#include <functional>
#include <string>

// The language the game speaks, from the environment.
//
// ZOP_LANG, when set, names it; otherwise the locale does, the way gettext reads it: the first
// of LC_ALL, LC_MESSAGES and LANG that is set, and LANGUAGE before it unless that locale is C
// or POSIX. Each may be a colon-separated list of names such as "en_GB.UTF-8"; the first name
// that decides wins: a compiled catalogue's language for its own name, Russian (the source) for
// ru, uk, be, C and POSIX, and English when no name decides.

constexpr const char* kSourceLanguage = "ru";
constexpr const char* kFallbackLanguage = "en";
constexpr const char* kLanguageVariable = "ZOP_LANG";

// Looks an environment variable up; nullptr when it is not set.
using TEnvironment = std::function<const char*(const char* name)>;

// "ru" or the code of a compiled catalogue.
std::string ChooseLanguage(const TEnvironment& environment);
std::string ChooseLanguage();  // from the process's environment
