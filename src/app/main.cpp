// The desktop program: the main window in an SDL window titled "Zop", driven by SDL's loop.
#include <string>
#include <vector>

#include "app/form1.h"
#include "app/program_media.h"
#include "platform/sdl/sdl_host.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    TSdlHost host;
    if (!host.Create("Zop", kFieldWidth, kFieldHeight)) return 1;

    TForm1 form(host, args);
    host.Events.KeyDown = [&form](uint16_t key, bool repeat) { form.FormKeyDown(key, repeat); };
    host.Events.KeyPress = [&form](uint8_t ch, bool repeat) { form.FormKeyPress(ch, repeat); };
    host.Events.MouseDown = [&form](int x, int y) { form.DXDrawMouseDown(x, y); };
    LoadProgramMedia(form);

    form.FormCreate();
    host.Show();
    form.DXDrawInitialize();
    host.Run(form);
    form.FormDestroy();
    return 0;
}
