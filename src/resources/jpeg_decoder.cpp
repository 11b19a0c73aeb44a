#include "resources/picture_decoders.h"

bool DecodeJpeg(const std::string&, TDIB&, std::string* error) {
    if (error) *error = "JPEG decoding is not built yet";
    return false;
}
