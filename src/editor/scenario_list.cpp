/*
 * Finds the level and scenario files of the game's folder, makes names for new files, and writes
 * and reads the list file beside a scenario. WriteListFile and ReadListFile share ListFileName and
 * IsListOrNothing, so a text file that is no list is neither replaced nor taken for one. Names are
 * compared through AsciiLower, which leaves the case of Russian letters significant. TScenarioList
 * touches no files; it keeps FChosen a valid index, or -1 while the list is empty.
 */
#include "editor/scenario_list.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "common/encoding.h"
#include "platform/files.h"
#include "resources/bytes.h"
#include "scenario/level_check_keys.h"
#include "scenario/level_text.h"
#include "scenario/scenario_file.h"
#include "scenario/text_file.h"

namespace {

// In bytes of UTF-8, with the suffix: far below what a folder takes, room for a Russian name.
constexpr size_t kLongestName = 120;

bool EndsWithCaseless(const std::string& text, const std::string& suffix) {
    // The size test comes first, as the subtraction would wrap for a text shorter than the suffix.
    return text.size() >= suffix.size() &&
           AsciiLower(text.substr(text.size() - suffix.size())) == AsciiLower(suffix);
}

// By name without regard to ASCII letter case; names equal that way by their bytes.
void SortByName(std::vector<std::string>& names) {
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::string la = AsciiLower(a), lb = AsciiLower(b);
        // The byte order settles names that differ only in case, so "A.txt" comes before "a.txt"
        // whatever order the folder lists them in.
        return la != lb ? la < lb : a < b;
    });
}

// Takes an unsigned char so that the bytes of UTF-8 letters, 128 and up, are not seen as negative
// and below 32.
bool IsUnsafeCharacter(unsigned char c) {
    return c < 32 || c == 127 || std::string_view("<>:\"|?*").find(char(c)) != std::string::npos;
}

// The order decides the answer: blanks are ruled out first, so front and back have a character to
// look at, and ".." anywhere, as in "a..b", counts as a folder part before the dots at the ends
// are looked at.
TNameCheck CheckPlainName(const std::string& name) {
    if (name.find_first_not_of(' ') == std::string::npos) return ncEmpty;
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
        name.find("..") != std::string::npos)
        return ncFolder;
    if (name.front() == '.' || name.front() == ' ' || name.back() == ' ' || name.back() == '.')
        return ncBadChars;
    for (unsigned char c : name)
        if (IsUnsafeCharacter(c)) return ncBadChars;
    return name.size() > kLongestName ? ncTooLong : ncGood;
}

// A file the list may take the place of: none, an empty one, or a list of level files.
bool IsListOrNothing(TFiles& files, const std::string& name) {
    if (!NameTaken(files, name)) return true;
    std::string bytes;
    // What cannot be read is not known to be a list, so it is left alone.
    if (!files.Read(name, bytes, kTextFileLimit)) return false;
    for (const std::string& line : SplitTextFile(bytes))
        if (!line.empty() && !EndsWithCaseless(line, ".txt")) return false;
    return true;
}

// The list file's name beside a scenario: "my.lev" gives "my.txt".
std::string ListFileName(const std::string& scenarioFile) {
    const std::string lev = ".lev";
    std::string name = scenarioFile;
    if (EndsWithCaseless(name, lev)) name.resize(name.size() - lev.size());
    return name + ".txt";
}

}  // namespace

bool NameTaken(TFiles& files, const std::string& name) {
    for (const std::string& entry : files.List(name))
        if (AsciiLower(entry) == AsciiLower(name)) return true;
    return false;
}

bool IsLevelText(const std::string& bytes) {
    for (const std::string& line : SplitTextFile(bytes)) {
        TIndexCollection index;
        if (IndexLevelLine(line, index) && FindLevelKey(index.KeyAt(0))) return true;
    }
    return false;
}

std::vector<std::string> ListLevelFiles(TFiles& files) {
    std::vector<std::string> levels;
    for (const std::string& name : files.List(".txt")) {
        std::string bytes;
        // A text file that cannot be read is left out without a word.
        if (files.Read(name, bytes, kTextFileLimit) && IsLevelText(bytes)) levels.push_back(name);
    }
    SortByName(levels);
    return levels;
}

std::vector<std::string> ListScenarioFiles(TFiles& files) {
    std::vector<std::string> scenarios;
    for (const std::string& name : files.List(".lev"))
        if (files.Exists(name)) scenarios.push_back(name);
    SortByName(scenarios);
    return scenarios;
}

TNameCheck MakeFileName(const std::string& typed, const std::string& suffix, std::string& name) {
    std::string full = typed;
    if (!EndsWithCaseless(full, suffix)) full += suffix;
    // Checks the name as typed, since an added suffix would hide a blank or dot at its end.
    const TNameCheck check = CheckPlainName(typed);
    if (check != ncGood) return check;
    if (full.size() == suffix.size()) return ncEmpty;
    // Catches "level .txt", where the typed suffix hides the blank. The test above ensures there
    // is a character before the suffix.
    if (full[full.size() - suffix.size() - 1] == ' ') return ncBadChars;
    // Measured again with the suffix: 118 bytes pass as typed but make 122 with ".txt", over the
    // limit of 120.
    if (full.size() > kLongestName) return ncTooLong;
    name = full;
    return ncGood;
}

std::string FreeFileName(TFiles& files, const std::string& stem, const std::string& suffix) {
    for (int n = 1;; ++n) {
        char number[16];
        // Pads to two digits and grows past them: 01, 09, 10, 100.
        std::snprintf(number, sizeof number, "%02d", n);
        const std::string name = stem + number + suffix;
        if (!NameTaken(files, name)) return name;
    }
}

bool WriteListFile(TFiles& files, const std::string& scenarioFile,
                   const std::vector<std::string>& levels, std::string& listName) {
    listName = ListFileName(scenarioFile);
    if (!IsListOrNothing(files, listName)) return false;
    std::string text;
    for (const std::string& level : levels) {
        // A name that would cut its line, or the text, cannot be listed.
        if (level.find_first_of("\r\n\x1a") != std::string::npos) return false;
        text += level + "\r\n";
    }
    return files.Replace(listName, text);
}

bool ReadListFile(TFiles& files, const std::string& scenarioFile, std::vector<std::string>& levels,
                  std::string& listName) {
    levels.clear();
    listName = ListFileName(scenarioFile);
    std::vector<std::string> lines;
    // Exists is asked first because IsListOrNothing also says yes to a name nobody has taken.
    if (!files.Exists(listName) || !IsListOrNothing(files, listName) ||
        !ReadTextLines(files, listName, lines))
        return false;
    for (const std::string& line : lines)
        if (!line.empty() && int32_t(levels.size()) < kMaxScenarioLevels) levels.push_back(line);
    return !levels.empty();
}

void TScenarioList::SetCompiled(std::vector<std::string> levels) {
    if (int32_t(levels.size()) > kMaxScenarioLevels) levels.resize(size_t(kMaxScenarioLevels));
    FLevels = std::move(levels);
    FChosen = FLevels.empty() ? -1 : 0;
    FChanged = false;
}

void TScenarioList::Choose(int n) {
    if (FLevels.empty()) return;
    FChosen = std::clamp(n, 0, int(FLevels.size()) - 1);
}

bool TScenarioList::Add(const std::string& levelFile) {
    if (int32_t(FLevels.size()) >= kMaxScenarioLevels) return false;
    // With an empty list FChosen is -1, so the entry goes in at 0. With A chosen in A, B, adding C
    // gives A, C, B and C is chosen.
    FLevels.insert(FLevels.begin() + (FChosen + 1), levelFile);
    ++FChosen;
    FChanged = true;
    return true;
}

void TScenarioList::Remove() {
    if (FChosen < 0) return;
    FLevels.erase(FLevels.begin() + FChosen);
    // The entry after the removed one becomes the chosen one; removing the last entry chooses the
    // one before it, and removing the only one gives -1.
    FChosen = std::min(FChosen, int(FLevels.size()) - 1);
    FChanged = true;
}

bool TScenarioList::Move(int by) {
    const int to = FChosen + by;
    if (FChosen < 0 || to < 0 || to >= int(FLevels.size())) return false;
    // Swaps the two entries, which is a shift by one place only for by = -1 or 1.
    std::swap(FLevels[size_t(FChosen)], FLevels[size_t(to)]);
    FChosen = to;
    FChanged = true;
    return true;
}
