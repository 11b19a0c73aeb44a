/*
 * Sorts a failure to open the sound into one of three causes, from SDL's error text and device
 * count, and words the line that reports it.
 */
#include "backends/sdl/audio_problem.h"

#include <algorithm>
#include <cctype>

namespace {

// Only the copied text is lowered, so word must be given in lower case.
bool Mentions(std::string text, const char* word) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text.find(word) != std::string::npos;
}

}  // namespace

// Busy is tested first because it outranks the other signs: (false, 0, "Device or resource busy")
// gives apBusy, though a count of 0 alone would give apNoDevice. A count of -1 decides nothing.
TAudioProblem ClassifyAudioProblem(bool started, int devices, const std::string& error) {
    // ALSA and OSS say EBUSY ("Device or resource busy") when another program holds the card.
    if (Mentions(error, "busy")) return apBusy;
    if (!started || devices == 0 || Mentions(error, "no such file") ||
        Mentions(error, "no available audio device"))
        return apNoDevice;
    return apFailed;
}

std::string AudioProblemLine(TAudioProblem problem, const std::string& error) {
    const std::string said = error.empty() ? std::string() : " (" + error + ")";
    switch (problem) {
        case apNoDevice:
            return "Zop: no sound: there is no sound device" + said + "; the game plays silently.";
        case apBusy:
            return "Zop: no sound: the sound device is busy, another application is using it" +
                   said + "; the game plays silently.";
        case apFailed:
            break;
    }
    return "Zop: no sound: the sound device cannot be opened" + said + "; the game plays silently.";
}
