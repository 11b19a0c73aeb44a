#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "po_file.h"

// What a language's catalogue gives the game, and the rules its translations must keep.

struct TTranslation {
    bool HasContext = false;
    std::string Context;
    std::string Source;
    std::string Translation;
};

// The translations of a parsed catalogue for language: every entry with a translation that is
// not marked fuzzy. Problems name the line: a header that is not UTF-8 or names another
// language, an entry given twice, a translation whose placeholders (%s, %d, %%) or leading
// and trailing blanks differ from its text's, or that holds a character outside Windows-1251,
// the only characters the game can show.
std::vector<TTranslation> CompileCatalogue(const std::vector<TPoEntry>& entries,
                                           std::string_view language,
                                           std::vector<std::string>& problems);

// A C++ source that defines Catalogues() (common/catalogue.h) with these catalogues.
struct TCompiledCatalogue {
    std::string Language;
    std::vector<TTranslation> Translations;
};
std::string CatalogueSource(const std::vector<TCompiledCatalogue>& catalogues);
