#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A sound as Web Audio takes it: one channel of samples in -1..1 at the file's own rate.
struct TWavSamples {
    int SampleRate = 0;
    std::vector<float> Samples;
};

// Reads an uncompressed PCM WAV file (8 or 16 bits, one or two channels; two are mixed down).
// False for anything else, and for a file whose chunks run past its end.
bool DecodeWav(const std::string& bytes, TWavSamples& out);
