// zop-po-compile: turns the translators' catalogues into a C++ source compiled into the game.
//   zop-po-compile OUTPUT.cpp LANGUAGE.po...
// The language of each catalogue is its file's name without ".po". Ends with status 1, writing
// nothing, when a catalogue cannot be read or breaks a rule of catalogue_rules.h.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue_rules.h"
#include "po_file.h"

namespace {

bool ReadText(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return bool(in) || in.eof();
}

bool WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    return bool(out);
}

// Compiles one catalogue; reports its problems on standard error.
bool Compile(const std::string& path, TCompiledCatalogue& catalogue) {
    std::string text, error;
    std::vector<TPoEntry> entries;
    if (!ReadText(path, text)) {
        std::fprintf(stderr, "%s: cannot be read\n", path.c_str());
        return false;
    }
    if (!ParsePo(text, entries, error)) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
        return false;
    }
    catalogue.Language = std::filesystem::path(path).stem().string();
    std::vector<std::string> problems;
    catalogue.Translations = CompileCatalogue(entries, catalogue.Language, problems);
    for (const std::string& p : problems) std::fprintf(stderr, "%s: %s\n", path.c_str(), p.c_str());
    return problems.empty();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: zop-po-compile OUTPUT.cpp LANGUAGE.po...\n", stderr);
        return 2;
    }
    std::vector<TCompiledCatalogue> catalogues;
    bool ok = true;
    for (int i = 2; i < argc; ++i) {
        TCompiledCatalogue c;
        ok = Compile(argv[i], c) && ok;
        catalogues.push_back(std::move(c));
    }
    if (!ok) return 1;
    if (!WriteText(argv[1], CatalogueSource(catalogues))) {
        std::fprintf(stderr, "%s: cannot be written\n", argv[1]);
        return 1;
    }
    return 0;
}
