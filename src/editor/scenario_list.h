#pragma once
#include <cstdint>
#include <string>
#include <vector>

class TFiles;

// What the editor's files page knows of the game's folder, and the scenario an author puts
// together there: which files are level files, which names a new file may take, and the ordered
// list of level files a scenario is compiled from. Names on the disk are UTF-8.

// Whether a text file reads as a level: one of its lines holds "=" with a known level key in
// front of it, as the game looks keys up. A list file of the compile mode (file names, no "=")
// is no level, and neither is an empty file.
bool IsLevelText(const std::string& bytes);
// The level files of the folder: every "*.txt" file that reads as a level, sorted by name.
std::vector<std::string> ListLevelFiles(TFiles& files);
// The scenario files ("*.lev") of the folder, sorted by name.
std::vector<std::string> ListScenarioFiles(TFiles& files);

enum TNameCheck : uint8_t {
    ncGood,
    ncEmpty,     // nothing but blanks, or nothing before the suffix
    ncFolder,    // a folder part: "/", "\" or ".."
    ncBadChars,  // a control character, one of < > : " | ? *, a leading dot or an outer blank
    ncTooLong,
};

// Makes a typed name (UTF-8) a plain file name of the game's folder ending in suffix (".txt",
// ".lev"): the suffix is added when the name does not end in it (in any letter case). name is
// set only when the check is ncGood.
TNameCheck MakeFileName(const std::string& typed, const std::string& suffix, std::string& name);
// Whether an entry of the folder, a file or a folder, has that name in any letter case.
bool NameTaken(TFiles& files, const std::string& name);
// The first name stem + two or more digits + suffix ("level01.txt") that no entry takes.
std::string FreeFileName(TFiles& files, const std::string& stem, const std::string& suffix);

// Writes the compile mode's list file beside a scenario ("my.lev" gives "my.txt"): the level
// files one a line, CR LF ended. A file of that name is replaced only when it is a list of
// level files itself (every line that is not empty ends in ".txt") or empty; false, with the
// folder as it was, otherwise, for a name holding CR, LF or Ctrl-Z, or when it cannot be
// written. listName is set in any case.
bool WriteListFile(TFiles& files, const std::string& scenarioFile,
                   const std::vector<std::string>& levels, std::string& listName);

// Reads the list file beside a scenario (as WriteListFile names it): its lines that are not
// empty, at most kMaxScenarioLevels of them. False, with levels empty, when there is no such
// file, it cannot be read, or it is no list of level files (a line that does not end in ".txt").
bool ReadListFile(TFiles& files, const std::string& scenarioFile, std::vector<std::string>& levels,
                  std::string& listName);

// The list of level files a scenario is made of, in play order, with the entry chosen and
// whether it changed since it was last compiled. A file may stand in it more than once.
class TScenarioList {
public:
    const std::vector<std::string>& Levels() const { return FLevels; }
    // The list as a scenario was compiled from (the first kMaxScenarioLevels), the first chosen.
    void SetCompiled(std::vector<std::string> levels);
    int Chosen() const { return FChosen; }  // -1 when the list is empty
    void Choose(int n);
    // False, with nothing changed, when the list holds kMaxScenarioLevels already; the new
    // entry comes after the chosen one and is chosen.
    bool Add(const std::string& levelFile);
    void Remove();
    // The chosen entry one place up (by = -1) or down (by = 1); false at the list's end.
    bool Move(int by);
    // The list holds something that was not compiled as it stands.
    bool Unsaved() const { return FChanged && !FLevels.empty(); }
    void MarkCompiled() { FChanged = false; }

private:
    std::vector<std::string> FLevels;
    int FChosen = -1;
    bool FChanged = false;
};
