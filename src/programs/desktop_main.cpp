// The desktop program: the main window in an SDL window titled "Zop", driven by SDL's loop.
#include <string>
#include <vector>

#include "app/form1.h"
#include "backends/sdl/sdl_host.h"
#include "programs/program_media.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    TSdlHost host;
    if (!host.Create("Zop", kFieldWidth, kFieldHeight)) return 1;

    TForm1 form(host, args);
    form.Connect(host.Events);
    LoadProgramMedia(form);

    form.FormCreate();
    host.Show();
    form.DXDrawInitialize();
    host.Run(form);
    form.FormDestroy();
    return 0;
}
