#pragma once
#include <cstdint>
#include <string_view>

#include "platform/dib.h"
#include "resources/metafile/byte_reader.h"
#include "resources/metafile/geometry.h"
#include "resources/metafile/raster.h"

// Device-independent bitmaps inside metafile records, and their placement in the picture.

constexpr int64_t MaxDibPixels = 16 * 1024 * 1024;

// Length of the info block (header, colour masks, colour table of RGB entries) that starts
// at offset; 0 when there is no readable header there.
size_t DibInfoSize(const TByteReader& r, size_t offset);

// The bitmap's size from its header, without decoding it; false for a damaged header.
bool DibDimensions(std::string_view info, int& width, int& height, bool& bottomUp);

// Decodes info block plus bits. False for damaged data and for bitmaps beyond MaxDibPixels.
// bottomUp tells whether the bits are stored bottom row first.
bool DecodeDib(std::string_view info, std::string_view bits, TDIB& out, bool& bottomUp);

// Combines the ternary raster operation (the ROP3 index in bits 16..23 of rop) over pattern,
// source and destination colours.
TColor ApplyRop3(uint8_t rop3, TColor pattern, TColor source, TColor dest);

// Fills the logical rectangle dest (mapped by logicalToPicture) from the part srcRect of the
// source (pixels, top row first), nearest pixel, combined with the destination by rop. With no
// source the operation sees only the pattern and the destination.
void PlaceBitmap(TRaster& raster, const TAffine& logicalToPicture, const TRectD& dest,
                 const TDIB* source, const TRectD& srcRect, uint32_t rop, const TPaint& pattern);
