#pragma once
#include <string>

class TDXImageList;
class TDXWaveList;

// The picture list, the sound list and the about box's pictures that belong to the program
// itself; generated at build time from the game's art sources and compiled in.
void LoadEmbeddedMedia(TDXImageList& pictures, TDXWaveList& sounds);

struct TAboutPictures {
    std::string LogoBmp;       // a whole BMP file, 125 x 50
    std::string PortraitJpeg;  // a whole JPEG file, 75 x 100
};
TAboutPictures EmbeddedAboutPictures();
