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

// The options of a recorded game, which come before any mode: "--record FILE", "--replay FILE"
// and "--replay-speed N".
struct TSessionOptions {
    std::string Record;
    std::string Replay;
    int ReplaySpeed = 1;
};
constexpr int kMaxReplaySpeed = 256;
// Reads the leading recorded-game options of args; `used` is the number of arguments they take.
// False when one lacks its value, the speed is not a whole number from 1 to kMaxReplaySpeed, or
// a game is to be recorded and replayed at once.
bool ReadSessionOptions(const std::vector<std::string>& args, TSessionOptions& options,
                        size_t& used);

TCommandLineAction ReadCommandLine(const std::vector<std::string>& args);
// The usage text, ending in a newline.
std::string UsageText();
// "zop " and the version, ending in a newline.
std::string VersionText();
