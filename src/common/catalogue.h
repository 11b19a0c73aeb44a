#pragma once
#include <span>
#include <string_view>

// Translations of the game's texts, one catalogue per language, compiled into the program from
// the po/ folder's gettext catalogues at build time. Texts are UTF-8.
struct TCatalogueEntry {
    const char* Context;  // nullptr for none
    const char* Source;   // the Russian text
    const char* Translation;
};

struct TCatalogue {
    const char* Language;  // "en", or a language and country such as "pt_BR"
    std::span<const TCatalogueEntry> Entries;
};

// Every compiled catalogue (made at build time from po/*.po).
std::span<const TCatalogue> Catalogues();

// The catalogue of a language code, or nullptr.
const TCatalogue* FindCatalogue(std::string_view language);
// The translation of source in context, or nullptr when the catalogue has none.
const char* Translate(const TCatalogue& catalogue, const char* context, std::string_view source);
