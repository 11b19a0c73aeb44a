/*
 * Sets up the host, media, form and random seed, then steps the host until loading ends or 1000
 * steps have passed, and reports whether the menu was reached.
 */
#include "program_start.h"

#include "common/random.h"
#include "resources/embedded_media.h"

bool StartProgram(THeadlessHost& host, TForm1& form, uint32_t seed) {
    host.MouseX = host.MouseY = -100;
    host.KeepFrames = false;
    host.KeepSounds = false;
    host.Attach(&form);
    LoadEmbeddedMedia(form.DXMainGraphics, form.DXWaveList);
    form.FormCreate();
    RandomSeed(seed);
    form.DXDrawInitialize();
    for (int step = 0; step < 1000 && form.Loading(); ++step) host.Step();
    return form.Game && form.Game->State == gsMenu;
}
