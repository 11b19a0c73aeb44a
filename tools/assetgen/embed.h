#pragma once
#include <string>
#include <vector>

#include "pictures.h"

// The C++ source that compiles the picture list, the sound list and the about box pictures
// into the program, with the loaders declared in resources/embedded_media.h.
std::string EmbeddedMediaSource(const std::vector<TArtPicture>& pictures,
                                const std::vector<std::string>& sounds, const TArtPicture& logo,
                                const TArtPicture& portrait);
