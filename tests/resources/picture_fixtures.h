#pragma once
// Small pictures built in code: JPEG streams encoded with libjpeg, and enhanced and placeable
// Windows metafiles put together record by record. Tests decode them; the same builders can
// write seed files for fuzzing.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/dib.h"

// --- JPEG ---

// Four flat quadrants (red, green, blue, white) on 8-pixel-aligned edges, which survive JPEG
// compression nearly unchanged away from the edges.
TDIB JpegQuadrants(int width, int height);
// How the encoder stores the colours: as RGB (YCbCr in the file), as grey, or as inverted
// CMYK with an Adobe marker, as Photoshop writes it.
enum TJpegColours { jcRgb, jcGrey, jcCmyk };
std::string EncodeJpeg(const TDIB& picture, bool progressive, TJpegColours colours = jcRgb,
                       int quality = 95);

// --- Metafiles ---

// A metafile colour (0x00BBGGRR).
constexpr uint32_t ColorRef(uint8_t r, uint8_t g, uint8_t b) {
    return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16;
}

// A device-independent bitmap split as metafile records store it: the info block (a
// BITMAPINFOHEADER) and the bits.
struct TDibParts {
    std::string Info;
    std::string Bits;
};
// A 24-bit DIB of the given pixels (top row first), stored bottom-up or top-down.
TDibParts MakeDib24(int width, int height, const std::vector<TColor>& pixels, bool bottomUp = true);

// Enhanced metafile, recorded on a 96 dpi reference device, so that a picture of w x h pixels
// has device units equal to its pixels.
class TEmfBuilder {
public:
    TEmfBuilder(int width, int height);
    // Overrides the frame (0.01 mm) that the header gives.
    TEmfBuilder& Frame(int32_t left, int32_t top, int32_t right, int32_t bottom);

    // A record of 32-bit fields after its type and size.
    TEmfBuilder& Record(uint32_t type, std::initializer_list<int32_t> fields);
    TEmfBuilder& Record(uint32_t type, const std::string& body);

    TEmfBuilder& Brush(uint32_t handle, uint32_t colorRef, uint32_t style = 0, uint32_t hatch = 0);
    TEmfBuilder& Pen(uint32_t handle, uint32_t style, int32_t width, uint32_t colorRef);
    TEmfBuilder& Select(uint32_t handle);
    TEmfBuilder& NullPen();  // selects the stock null pen
    TEmfBuilder& Anisotropic(int32_t windowW, int32_t windowH, int32_t viewW, int32_t viewH);
    TEmfBuilder& Rectangle(int32_t l, int32_t t, int32_t r, int32_t b);
    TEmfBuilder& Ellipse(int32_t l, int32_t t, int32_t r, int32_t b);
    TEmfBuilder& Polygon(const std::vector<std::pair<int, int>>& points, bool shortPoints = false);
    TEmfBuilder& StretchDIBits(int32_t x, int32_t y, int32_t cx, int32_t cy, int32_t sx, int32_t sy,
                               int32_t scx, int32_t scy, const TDibParts& dib);
    // BITBLT (cxSrc < 0) or STRETCHBLT with a bitmap and SRCCOPY.
    TEmfBuilder& Blt(int32_t x, int32_t y, int32_t cx, int32_t cy, int32_t sx, int32_t sy,
                     int32_t scx, int32_t scy, const TDibParts& dib, bool stretch);

    // The whole file: header, the records, and an end record.
    std::string Finish() const;

private:
    int FWidth, FHeight;
    int32_t FFrame[4];
    std::string FRecords;
    uint32_t FCount = 0;
};

// Placeable Windows metafile with its bounding box in units of 1/inch inch.
class TWmfBuilder {
public:
    TWmfBuilder(int16_t left, int16_t top, int16_t right, int16_t bottom, uint16_t inch);

    // A record of 16-bit parameters, in file order.
    TWmfBuilder& Record(uint16_t function, std::initializer_list<int16_t> params);
    TWmfBuilder& Record(uint16_t function, const std::string& params);

    TWmfBuilder& Brush(uint32_t colorRef, uint16_t style = 0);  // creates (no select)
    TWmfBuilder& Pen(uint16_t style, int16_t width, uint32_t colorRef);
    TWmfBuilder& Select(uint16_t index);
    TWmfBuilder& Polygon(const std::vector<std::pair<int, int>>& points);
    TWmfBuilder& Rectangle(int16_t l, int16_t t, int16_t r, int16_t b);

    std::string Finish() const;

private:
    int16_t FBox[4];
    uint16_t FInch;
    std::string FRecords;
    uint32_t FMaxRecordWords = 0;
    uint16_t FObjects = 0;
};

// The pictures the tests use, also good fuzzing seeds.
// 96 x 72: on a 1/10-pixel anisotropic mapping, a red rectangle (10,10)-(40,30) with no
// outline, a blue triangle (50,10) (90,10) (70,50), and a green ellipse (10,40)-(40,70) with
// a one-pixel white outline.
std::string SampleEmf();
// 96 x 72 (bbox 0..1440 x 0..1080 at 1440 per inch): a yellow triangle (50,10) (90,10)
// (70,50) and a magenta rectangle (10,10)-(40,30) with a one-pixel cyan outline.
std::string SampleWmf();
// Many record kinds in one picture, to look at.
std::string ShowcaseEmf();
