#pragma once
#include <cstdint>

// The page's side of the web backend (page_library.js). Texts are UTF-8.
extern "C" {
void zop_page_present(const uint32_t* xrgb, int width, int height);  // 0x00RRGGBB words
void zop_page_state(int state);  // the game's state changed (-1: no game)
int zop_page_active();           // the tab is visible and focused, and no dialog is open
int zop_page_lost_focus();       // the player left the tab (hidden or unfocused); not a held clock
int zop_page_takes_input();      // no dialog is open and the game has not closed
int zop_page_pointer(int fieldW, int fieldH, int* x, int* y);  // 0 while unknown
void zop_page_fit_canvas(int fieldW, int fieldH);
int zop_page_text_extent(const char* utf8, int pixelHeight, int bold, int* height);
void zop_page_text_alpha(const char* utf8, int pixelHeight, int bold, uint8_t* alpha, int width,
                         int height);
int zop_page_audio_open();
int zop_page_audio_add(const float* samples, int count, int rate);
void zop_page_audio_play(int index);
void zop_page_message(const char* utf8, int id);  // the page answers zop_dialog_closed(id)
// The about box: its pictures in each look of the links, one after another (RGBA, the layout
// says their size and order), and the part of the box under each of its pixels (TAboutPart).
void zop_page_about(const char* layoutJson, const uint8_t* looks, const uint8_t* parts, int id);
void zop_page_open_url(const char* utf8);
void zop_page_toggle_fullscreen();
void zop_page_closed();
void zop_page_file_changed(const char* name);  // the game wrote this file
// The game changed this file in memory; the page makes kept change `id` to the stored file
// (zop_apply_change) and hands the result back.
void zop_page_amend(const char* name, int id);
uint32_t zop_page_seed();  // a fixed random seed asked for by the page's address, or 0
// The replay asked for by the page's address (put in kPageReplayFile): its speed, or 0.
int zop_page_replay();
// The page's address asks for the game to be recorded (kept in memory, read with zop_recording).
int zop_page_record();
}

// Where the page puts the recording it was asked to replay.
constexpr const char* kPageReplayFile = "/tmp/replay.zrec";
