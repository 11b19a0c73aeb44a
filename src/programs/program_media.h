#pragma once

class TForm1;

// Gives the main window the program's own pictures and sounds and the about box its logo and
// portrait: the art compiled into the program, or stand-ins of the tabled sizes when the
// program was built without it. Part of each program, not of the game's library.
void LoadProgramMedia(TForm1& form);
