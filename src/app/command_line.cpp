#include "app/command_line.h"

#include "version.h"

TCommandLineAction ReadCommandLine(const std::vector<std::string>& args) {
    // After a mode keyword every argument is a file name, whatever it starts with.
    if (args.empty() || args[0].empty() || args[0][0] != '-') return caRun;
    if (args[0] == "--help" || args[0] == "-h") return caHelp;
    if (args[0] == "--version") return caVersion;
    return caUsageError;
}

std::string UsageText() {
    return "usage: zop [compile LIST SCENARIO | win CERTIFICATE]\n"
           "  zop                         starts the game\n"
           "  zop compile LIST SCENARIO   compiles the level files named in LIST (one per\n"
           "                              line) into SCENARIO, then starts the game\n"
           "  zop win CERTIFICATE         shows a victory certificate (N.win) and ends\n"
           "  zop --help                  prints this text\n"
           "  zop --version               prints the version\n";
}

std::string VersionText() {
    return "zop " + std::to_string(ZOP_VERSION_MAJOR) + "." + std::to_string(ZOP_VERSION_MINOR) +
           "." + std::to_string(ZOP_VERSION_RELEASE) + "." + std::to_string(ZOP_VERSION_BUILD) +
           "\n";
}
