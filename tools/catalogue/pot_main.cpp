// zop-pot: the translators' template, made from the game's Russian texts and the names of the
// levels of the shipped scenarios.
//   zop-pot -o FILE SCENARIO.lev...       writes the template
//   zop-pot --check FILE SCENARIO.lev...  ends with status 1 when FILE is not that template
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "common/encoding.h"
#include "common/language.h"
#include "common/source_texts.h"
#include "common/text_table.h"
#include "platform/files.h"
#include "po_file.h"
#include "resources/bytes.h"
#include "scenario/level_parse.h"
#include "scenario/scenario_file.h"

namespace {

const char kHeader[] =
    "# The texts of Zop, to be translated from Russian.\n"
    "# Made by scripts/update-po from the game's own texts and the shipped scenarios' level\n"
    "# names; do not edit it. Translations go into LANGUAGE.po beside it.\n"
    "msgid \"\"\n"
    "msgstr \"\"\n"
    "\"Project-Id-Version: Zop\\n\"\n"
    "\"MIME-Version: 1.0\\n\"\n"
    "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
    "\"Content-Transfer-Encoding: 8bit\\n\"\n";

TPoEntry Entry(const char* context, const char* russian, const std::string& note) {
    TPoEntry e;
    e.HasContext = context != nullptr;
    if (context) e.Context = context;
    e.Id = russian;
    e.Comments.push_back(note);
    if (!Placeholders(russian).empty()) e.Flags.push_back("c-format");
    return e;
}

void AddEntry(std::string& out, const TPoEntry& entry) {
    out += '\n';
    out += PoEntryText(entry);
}

// The names of a scenario's levels as the game reads them (UTF-8), each with where it stands.
bool AddLevelNames(const std::string& scenario, std::vector<std::string>& order,
                   std::map<std::string, std::string>& places) {
    TFiles disk;
    std::vector<std::string> levels;
    if (!ReadScenarioLevels(disk, scenario, levels)) return false;
    const std::string file = scenario.substr(scenario.rfind('/') + 1);
    for (size_t k = 1; k <= levels.size(); ++k) {
        const TLevel level = ReadLevelForPlay(levels[k - 1], TPlayRules{});
        if (level.Name.empty()) continue;
        const std::string name = Cp1251ToUtf8(level.Name);
        std::string& place = places[name];
        if (place.empty()) order.push_back(name);
        place += (place.empty() ? "" : "; ") + file + ", level " + std::to_string(k);
    }
    return true;
}

bool MakeTemplate(const std::vector<std::string>& scenarios, std::string& out) {
    out = kHeader;
    for (const TTableText& t : TableTexts())
        if (t.Note)
            AddEntry(out,
                     Entry(nullptr, t.Russian, "text " + std::to_string(t.Number) + ": " + t.Note));
    for (int p = 0; p < kPhraseCount; ++p) {
        const TPhraseText& t = PhraseText(TPhrase(p));
        AddEntry(out, Entry(t.Context, t.Russian, t.Note));
    }
    std::vector<std::string> order;
    std::map<std::string, std::string> places;
    for (const std::string& scenario : scenarios) {
        if (AddLevelNames(scenario, order, places)) continue;
        std::fprintf(stderr, "zop-pot: %s cannot be read\n", scenario.c_str());
        return false;
    }
    for (const std::string& name : order)
        AddEntry(out, Entry(kLevelNameContext, name.c_str(), places[name]));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const bool check = argc >= 3 && std::strcmp(argv[1], "--check") == 0;
    if (argc < 3 || (!check && std::strcmp(argv[1], "-o") != 0)) {
        std::fputs(
            "usage: zop-pot -o FILE SCENARIO.lev...\n"
            "       zop-pot --check FILE SCENARIO.lev...\n",
            stderr);
        return 2;
    }
    SetupTextTable(kSourceLanguage);
    const std::string file = argv[2];
    std::string text;
    if (!MakeTemplate(std::vector<std::string>(argv + 3, argv + argc), text)) return 2;
    if (check) {
        std::string current;  // a file that cannot be read holds no template
        if (ReadFileToString(file, current, text.size()) && current == text) return 0;
        std::fprintf(stderr, "%s is not the template of the game's texts; run scripts/update-po\n",
                     file.c_str());
        return 1;
    }
    if (WriteStringToFile(file, text)) return 0;
    std::fprintf(stderr, "zop-pot: %s cannot be written\n", file.c_str());
    return 2;
}
