/*
 * Sorts the program's arguments into an action before anything else runs. ReadCommandLine first
 * lets ReadSessionOptions take the leading recorded-game options in pairs, then judges only the
 * argument that follows them. Mode keywords are not checked here: whatever does not start with "-"
 * simply means caRun. The functions keep no state and print nothing; the texts are returned as
 * strings for the caller to output.
 */
#include "app/command_line.h"

#include "version.h"

namespace {

bool IsSessionOption(const std::string& a) {
    return a == "--record" || a == "--replay" || a == "--replay-speed";
}

// A whole decimal number from 1 to kMaxReplaySpeed, nothing else.
bool ReadSpeed(const std::string& text, int& speed) {
    // Three digits at most keep std::stoi from overflowing; "256" passes, "0" and "257" fail the
    // range check below, and "007" reads as 7.
    if (text.empty() || text.size() > 3) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    speed = std::stoi(text);
    return speed >= 1 && speed <= kMaxReplaySpeed;
}

}  // namespace

bool ReadSessionOptions(const std::vector<std::string>& args, TSessionOptions& options,
                        size_t& used) {
    options = TSessionOptions();
    // Each option takes two arguments, and the first argument that is not one ends the loop: for
    // --record a.rec edit x.lev, used ends at 2. A repeated option overwrites its earlier value.
    for (used = 0; used < args.size() && IsSessionOption(args[used]); used += 2) {
        const std::string& a = args[used];
        // An empty value is refused because an empty Record or Replay stands for "not given" in
        // the check at the end.
        if (used + 1 >= args.size() || args[used + 1].empty()) return false;
        const std::string& value = args[used + 1];
        if (a == "--record") options.Record = value;
        if (a == "--replay") options.Replay = value;
        if (a == "--replay-speed" && !ReadSpeed(value, options.ReplaySpeed)) return false;
    }
    return options.Record.empty() || options.Replay.empty();
}

TCommandLineAction ReadCommandLine(const std::vector<std::string>& args) {
    TSessionOptions session;
    size_t used = 0;
    if (!ReadSessionOptions(args, session, used)) return caUsageError;
    if (used > 0) {
        // A mode may follow the recorded game's options; nothing else that looks like one.
        const bool option = used < args.size() && !args[used].empty() && args[used][0] == '-';
        // Even --help is a usage error here: it counts only as the very first argument.
        return option ? caUsageError : caRun;
    }
    // After a mode keyword every argument is a file name, whatever it starts with.
    if (args.empty() || args[0].empty() || args[0][0] != '-') return caRun;
    if (args[0] == "--help" || args[0] == "-h") return caHelp;
    if (args[0] == "--version") return caVersion;
    return caUsageError;
}

// The speed limit is spelled out in the text, so it must be changed together with kMaxReplaySpeed.
std::string UsageText() {
    return "usage: zop [compile LIST SCENARIO | win CERTIFICATE | edit LEVEL | edit SCENARIO N]\n"
           "       zop --record FILE | --replay FILE [--replay-speed N]\n"
           "  zop                         starts the game\n"
           "  zop compile LIST SCENARIO   compiles the level files named in LIST (one per\n"
           "                              line) into SCENARIO, then starts the game\n"
           "  zop win CERTIFICATE         shows a victory certificate (N.win) and ends\n"
           "  zop edit LEVEL              opens the level editor on a level file (a new\n"
           "                              one when there is none)\n"
           "  zop edit SCENARIO N         opens the level editor on level N of a scenario\n"
           "  zop --record FILE           plays and records the game into FILE\n"
           "  zop --replay FILE           shows the game recorded in FILE; --replay-speed N\n"
           "                              (1 to 256) runs N ticks a frame\n"
           "  zop --help                  prints this text\n"
           "  zop --version               prints the version\n";
}

std::string VersionText() {
    return "zop " + std::to_string(ZOP_VERSION_MAJOR) + "." + std::to_string(ZOP_VERSION_MINOR) +
           "." + std::to_string(ZOP_VERSION_RELEASE) + "." + std::to_string(ZOP_VERSION_BUILD) +
           "\n";
}
