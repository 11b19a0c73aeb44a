#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "platform/format.h"
#include "scenario/level_check_messages.h"

// The level checker: reads level files, list files and compiled scenarios the way the game
// does and reports what would change play or be ignored.

enum TCheckSeverity : uint8_t {
    csNote,     // worth knowing; play is as written
    csWarning,  // the game plays something other than the text says, or ignores part of it
    csError,    // the level text stops the game's parse
};

// Where a message points: a file, for a compiled scenario the level number in it, and the
// 1-based line (0 for the level or file as a whole).
struct TCheckMessage {
    std::string File;
    int Level = 0;
    int Line = 0;
    TCheckSeverity Severity = csWarning;
    std::string Text;  // UTF-8, in English
    // What the text says, for the same text in another language: the message and the values
    // of its placeholders (UTF-8); kCheckTextCount for a text of its own words only.
    TCheckText Id = kCheckTextCount;
    std::vector<TFormatArg> Args;
};

// The message in the language of the game's texts (UTF-8), for the level editor; the English
// text for a message of its own words.
std::string ShownCheckText(const TCheckMessage& message);

// "file:line: warning: text", or "file:level N:line M: ..." for a compiled scenario.
std::string FormatCheckMessage(const TCheckMessage& message);

// The sizes of the shipped picture sets; -1 when unknown.
struct TShippedSets {
    int Backgrounds = -1;
    int TargetPictures = -1;
};

// Counts the pictures of the background and target containers in a folder, read through files
// (the disk when none is given); a container that is missing or damaged leaves its count unknown.
TShippedSets CountShippedSets(const std::string& folder, const std::string& backgroundsFile,
                              const std::string& targetsFile, TFiles* files = nullptr);

// One level's text as the checker sees it: its lines as the game cuts them (numbered from 1)
// and the level text the game parses.
struct TLevelSource {
    std::string File;
    int Level = 0;  // level number in a compiled scenario, 0 for a level file
    std::vector<std::string> Lines;
    std::string Text;
};

// Checks one level; appends its messages in line order, whole-level ones last.
void CheckLevel(const TLevelSource& source, const TShippedSets& sets,
                std::vector<TCheckMessage>& messages);

// Checks inputs one after another and gathers the messages. An input that cannot be read is
// reported as an error and marks the run as failed to read. Files are read through files, or
// from the disk when none is given.
class TLevelChecker {
public:
    explicit TLevelChecker(TShippedSets sets, TFiles* files = nullptr)
        : FSets(sets), FFiles(files ? files : &FDisk) {}
    TLevelChecker(const TLevelChecker&) = delete;
    TLevelChecker& operator=(const TLevelChecker&) = delete;

    // A level file, or a compiled scenario when the file has a scenario's header.
    void CheckFile(const std::string& fileName);
    void CheckLevelFile(const std::string& fileName);
    void CheckListFile(const std::string& fileName);
    void CheckScenarioFile(const std::string& fileName);

    const std::vector<TCheckMessage>& Messages() const { return FMessages; }
    // 2 when an input could not be read, 1 when anything changes play, else 0.
    int ExitStatus() const;

private:
    void Add(const std::string& file, int line, TCheckSeverity severity, std::string text);
    // Checks one level and keeps its messages, each note only once per file.
    void AddLevel(const TLevelSource& source);

    TShippedSets FSets;
    TFiles FDisk;
    TFiles* FFiles;
    std::vector<TCheckMessage> FMessages;
    std::set<std::pair<std::string, std::string>> FNotesShown;  // file and text
    bool FUnreadable = false;
};

// True if the bytes start with a scenario file's header: 768 bytes or more, with the 252
// bytes after the level count all zero (no level text has them).
bool HasScenarioHeader(const std::string& bytes);
