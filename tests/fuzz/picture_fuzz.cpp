// Feeds arbitrary bytes straight to the picture decoders: the first byte picks the kind
// (metafile, BMP, JPEG), the rest is the picture file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "resources/picture_decoders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    TDIB picture;
    std::string error;
    DecodePicture(uint8_t(data[0] % 3),
                  std::string(reinterpret_cast<const char*>(data + 1), size - 1), picture, &error);
    return 0;
}
