#pragma once
#include <string>

// Why the sound device could not be opened, said once on standard error: the game then plays
// silently, and no message box interrupts every start.

enum TAudioProblem {
    apNoDevice,  // no sound device (no driver, no card)
    apBusy,      // a device exists, but another application holds it
    apFailed,    // a device exists and would not open for another reason
};

// From what SDL said: whether its audio part started, how many output devices it lists (-1:
// it cannot tell) and its error text.
TAudioProblem ClassifyAudioProblem(bool started, int devices, const std::string& error);
// The line to write, naming the problem and SDL's own words.
std::string AudioProblemLine(TAudioProblem problem, const std::string& error);
