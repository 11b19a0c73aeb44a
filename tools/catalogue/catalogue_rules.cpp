#include "catalogue_rules.h"

#include <iconv.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <set>
#include <utility>

namespace {

std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return text;
}

// The value of a header field ("Language: en\n"), or "" when it is missing.
std::string HeaderField(const std::string& header, const std::string& name) {
    size_t at = 0;
    while (at < header.size()) {
        const size_t end = std::min(header.find('\n', at), header.size());
        const std::string line = header.substr(at, end - at);
        if (Lower(line.substr(0, name.size() + 1)) == Lower(name) + ":") {
            const size_t from = line.find_first_not_of(' ', name.size() + 1);
            return from == std::string::npos ? std::string() : line.substr(from);
        }
        at = end + 1;
    }
    return std::string();
}

// True when utf8 is well-formed UTF-8 whose every character Windows-1251 holds.
bool FitsWindows1251(const std::string& utf8) {
    iconv_t cd = iconv_open("CP1251", "UTF-8");
    if (cd == iconv_t(-1)) return false;
    char* in = const_cast<char*>(utf8.data());
    size_t left = utf8.size();
    bool fits = true;
    while (left > 0 && fits) {
        char buffer[256];
        char* out = buffer;
        size_t room = sizeof buffer;
        fits = iconv(cd, &in, &left, &out, &room) != size_t(-1) || errno == E2BIG;
    }
    iconv_close(cd);
    return fits;
}

bool EdgesMatch(const std::string& a, const std::string& b) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    const bool frontA = !a.empty() && blank(a.front()), frontB = !b.empty() && blank(b.front());
    const bool backA = !a.empty() && blank(a.back()), backB = !b.empty() && blank(b.back());
    return frontA == frontB && backA == backB;
}

void CheckHeader(const TPoEntry* header, std::string_view language,
                 std::vector<std::string>& problems) {
    if (!header) {
        problems.push_back("the catalogue has no header (msgid \"\")");
        return;
    }
    const std::string type = Lower(HeaderField(header->Translation, "Content-Type"));
    if (type.find("charset=utf-8") == std::string::npos)
        problems.push_back("line " + std::to_string(header->Line) +
                           ": the header must say charset=UTF-8");
    const std::string named = HeaderField(header->Translation, "Language");
    if (!named.empty() && named != language)
        problems.push_back("line " + std::to_string(header->Line) + ": the header names " + named +
                           ", the file " + std::string(language));
}

// The problem of one translated entry, or "".
std::string EntryProblem(const TPoEntry& e) {
    const std::string where = "line " + std::to_string(e.Line) + ": ";
    if (Placeholders(e.Id) != Placeholders(e.Translation))
        return where + "the translation's placeholders '" + Placeholders(e.Translation) +
               "' differ from the text's '" + Placeholders(e.Id) + "'";
    if (!EdgesMatch(e.Id, e.Translation))
        return where + "the translation must begin and end with blanks where the text does";
    if (!FitsWindows1251(e.Translation))
        return where + "the translation holds a character that Windows-1251 has not";
    return std::string();
}

// A C++ string literal of UTF-8 bytes: a PO string's escapes are C++'s too.
std::string CppQuoted(const std::string& bytes) { return PoQuoted(bytes); }

// An identifier made of a language code ("pt_BR" -> "pt_BR", anything else -> '_').
std::string Identifier(const std::string& language) {
    std::string id;
    for (char c : language) id += (std::isalnum(uint8_t(c)) ? c : '_');
    return id;
}

}  // namespace

std::vector<TTranslation> CompileCatalogue(const std::vector<TPoEntry>& entries,
                                           std::string_view language,
                                           std::vector<std::string>& problems) {
    const TPoEntry* header = nullptr;
    std::set<std::pair<std::string, std::string>> seen;
    std::vector<TTranslation> out;
    for (const TPoEntry& e : entries) {
        if (e.Id.empty() && !e.HasContext) {
            header = &e;
            continue;
        }
        const std::string context = e.HasContext ? "\x01" + e.Context : std::string();
        if (!seen.insert({context, e.Id}).second) {
            problems.push_back("line " + std::to_string(e.Line) + ": the entry is given twice");
            continue;
        }
        if (e.Translation.empty() || e.HasFlag("fuzzy")) continue;
        const std::string problem = EntryProblem(e);
        if (!problem.empty()) {
            problems.push_back(problem);
            continue;
        }
        out.push_back({e.HasContext, e.Context, e.Id, e.Translation});
    }
    CheckHeader(header, language, problems);
    return out;
}

std::string CatalogueSource(const std::vector<TCompiledCatalogue>& catalogues) {
    std::string out =
        "// Made at build time from the po/ folder's catalogues; do not edit.\n"
        "#include \"common/catalogue.h\"\n\nnamespace {\n";
    for (const TCompiledCatalogue& c : catalogues) {
        const std::string name = "kEntries_" + Identifier(c.Language);
        if (c.Translations.empty()) {
            out += "\nconstexpr std::span<const TCatalogueEntry> " + name + ";\n";
            continue;
        }
        out += "\nconstexpr TCatalogueEntry " + name + "[] = {\n";
        for (const TTranslation& t : c.Translations)
            out += "    {" + (t.HasContext ? CppQuoted(t.Context) : std::string("nullptr")) + ", " +
                   CppQuoted(t.Source) + ", " + CppQuoted(t.Translation) + "},\n";
        out += "};\n";
    }
    if (catalogues.empty())
        return out +
               "\n}  // namespace\n\nstd::span<const TCatalogue> Catalogues() { return {}; }\n";
    out += "\nconst TCatalogue kCatalogues[] = {\n";
    for (const TCompiledCatalogue& c : catalogues)
        out += "    {" + CppQuoted(c.Language) + ", kEntries_" + Identifier(c.Language) + "},\n";
    out += "};\n\n}  // namespace\n\n";
    out += "std::span<const TCatalogue> Catalogues() { return kCatalogues; }\n";
    return out;
}
