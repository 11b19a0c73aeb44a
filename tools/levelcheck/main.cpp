// zop-levelcheck: reports what in level files, list files and compiled scenarios changes play
// or is ignored by the game.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/text_table.h"
#include "scenario/level_check.h"

namespace {

// Returned here for a bad command line; the usage text gives unreadable input the same status.
constexpr int kUsageError = 2;

const char kUsage[] =
    "usage: zop-levelcheck [--data DIR] [--list FILE] [--scenario FILE] [LEVEL-FILE...]\n"
    "  Checks level files, list files for the compile mode and compiled scenarios (*.lev)\n"
    "  and prints 'file:line: severity: message' for everything the game plays otherwise\n"
    "  than written or ignores.\n"
    "  --data DIR       folder with back.ccg and targets.ccg (default: current directory)\n"
    "  --list FILE      a list file: checks it and every level file it names\n"
    "  --scenario FILE  a compiled scenario (a file with a scenario header is detected)\n"
    "Exit status: 0 nothing changes play, 1 something does, 2 usage error or unreadable input.\n";

enum TInputKind { ikFile, ikList, ikScenario };

struct TInput {
    TInputKind Kind;
    std::string Name;
};

// The folder is used only after all arguments are read, so --data may follow the files it applies
// to; if it is repeated, the last one wins.
struct TOptions {
    std::string DataFolder = ".";
    std::vector<TInput> Inputs;
};

// False on a usage error; help prints the usage and ends with 0.
bool ParseArguments(int argc, char** argv, TOptions& options, bool& help) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that lacks its value matches none of the value branches and ends up in the
        // error for unknown or incomplete options.
        const bool hasValue = i + 1 < argc;
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after help, so a bad option later in the line is still an error.
            help = true;
        } else if (arg == "--data" && hasValue) {
            options.DataFolder = argv[++i];
        } else if (arg == "--list" && hasValue) {
            // The next argument is taken as it stands, even when it begins with a dash.
            options.Inputs.push_back({ikList, argv[++i]});
        } else if (arg == "--scenario" && hasValue) {
            options.Inputs.push_back({ikScenario, argv[++i]});
        } else if (arg == "--") {
            // Takes everything that remains as level files, so a name such as "-a.txt" can be
            // given; this also ends the outer loop.
            for (++i; i < argc; ++i) options.Inputs.push_back({ikFile, argv[i]});
        } else if (!arg.empty() && arg[0] == '-') {
            std::fprintf(stderr, "zop-levelcheck: unknown or incomplete option '%s'\n", argv[i]);
            return false;
        } else {
            options.Inputs.push_back({ikFile, arg});
        }
    }
    // A line with just --data names nothing to check and is a usage error.
    return help || !options.Inputs.empty();
}

}  // namespace

int main(int argc, char** argv) {
    TOptions options;
    bool help = false;
    if (!ParseArguments(argc, argv, options, help)) {
        std::fputs(kUsage, stderr);
        return kUsageError;
    }
    if (help) {
        // Help that was asked for goes to standard output, whereas the usage after an error goes
        // to standard error.
        std::fputs(kUsage, stdout);
        return 0;
    }
    SetupTextTable();  // the container names are game texts 0 and 3
    TLevelChecker checker(
        CountShippedSets(options.DataFolder, Text(txBackgroundsFile), Text(txTargetsFile)));
    // One checker takes all inputs in command-line order, and its messages and exit status are
    // read only after the last of them.
    for (const TInput& input : options.Inputs) {
        if (input.Kind == ikList)
            checker.CheckListFile(input.Name);
        else if (input.Kind == ikScenario)
            checker.CheckScenarioFile(input.Name);
        else
            checker.CheckFile(input.Name);
    }
    for (const TCheckMessage& message : checker.Messages())
        std::printf("%s\n", FormatCheckMessage(message).c_str());
    return checker.ExitStatus();
}
