/*
 * Builds one process-wide table of shown texts in cp1251 and answers lookups from it.
 * SetupTextTable picks a catalogue and refills the whole table, taking the Russian source wherever
 * a translation is missing. Until it has run, Text and Phrase give empty strings and level names
 * come back unchanged. Text, Phrase and TextLanguage return references into the table, so a later
 * setup changes what they refer to.
 */
#include "common/text_table.h"

#include <array>
#include <cstdlib>
#include <map>

#include "common/catalogue.h"
#include "common/encoding.h"
#include "common/language.h"

namespace {

struct TTextTable {
    std::string Language = kSourceLanguage;
    std::array<std::string, kTextCount> Slots;
    std::array<std::string, kPhraseCount> Phrases;
    std::map<std::string, std::string> LevelNames;  // cp1251 Russian name -> shown name
};

TTextTable& Table() {
    static TTextTable table;
    return table;
}

// The built-in certificate key (11 bytes); a player may set another through the environment.
constexpr const char* kDefaultCertificateKey = "Zop#Cert-11";

// A variable that is set but empty counts as unset.
std::string CertificateKey() {
    const char* fromEnvironment = std::getenv(kCertificateKeyVariable);
    if (fromEnvironment && *fromEnvironment) return fromEnvironment;
    return kDefaultCertificateKey;
}

// A text in the catalogue's language, the Russian one where the catalogue has none.
std::string Shown(const TCatalogue* catalogue, const char* context, const char* russian) {
    // An empty translation counts as none, so an unfinished catalogue entry shows Russian rather
    // than a blank.
    const char* translated = catalogue ? Translate(*catalogue, context, russian) : nullptr;
    return Utf8ToCp1251(translated && *translated ? translated : russian);
}

// Keys are converted to cp1251 because ShownLevelName looks names up in that encoding. Without a
// catalogue the map stays empty and each name stands for itself.
void FillLevelNames(const TCatalogue* catalogue, std::map<std::string, std::string>& names) {
    names.clear();
    if (!catalogue) return;
    for (const TCatalogueEntry& e : catalogue->Entries)
        if (e.Context && std::string_view(e.Context) == kLevelNameContext && *e.Translation)
            names[Utf8ToCp1251(e.Source)] = Utf8ToCp1251(e.Translation);
}

}  // namespace

void SetupTextTable() { SetupTextTable(ChooseLanguage()); }

void SetupTextTable(std::string_view language) {
    TTextTable& table = Table();
    const TCatalogue* catalogue = FindCatalogue(language);
    table.Language = catalogue ? catalogue->Language : kSourceLanguage;
    // Slots that no table text fills, such as gaps in the numbering, stay empty.
    for (auto& slot : table.Slots) slot.clear();
    for (const TTableText& t : TableTexts())
        table.Slots[t.Number] =
            t.Note ? Shown(catalogue, nullptr, t.Russian) : Utf8ToCp1251(t.Russian);
    // The key is stored as it is, with neither translation nor conversion to cp1251.
    table.Slots[txCertificateKey] = CertificateKey();
    for (int p = 0; p < kPhraseCount; ++p) {
        const TPhraseText& t = PhraseText(TPhrase(p));
        table.Phrases[p] = Shown(catalogue, t.Context, t.Russian);
    }
    FillLevelNames(catalogue, table.LevelNames);
}

const std::string& TextLanguage() { return Table().Language; }

const std::string& Text(int k) {
    // Static, so the reference returned for a number out of range stays valid.
    static const std::string empty;
    if (k < 0 || k >= kTextCount) return empty;
    return Table().Slots[k];
}

const std::string& Phrase(TPhrase phrase) {
    // A value past the last phrase gives phrase 0 instead of reading outside the array.
    return Table().Phrases[phrase < kPhraseCount ? phrase : 0];
}

std::string ShownLevelName(const std::string& name) {
    const auto& names = Table().LevelNames;
    const auto found = names.find(name);
    return found == names.end() ? name : found->second;
}
