// Feeds arbitrary bytes straight to the game's picture decoders: the first byte picks the kind
// (metafile, BMP, JPEG), the rest is the picture file. A decoded picture must be whole and
// within the size limits.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "resources/picture_decoders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    TDIB picture;
    std::string error;
    const bool decoded = DecodePicture(
        uint8_t(data[0] % 3), std::string(reinterpret_cast<const char*>(data + 1), size - 1),
        picture, &error);
    if (decoded && (picture.Width() > 16384 || picture.Height() > 16384 ||
                    picture.Pixels().size() != size_t(picture.Width()) * size_t(picture.Height())))
        std::abort();
    return 0;
}
