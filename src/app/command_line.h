#pragma once
#include <string>
#include <vector>

// The desktop program's options, read before any window opens. The modes (`compile LIST
// SCENARIO`, `win N.win`) are the main window's; an option is a first argument starting
// with "-".
enum TCommandLineAction {
    caRun,         // start the game (in a mode, if the arguments name one)
    caHelp,        // print the usage on standard output and end with 0
    caVersion,     // print the version on standard output and end with 0
    caUsageError,  // print the usage on standard error and end with 2
};

TCommandLineAction ReadCommandLine(const std::vector<std::string>& args);
// The usage text, ending in a newline.
std::string UsageText();
// "zop " and the version, ending in a newline.
std::string VersionText();
