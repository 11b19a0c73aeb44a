// Program entry of the browser build: the page's host, the main window and the game, driven by
// the page's animation frames. There is no command line; the page offers the desktop's modes by
// dropping files on it.
#include <emscripten/emscripten.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/form1.h"
#include "backends/web/browser/page.h"
#include "backends/web/browser/web_host.h"
#include "common/play_measures.h"
#include "common/random.h"
#include "platform/scaling.h"
#include "programs/program_media.h"

namespace {

// Everything that lives as long as the page; the page holds it by address.
struct TWebApp {
    TWebHost Host{kFieldWidth, kFieldHeight};
    TForm1 Form{Host, {}};
    bool Ended = false;
};

void RunFrame(void* user) {
    TWebApp& app = *static_cast<TWebApp*>(user);
    if (app.Ended) return;
    app.Host.Frame(app.Form, emscripten_get_now());
    if (app.Host.Closing()) {
        app.Ended = true;
        app.Form.FormDestroy();
        emscripten_cancel_main_loop();
        zop_page_closed();
    }
}

void Wire(TWebApp& app) {
    TForm1& form = app.Form;
    form.Connect(app.Host.Events);
    LoadProgramMedia(form);
}

}  // namespace

extern "C" {

// A certificate dropped on the page, as the desktop's `win` mode shows one (the game goes on).
EMSCRIPTEN_KEEPALIVE void zop_show_certificate(TWebApp* app, const char* path,
                                               const char* shownName) {
    app->Form.ShowCertificateFile(path, shownName);
}

// The player closed the page's dialog number `id`.
EMSCRIPTEN_KEEPALIVE void zop_dialog_closed(TWebApp* app, int id) { app->Host.DialogClosed(id); }

// The field's place in an output of outW x outH device pixels: x, y, w, h into `view`.
EMSCRIPTEN_KEEPALIVE void zop_fit_field(int outW, int outH, int* view) {
    const TViewport v = FitField(outW, outH, kFieldWidth, kFieldHeight);
    view[0] = v.X;
    view[1] = v.Y;
    view[2] = v.W;
    view[3] = v.H;
}

// What the page's tests and benchmark read and do.
EMSCRIPTEN_KEEPALIVE double zop_tick_count(TWebApp* app) { return double(app->Host.TickCount()); }
EMSCRIPTEN_KEEPALIVE int zop_game_state(TWebApp* app) {
    return app->Form.Game ? int(app->Form.Game->State) : -1;
}
// Runs n steps of the window at once, whatever the page's state (tests hold the clock).
EMSCRIPTEN_KEEPALIVE void zop_step(TWebApp* app, int n) {
    for (int i = 0; i < n && !app->Host.Closing(); ++i) app->Host.Step(app->Form);
}
EMSCRIPTEN_KEEPALIVE void zop_seed(uint32_t seed) { RandomSeed(seed); }
// Menu item n's box in field pixels: x, y, width, height into `box`; false when it is hidden.
EMSCRIPTEN_KEEPALIVE int zop_menu_item(TWebApp* app, int n, int* box) {
    if (!app->Form.Game || n < 1 || n > kMenuSlots) return 0;
    const TMenuRec& item = app->Form.Game->MenuItems[n];
    box[0] = item.X;
    box[1] = item.Y;
    box[2] = item.Width;
    box[3] = item.Height;
    return item.Visible ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE const char* zop_scenario_name(TWebApp* app) {
    return app->Form.Game ? app->Form.Game->ScenarioName.c_str() : "";
}
EMSCRIPTEN_KEEPALIVE int zop_tick_durations(TWebApp* app, float* out, int max) {
    const std::vector<float>& d = app->Host.TickDurations();
    const int n = std::min(max, int(d.size()));
    std::copy(d.end() - n, d.end(), out);
    return n;
}
EMSCRIPTEN_KEEPALIVE void zop_clear_tick_durations(TWebApp* app) { app->Host.ClearTickDurations(); }

}  // extern "C"

int main() {
    // The game's folder: its data, and the records and certificates the page keeps.
    if (chdir("/zop") != 0) return 1;
    TWebApp app;
    Wire(app);
    app.Form.FormCreate();
    if (const uint32_t seed = zop_page_seed()) RandomSeed(seed);
    app.Host.Start();
    EM_ASM({ Module.zopPage.attach($0); }, &app);
    app.Form.DXDrawInitialize();
    // Never returns: the frame callback runs until the page goes; app stays alive with it.
    emscripten_set_main_loop_arg(RunFrame, &app, 0, 1);
    return 0;
}
