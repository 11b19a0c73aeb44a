// The desktop program: the main window in an SDL window titled "Zop", driven by SDL's loop.
#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/form1.h"
#include "backends/sdl/sdl_host.h"
#include "programs/program_media.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    switch (ReadCommandLine(args)) {
        case caHelp:
            std::fputs(UsageText().c_str(), stdout);
            return 0;
        case caVersion:
            std::fputs(VersionText().c_str(), stdout);
            return 0;
        case caUsageError:
            std::fprintf(stderr, "zop: unknown option '%s'\n", args[0].c_str());
            std::fputs(UsageText().c_str(), stderr);
            // Exit status 2 is a bad command line; 1, below, is a window that could not be
            // created.
            return 2;
        case caRun:
            break;
    }
    TSdlHost host;
    if (!host.Create("Zop", kFieldWidth, kFieldHeight)) return 1;

    // Declared after host, so it is destroyed first, while the host it was given still exists.
    TForm1 form(host, args);
    // Events and media are in place before FormCreate and the loop run.
    form.Connect(host.Events);
    LoadProgramMedia(form);

    form.FormCreate();
    if (form.ShowsWindow()) host.Show();
    form.DXDrawInitialize();
    host.Run(form);
    // Called once the loop has returned, with host and form both still alive.
    form.FormDestroy();
    return 0;
}
