#include "resources/picture_decoders.h"

bool DecodePicture(uint8_t kind, const std::string& bytes, TDIB& out, std::string* error) {
    switch (kind) {
        case gkMetafile:
            return DecodeMetafile(bytes, out, error);
        case gkBitmap:
            return DecodeBmp(bytes, out, error);
        case gkJpeg:
            return DecodeJpeg(bytes, out, error);
        default:
            if (error) *error = "unknown picture kind";
            return false;
    }
}
