#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/dib.h"

// The whole-file formats the generator writes: graphics container records, BMP, JPEG and WAV.

void PutLE(std::string& s, uint32_t v, int bytes);

// One picture of a graphics container: kind byte 0 metafile, 1 BMP, 2 JPEG.
struct TContainerPicture {
    uint8_t Kind;
    std::string Name;
    std::string Data;  // the whole picture file
};
std::string ContainerBytes(const std::vector<TContainerPicture>& pictures);

// A 24-bit BMP file, bottom row first.
std::string Bmp24(const TDIB& dib);
// An 8-bit palette BMP file; the picture must hold at most 256 colours (false otherwise).
bool Bmp8(const TDIB& dib, std::string& out);
// A baseline JFIF stream at the given quality.
std::string Jpeg(const TDIB& dib, int quality);
// A mono PCM WAV file whose data chunk says dataBytes; an odd chunk gets its RIFF pad byte.
std::string Wav(int bits, int rate, const std::string& samples);

bool WriteBytes(const std::string& path, const std::string& bytes);
