#pragma once
#include <cstdint>
#include <string>

#include "platform/dib.h"

// The kinds of picture a graphics container can hold.
enum TGraphicKind : uint8_t { gkMetafile = 0, gkBitmap = 1, gkJpeg = 2 };

// Each decoder takes a whole picture file and gives its pixels; false (with a reason in *error
// when given) for data it rejects. None of them reads outside the bytes it is given. A picture
// of more than maxPixels pixels is rejected before its pixels are allocated (a metafile, at
// most 4096 x 4096, once drawn); no picture may exceed kMaxPicturePixels.
constexpr int64_t kMaxPicturePixels = int64_t(64) << 20;
// BMP in every form Windows and OS/2 write: palettes, RLE, bit fields, either row order.
bool DecodeBmp(const std::string& bytes, TDIB& out, std::string* error = nullptr,
               int64_t maxPixels = kMaxPicturePixels);
bool DecodeJpeg(const std::string& bytes, TDIB& out, std::string* error = nullptr,
                int64_t maxPixels = kMaxPicturePixels);
// Enhanced metafiles and placeable Windows metafiles, rendered at their nominal size (96 dpi).
bool DecodeMetafile(const std::string& bytes, TDIB& out, std::string* error = nullptr);
// By kind byte: metafile, BMP or JPEG; any other kind is rejected.
bool DecodePicture(uint8_t kind, const std::string& bytes, TDIB& out, std::string* error = nullptr,
                   int64_t maxPixels = kMaxPicturePixels);
