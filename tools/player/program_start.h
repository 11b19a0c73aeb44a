#pragma once
#include <cstdint>

#include "app/form1.h"
#include "backends/headless/headless_host.h"

// Starts the program on the headless host for a long run: the mouse off the field, no frames
// or sounds kept (message boxes are answered at once; they still go to standard error), the
// game's own pictures and sounds, the graphics built with the random generator seeded.
// True when the game has reached its menu.
bool StartProgram(THeadlessHost& host, TForm1& form, uint32_t seed);
