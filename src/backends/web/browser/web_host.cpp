#include "backends/web/browser/web_host.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>

#include "app/form1.h"
#include "backends/web/browser/about_page.h"
#include "backends/web/browser/page.h"
#include "backends/web/web_keys.h"
#include "common/encoding.h"
#include "platform/wave_list.h"

namespace {

constexpr size_t kDurationsKept = 1 << 16;

EM_BOOL OnKeyDown(int, const EmscriptenKeyboardEvent* e, void* user) {
    bool consumed = false;
    static_cast<TWebHost*>(user)->KeyDown(e->key, e->code,
                                          {bool(e->ctrlKey), bool(e->altKey), bool(e->metaKey)},
                                          e->repeat, consumed);
    return consumed;
}

}  // namespace

void TWebFiles::Changed(const std::string& name) {
    if (!FQuiet) zop_page_file_changed(name.c_str());
}

bool TWebFiles::Amend(const std::string& name, const TFileChange& change) {
    TKept kept{change, std::nullopt, std::nullopt};
    const TFileChange noted = [&kept](const std::optional<std::string>& stored) {
        kept.Before = stored;
        kept.After = kept.Change(stored);
        return kept.After;
    };
    FQuiet = true;
    const bool ok = TFiles::Amend(name, noted);
    FQuiet = false;
    if (!ok) return false;
    const int id = FNextChange++;
    FKept[id] = std::move(kept);
    zop_page_amend(name.c_str(), id);
    return true;
}

bool TWebFiles::ApplyKept(int id, const std::optional<std::string>& stored) {
    auto it = FKept.find(id);
    if (it == FKept.end()) return false;
    TKept& kept = it->second;
    // No other tab stored the file meanwhile: it gets the bytes memory already holds.
    const std::optional<std::string> changed =
        stored == kept.Before ? kept.After : kept.Change(stored);
    if (!changed) return false;
    FAmended = *changed;
    return true;
}

TWebHost::TWebHost(int fieldW, int fieldH) : FFieldW(fieldW), FFieldH(fieldH) {}

TWebHost::~TWebHost() {
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, nullptr);
}

// The pointer on the field comes from the page (page/pointer.js), mouse and fingers alike.
void TWebHost::Start() {
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, OnKeyDown);
    zop_page_fit_canvas(FFieldW, FFieldH);
}

void TWebHost::KeyDown(const std::string& key, const std::string& code, TWebModifiers mods,
                       bool repeat, bool& consumed) {
    // Keys belong to the page's own dialogs while one is open.
    if (!zop_page_takes_input()) return;
    const TWebKeyPress press = MapWebKey(key, code, mods);
    consumed = WebKeyIsGames(press, EditorOpen && EditorOpen());
    if (press.Fullscreen) {
        if (!repeat) zop_page_toggle_fullscreen();  // holding the key switches once
        return;
    }
    if (Events.KeyDown) Events.KeyDown(press.VirtualKey, repeat);
    if (Events.KeyPress)
        for (char c : press.Characters) Events.KeyPress(uint8_t(c), repeat);
}

void TWebHost::Pointer(TPointerAction action, double cssX, double cssY, double cssW, double cssH) {
    if (cssW <= 0 || cssH <= 0) return;
    const double fx = cssX * FFieldW / cssW, fy = cssY * FFieldH / cssH;
    const bool onField = fx >= 0 && fy >= 0 && fx < FFieldW && fy < FFieldH;
    const int x = std::clamp(int(fx), 0, FFieldW - 1), y = std::clamp(int(fy), 0, FFieldH - 1);
    if (action == paDown) {
        // A press outside the field, or while a dialog of the page is open, is no press.
        FPressed = onField && zop_page_takes_input();
        if (FPressed && Events.MouseDown) Events.MouseDown(x, y);
        return;
    }
    if (!FPressed) return;
    if (action == paUp) FPressed = false;
    if (!zop_page_takes_input()) return;
    const auto& handler = action == paMove ? Events.MouseMove : Events.MouseUp;
    if (handler) handler(x, y);
}

bool TWebHost::RunTick(TForm1& form) {
    const double start = emscripten_get_now();
    if (!form.RunTick()) return false;
    ++FTicks;
    if (FDurations.size() < kDurationsKept)
        FDurations.push_back(float(emscripten_get_now() - start));
    NoteState(form);
    return true;
}

// Also when the editor starts or stops taking typed text: the page offers its text field then.
void TWebHost::NoteState(const TForm1& form) {
    const int state = form.Game ? int(form.Game->State) : -1;
    const bool takesText = form.Game && form.Game->EditorTakesText();
    if (state == FShownState && takesText == FShownTakesText) return;
    FShownState = state;
    FShownTakesText = takesText;
    zop_page_state(state);
}

void TWebHost::Frame(TForm1& form, double nowMs) {
    // The graphics build goes on while the page has no focus, as on the desktop; play pauses
    // then (a hidden tab gets no animation frames at all). An open dialog is a pause, not a debt.
    const bool run = !form.Dialogs.Open() && (form.Loading() || zop_page_active() != 0);
    if (!form.Dialogs.Open() && !form.Loading() && zop_page_lost_focus() != 0) form.FocusLost();
    const int due = FPacer.TicksDue(nowMs, run);
    for (int i = 0; i < due && !FClosing; ++i) {
        const bool loading = form.Loading();
        if (!RunTick(form)) break;
        // Play's first tick waits for a frame in which the page is active.
        if (loading && !form.Loading()) break;
    }
}

void TWebHost::Step(TForm1& form) { RunTick(form); }

bool TWebHost::MousePos(int& x, int& y) { return zop_page_pointer(FFieldW, FFieldH, &x, &y) != 0; }

int TWebHost::Opened(std::function<void()> closed) {
    const int id = FNextDialog++;
    FDialogs[id] = std::move(closed);
    return id;
}

void TWebHost::DialogClosed(int id) {
    auto it = FDialogs.find(id);
    if (it == FDialogs.end()) return;
    std::function<void()> closed = std::move(it->second);
    FDialogs.erase(it);
    if (closed) closed();
}

void TWebHost::ShowMessage(const std::string& cp1251Text, std::function<void()> closed) {
    const int id = Opened(std::move(closed));
    zop_page_message(Cp1251ToUtf8(cp1251Text).c_str(), id);
}

void TWebHost::ShowAboutBox(const TDIB& logo, const TDIB& portrait, std::function<void()> closed) {
    ShowAboutPage(logo, portrait, Opened(std::move(closed)));
}

void TWebHost::OpenUrl(const std::string& url) { zop_page_open_url(url.c_str()); }

std::unique_ptr<TTextRenderer> TWebHost::CreateTextRenderer(int pixelHeight) {
    return CreatePageText(pixelHeight);
}

std::unique_ptr<TAudioBackend> TWebHost::OpenAudio() { return OpenPageAudio(); }

void TWebHost::Present(const TDirectDrawSurface& backBuffer) {
    const int w = backBuffer.Width(), h = backBuffer.Height();
    const TColor* pixels = backBuffer.Pixels().data();
    // A frame the screen already shows costs nothing more; the page takes the 0x00RRGGBB
    // words straight from the module's memory.
    if (!FShown.Changed(pixels, size_t(w) * h)) return;
    zop_page_present(pixels, w, h);
}
