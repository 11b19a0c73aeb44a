#include "resources/picture_decoders.h"

bool DecodeMetafile(const std::string&, TDIB&, std::string* error) {
    if (error) *error = "metafile rendering is not built yet";
    return false;
}
