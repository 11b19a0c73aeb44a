#pragma once
#include <string>

class TDXImageList;
class TDXWaveList;

// Simple pictures and sounds of exactly the tabled sizes and formats, made in code; they stand
// in where the program is built without its art.
void MakePlaceholderPictures(TDXImageList& list);
void MakePlaceholderSounds(TDXWaveList& list);
// A whole WAV file of mono PCM samples (8-bit unsigned or 16-bit signed little-endian).
std::string MakeWavFile(int bits, int rate, const std::string& samples);
