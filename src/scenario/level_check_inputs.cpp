/*
 * Reads level files, list files and compiled scenarios and turns each level in them into a
 * TLevelSource for CheckLevel. CheckFile tells a scenario from a level file by its header,
 * CheckListFile hands each existing file it names to CheckLevelFile, and CheckScenarioFile goes
 * through the levels of one file. Their levels all pass through AddLevel, which drops repeated
 * notes, while findings about the files themselves go through Add. Messages and the unreadable
 * mark build up over all calls, and ExitStatus sums them up.
 */
#include <algorithm>

#include "platform/files.h"
#include "resources/bytes.h"
#include "resources/graph_collection.h"
#include "scenario/level_check.h"
#include "scenario/level_check_text.h"
#include "scenario/level_text.h"
#include "scenario/scenario_file.h"
#include "scenario/text_file.h"

namespace {

constexpr size_t kCountBlockSize = 256;
constexpr char kCtrlZ = 26;

// The number of pictures in a container, or -1 when it is missing or damaged.
int CountContainer(TFiles& files, const std::string& fileName) {
    // A load that returns false and one that throws EGraphicError both count as unknown, so a bad
    // container only turns off the upper limit for indexes.
    TGraphCollection container;
    container.FileName = fileName;
    try {
        return container.LoadFromContainer(files) ? container.Count() : -1;
    } catch (const EGraphicError&) {
        return -1;
    }
}

std::string InFolder(const std::string& folder, const std::string& name) {
    if (folder.empty() || folder == ".") return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The line on which a Ctrl-Z stands, given the bytes before it.
int CtrlZLine(const std::string& before) {
    const size_t lines = SplitTextFile(before).size();
    const bool lineEnded =
        before.empty() || before.back() == '\r' ||
        (before.size() >= 2 && before.compare(before.size() - 2, 2, "\r\n") == 0);
    return int(lines) + (lineEnded ? 1 : 0);
}

}  // namespace

TShippedSets CountShippedSets(const std::string& folder, const std::string& backgroundsFile,
                              const std::string& targetsFile, TFiles* files) {
    TFiles disk;
    // disk is a local of the whole function, so the reference stays valid for both counts.
    TFiles& from = files ? *files : disk;
    TShippedSets sets;
    sets.Backgrounds = CountContainer(from, InFolder(folder, backgroundsFile));
    sets.TargetPictures = CountContainer(from, InFolder(folder, targetsFile));
    return sets;
}

bool HasScenarioHeader(const std::string& bytes) {
    // Must come first: the range below reaches up to byte 256 and needs the bytes to be there. It
    // starts at 4 to leave out the level count.
    if (bytes.size() < kScenarioHeaderSize) return false;
    return std::all_of(bytes.begin() + 4, bytes.begin() + kCountBlockSize,
                       [](char c) { return c == 0; });
}

// Id and Args keep their defaults, which marks a text of its own words; ShownCheckText then shows
// the English text.
void TLevelChecker::Add(const std::string& file, int line, TCheckSeverity severity,
                        std::string text) {
    TCheckMessage m;
    m.File = file;
    m.Line = line;
    m.Severity = severity;
    m.Text = std::move(text);
    FMessages.push_back(std::move(m));
}

void TLevelChecker::AddLevel(const TLevelSource& source) {
    std::vector<TCheckMessage> found;
    CheckLevel(source, FSets, found);
    for (TCheckMessage& m : found)
        if (m.Severity != csNote || FNotesShown.insert({m.File, m.Text}).second)
            FMessages.push_back(std::move(m));
}

// An unreadable input outranks everything else. Notes alone leave the status at 0.
int TLevelChecker::ExitStatus() const {
    if (FUnreadable) return 2;
    for (const TCheckMessage& m : FMessages)
        if (m.Severity != csNote) return 1;
    return 0;
}

void TLevelChecker::CheckFile(const std::string& fileName) {
    std::string bytes;
    // Read here only to look at the header; the check it is handed to reads the file again under
    // its own size limit.
    if (!FFiles->Read(fileName, bytes, kScenarioFileLimit)) {
        Add(fileName, 0, csError, "cannot read the file");
        FUnreadable = true;
        return;
    }
    if (HasScenarioHeader(bytes)) {
        CheckScenarioFile(fileName);
        return;
    }
    if (EndsWith(fileName, ".lev"))
        Add(fileName, 0, csWarning,
            "this is no compiled scenario, but the game's menu offers every *.lev file as one");
    CheckLevelFile(fileName);
}

void TLevelChecker::CheckLevelFile(const std::string& fileName) {
    std::string bytes;
    if (!FFiles->Read(fileName, bytes, kTextFileLimit)) {
        Add(fileName, 0, csError, "cannot read the file");
        FUnreadable = true;
        return;
    }
    TLevelSource source;
    source.File = fileName;
    source.Lines = SplitTextFile(bytes);
    source.Text = LevelTextFromLines(source.Lines);
    AddLevel(source);
    const size_t end = bytes.find(kCtrlZ);
    // Reported only when an "=" follows the byte, since other text after it holds no keys to lose.
    if (end != std::string::npos && bytes.find('=', end) != std::string::npos)
        Add(fileName, CtrlZLine(bytes.substr(0, end)), csWarning,
            "byte 26 (Ctrl-Z) ends the file for the game; the keys after it are ignored");
}

void TLevelChecker::CheckListFile(const std::string& fileName) {
    std::vector<std::string> lines;
    if (!ReadTextLines(*FFiles, fileName, lines)) {
        Add(fileName, 0, csError, "cannot read the list file");
        FUnreadable = true;
        return;
    }
    int levels = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& name = lines[i];
        const int line = int(i) + 1;
        if (name.empty()) continue;
        if (!FFiles->Exists(name)) {
            // Tries the name without its trailing blanks, only to explain the miss: for "a.txt "
            // it looks for "a.txt", and the entry is skipped either way. The npos test covers a
            // name made of blanks alone.
            const size_t end = name.find_last_not_of(" \t");
            const bool blank = end != std::string::npos && end + 1 < name.size() &&
                               FFiles->Exists(name.substr(0, end + 1));
            Add(fileName, line, csWarning,
                "no file " + QuotedLevelText(name) + (blank ? " (the name ends in a blank)" : "") +
                    "; skipped by the compiler");
            continue;
        }
        // Counts existing files only. Comparing with == gives the error once, at the first file
        // over the limit, and the files after it are still checked.
        if (++levels == kMaxScenarioLevels + 1)
            Add(fileName, line, csError,
                "level " + std::to_string(levels) +
                    ": the list names more than 128 level files; the compiler refuses it and "
                    "writes nothing");
        CheckLevelFile(name);
    }
    if (levels == 0)
        Add(fileName, 0, csWarning,
            "the list names no existing level file; the scenario will hold no levels");
}

void TLevelChecker::CheckScenarioFile(const std::string& fileName) {
    std::vector<std::string> levels;
    std::string bytes;
    if (!FFiles->Read(fileName, bytes, kScenarioFileLimit) ||
        !ReadScenarioLevels(*FFiles, fileName, levels)) {
        Add(fileName, 0, csError, "cannot read the scenario file");
        FUnreadable = true;
        return;
    }
    // The bytes were read for this count alone; the levels themselves come from
    // ReadScenarioLevels.
    const int32_t count = BytesToInt(bytes.substr(0, 4));
    if (count > kMaxScenarioLevels)
        Add(fileName, 0, csWarning,
            "the header counts " + std::to_string(count) +
                " levels; the game plays at most the first 128");
    if (levels.empty()) {
        Add(fileName, 0, csWarning, "the scenario holds no levels");
        return;
    }
    for (size_t k = 0; k < levels.size(); ++k) {
        TLevelSource source;
        source.File = fileName;
        source.Level = int(k) + 1;
        // Lines and Text come from the same level, so line numbers start again at 1 in each.
        source.Lines = SplitLevelText(levels[k]);
        source.Text = levels[k];
        AddLevel(source);
    }
}
