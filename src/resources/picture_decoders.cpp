#include "resources/picture_decoders.h"

#include "platform/bmp.h"

bool DecodePicture(uint8_t kind, const std::string& bytes, TDIB& out, std::string* error) {
    switch (kind) {
        case gkMetafile:
            return DecodeMetafile(bytes, out, error);
        case gkBitmap:
            if (DecodeBmp(bytes, out)) return true;
            if (error) *error = "not a readable BMP file";
            return false;
        case gkJpeg:
            return DecodeJpeg(bytes, out, error);
        default:
            if (error) *error = "unknown picture kind";
            return false;
    }
}
