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
#include "common/encoding.h"
#include "common/play_measures.h"
#include "common/random.h"
#include "common/text_table.h"
#include "graphics/graphics_build.h"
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
    app.Host.EditorOpen = [&form] { return form.Game && form.Game->State == gsEditor; };
    LoadProgramMedia(form);
}

}  // namespace

extern "C" {

// A certificate dropped on the page, as the desktop's `win` mode shows one (the game goes on).
EMSCRIPTEN_KEEPALIVE void zop_show_certificate(TWebApp* app, const char* path,
                                               const char* shownName) {
    app->Form.ShowCertificateFile(path, shownName);
}

// The page read the stored file for kept change `id` (`size` bytes at `bytes`, or size -1 when
// there is none): the changed bytes' length, at zop_amended(), or -1 when nothing is to be stored.
EMSCRIPTEN_KEEPALIVE int zop_apply_change(TWebApp* app, int id, const char* bytes, int size) {
    std::optional<std::string> stored;
    if (size >= 0) stored.emplace(bytes, size_t(size));
    if (!app->Host.WebFiles().ApplyKept(id, stored)) return -1;
    return int(app->Host.WebFiles().Amended().size());
}
EMSCRIPTEN_KEEPALIVE const char* zop_amended(TWebApp* app) {
    return app->Host.WebFiles().Amended().data();
}
// The page has stored kept change `id`, or given it up.
EMSCRIPTEN_KEEPALIVE void zop_forget_change(TWebApp* app, int id) {
    app->Host.WebFiles().Forget(id);
}
// The page put another tab's version of the file `name` into the game's folder, or removed it.
EMSCRIPTEN_KEEPALIVE void zop_file_changed_outside(TWebApp* app, const char* name) {
    if (app->Form.Game) app->Form.Game->FileChangedOutside(name);
}
// How far the start-up has come, from 0 to 1: the graphics build behind the loading screen.
EMSCRIPTEN_KEEPALIVE double zop_loading_done(TWebApp* app) {
    const TGame* game = app->Form.Game.get();
    if (!game || game->State == gsNone) return 0;
    if (game->State != gsLoading) return 1;
    return game->InlineBuild ? game->InlineBuild->Done() : 0;
}

// A file the player gave the page cannot be a scenario: the game's message for a damaged one.
EMSCRIPTEN_KEEPALIVE void zop_file_damaged(TWebApp* app, const char* shownName) {
    app->Form.Dialogs.ShowFileMessage(Text(11), shownName);
}

// The player closed the page's dialog number `id`.
EMSCRIPTEN_KEEPALIVE void zop_dialog_closed(TWebApp* app, int id) { app->Host.DialogClosed(id); }

// The page's touch controls: a key pressed (DOM key and code names, UTF-8; held keys repeat),
// the name being typed (UTF-8, without its padding), and a frame to show again whatever the
// last one held (a new canvas context).
EMSCRIPTEN_KEEPALIVE void zop_key_down(TWebApp* app, const char* key, const char* code,
                                       int repeat) {
    bool consumed = false;
    app->Host.KeyDown(key, code, {}, repeat != 0, consumed);
}
// Whether the page shows its touch controls: the help screen names them instead of keys.
EMSCRIPTEN_KEEPALIVE void zop_set_touch(TWebApp* app, int on) {
    if (app->Form.Game) app->Form.Game->TouchControls = on != 0;
}
// The pointer on the field, mouse or finger: action 0 pressed, 1 moved while pressed, 2 let go,
// at a point of the field's cssW x cssH box.
EMSCRIPTEN_KEEPALIVE void zop_pointer(TWebApp* app, int action, double x, double y, double cssW,
                                      double cssH) {
    if (action < paDown || action > paUp) return;
    app->Host.Pointer(TPointerAction(action), x, y, cssW, cssH);
}
// The editor takes typed text now (the page opens its text field on a touch screen), and holds
// a change not saved (the page asks before it is left).
EMSCRIPTEN_KEEPALIVE int zop_editor_takes_text(TWebApp* app) {
    return app->Form.Game && app->Form.Game->EditorTakesText() ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int zop_editor_unsaved(TWebApp* app) {
    return app->Form.Game && app->Form.Game->State != gsNone && app->Form.Game->EditorUnsaved() ? 1
                                                                                                : 0;
}
EMSCRIPTEN_KEEPALIVE const char* zop_player_name(TWebApp* app) {
    static std::string name;
    name = app->Form.Game ? Cp1251ToUtf8(app->Form.Game->LastResult.Name) : std::string();
    name.erase(name.find_last_not_of(' ') + 1);
    return name.c_str();
}
EMSCRIPTEN_KEEPALIVE void zop_show_frame_again(TWebApp* app) { app->Host.ForgetShownFrame(); }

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
// A result saved as the name entry saves it when Enter is pressed; a won game's certificate too.
EMSCRIPTEN_KEEPALIVE void zop_save_result(TWebApp* app, int points, const char* name, int won) {
    if (!app->Form.Game) return;
    TGame& game = *app->Form.Game;
    game.LastResult = TScoreRec{};
    game.LastResult.Used = 1;
    game.LastResult.Name = std::string(name).substr(0, kNameLength);
    game.LastResult.Name.resize(kNameLength, ' ');
    game.LastResult.Points = points;
    game.LastResult.LevelNumber = 1;
    game.LastResult.Won = won ? 1 : 0;
    game.Points = points;
    game.ResultKey(13, false);
}
// The points of the records table the game shows, best first, into `out` (used entries only).
EMSCRIPTEN_KEEPALIVE int zop_record_points(TWebApp* app, int32_t* out) {
    if (!app->Form.Game) return 0;
    int n = 0;
    for (int i = 1; i <= kRecordCount; ++i)
        if (app->Form.Game->Records[i].Used) out[n++] = app->Form.Game->Records[i].Points;
    return n;
}
// The sight: x, y, its speeds times 100 and whether it flies, into `out`.
EMSCRIPTEN_KEEPALIVE void zop_sight(TWebApp* app, int* out) {
    const TGame* g = app->Form.Game.get();
    if (!g) return;
    out[0] = g->SightX;
    out[1] = g->SightY;
    out[2] = int(g->SightSpeedX * 100);
    out[3] = int(g->SightSpeedY * 100);
    out[4] = g->SightFlying;
}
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
// The recording so far, as its file would hold it (empty when the game is not recorded).
EMSCRIPTEN_KEEPALIVE const char* zop_recording(TWebApp* app) {
    static std::string text;
    const TRecording* recording = app->Form.CurrentRecording();
    text = recording ? FormatRecording(*recording) : std::string();
    return text.c_str();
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
    if (const int speed = zop_page_replay())
        app.Form.ReplayFile(kPageReplayFile, speed);
    else if (zop_page_record())
        app.Form.RecordTo("");
    app.Host.Start();
    EM_ASM({ Module.zopPage.attach($0); }, &app);
    app.Form.DXDrawInitialize();
    // Never returns: the frame callback runs until the page goes; app stays alive with it.
    emscripten_set_main_loop_arg(RunFrame, &app, 0, 1);
    return 0;
}
