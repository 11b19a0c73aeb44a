#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/dib.h"

// One picture as the game will see it, with the file bytes it is stored as.
struct TArtPicture {
    std::string Name;
    uint8_t Kind = 1;  // container kind: 0 metafile, 1 BMP, 2 JPEG
    TDIB Picture;      // what it shows (for a metafile: the same drawing rasterised here)
    std::string Data;  // the whole picture file
};

std::vector<TArtPicture> MakeBackgrounds();  // back.ccg, in container order
std::vector<TArtPicture> MakeTargets();      // targets.ccg, picture 0 first
std::vector<TArtPicture> MakeFont();         // font.ccg: one glyph per character
// The window's picture list, in position order, each a BMP (kind 1).
std::vector<TArtPicture> MakePictureList();
TArtPicture MakeAboutLogo();      // 125 x 50 BMP
TArtPicture MakeAboutPortrait();  // 75 x 100 JPEG
// The window's sound list: whole WAV files in position order.
std::vector<std::string> MakeSounds();
