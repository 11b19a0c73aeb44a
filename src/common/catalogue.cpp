/*
 * Finds a catalogue by its exact language code and a translation by exact source and context,
 * scanning in order; the first match wins. The pointers returned lead into the compiled tables.
 */
#include "common/catalogue.h"

namespace {

bool SameContext(const char* a, const char* b) {
    // No context matches only no context; an empty string is a context of its own.
    if (!a || !b) return a == b;
    return std::string_view(a) == b;
}

}  // namespace

const TCatalogue* FindCatalogue(std::string_view language) {
    for (const TCatalogue& c : Catalogues())
        if (language == c.Language) return &c;
    return nullptr;
}

const char* Translate(const TCatalogue& catalogue, const char* context, std::string_view source) {
    for (const TCatalogueEntry& e : catalogue.Entries)
        if (source == e.Source && SameContext(context, e.Context)) return e.Translation;
    return nullptr;
}
