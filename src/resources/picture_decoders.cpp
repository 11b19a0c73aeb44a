/*
 * Passes a picture to the decoder for its kind and holds the result to the caller's pixel limit.
 */
#include "resources/picture_decoders.h"

bool DecodePicture(uint8_t kind, const std::string& bytes, TDIB& out, std::string* error,
                   int64_t maxPixels) {
    switch (kind) {
        case gkMetafile:
            if (!DecodeMetafile(bytes, out, error)) return false;
            // The metafile decoder takes no limit, so the size is checked after drawing, in 64
            // bits to avoid overflow.
            if (int64_t(out.Width()) * out.Height() <= maxPixels) return true;
            if (error) *error = "metafile picture too large";
            return false;
        case gkBitmap:
            return DecodeBmp(bytes, out, error, maxPixels);
        case gkJpeg:
            return DecodeJpeg(bytes, out, error, maxPixels);
        default:
            if (error) *error = "unknown picture kind";
            return false;
    }
}
