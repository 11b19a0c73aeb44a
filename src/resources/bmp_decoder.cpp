// BMP pictures: the Windows headers (40 bytes and the longer V2..V5 forms), the OS/2 headers,
// palettes of 1, 2, 4 and 8 bits, RLE8 and RLE4, 16- and 32-bit pixels with or without bit
// fields, 24 bits, and either row order.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "resources/picture_decoders.h"

namespace {

constexpr int64_t kMaxSide = 16384;
constexpr size_t kFileHeaderBytes = 14;
constexpr size_t kMaskOffset = kFileHeaderBytes + 40;  // bit fields follow the 40-byte header
constexpr uint32_t kCoreHeader = 12;                   // OS/2 1.x: 16-bit sizes, 3-byte palette
constexpr uint32_t kInfoHeader = 40;
constexpr uint32_t kOs2Header = 64;  // OS/2 2.x: its compressions differ, it has no masks
constexpr int kPaletteSize = 256;

enum TCompression : uint32_t {
    bcRgb = 0,
    bcRle8 = 1,
    bcRle4 = 2,
    bcBitFields = 3,
    bcAlphaBitFields = 6,  // bit fields with an alpha mask; alpha is not used
};

bool HasBitFields(uint32_t compression) {
    return compression == bcBitFields || compression == bcAlphaBitFields;
}

// A little-endian field. One cut short by the end of the data keeps the bytes that are there
// as its low bytes, so a header cut short fails on its zero size or depth.
uint32_t Field(const std::string& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        if (at + size_t(i) < b.size()) v |= uint32_t(uint8_t(b[at + size_t(i)])) << (8 * i);
    return v;
}

struct TBmpInfo {
    uint32_t HeaderSize = 0;
    int64_t Width = 0, Height = 0;
    bool TopDown = false;
    int Bits = 0;
    uint32_t Compression = bcRgb;
    uint32_t Colours = 0;
    uint32_t PixelOffset = 0;
    uint32_t Masks[3] = {};  // red, green, blue, when the header gives bit fields
};

bool Fail(std::string* error, const char* reason) {
    if (error) *error = reason;
    return false;
}

bool ReadInfo(const std::string& b, TBmpInfo& info, std::string* error, int64_t maxPixels) {
    if (b.size() < 26 || b[0] != 'B' || b[1] != 'M') return Fail(error, "not a BMP file");
    info.PixelOffset = Field(b, 10, 4);
    info.HeaderSize = Field(b, 14, 4);
    if (info.HeaderSize == kCoreHeader) {
        info.Width = Field(b, 18, 2);
        info.Height = Field(b, 20, 2);
        info.Bits = int(Field(b, 24, 2));
    } else if (info.HeaderSize >= kInfoHeader) {
        info.Width = int32_t(Field(b, 18, 4));
        info.Height = int32_t(Field(b, 22, 4));
        info.Bits = int(Field(b, 28, 2));
        info.Compression = Field(b, 30, 4);
        info.Colours = Field(b, 46, 4);
        if (info.HeaderSize != kOs2Header && HasBitFields(info.Compression))
            for (int i = 0; i < 3; ++i) info.Masks[i] = Field(b, kMaskOffset + 4 * size_t(i), 4);
    } else {
        return Fail(error, "unknown BMP header");
    }
    if (info.Height < 0) {
        info.TopDown = true;
        info.Height = -info.Height;
    }
    if (info.Width <= 0 || info.Height == 0) return Fail(error, "BMP picture without pixels");
    // Checked before anything is allocated: a damaged header must not ask for gigabytes.
    if (info.Width > kMaxSide || info.Height > kMaxSide ||
        info.Width * info.Height > std::min(maxPixels, kMaxPicturePixels))
        return Fail(error, "BMP picture too large");
    return true;
}

// One colour channel of a direct-colour pixel, scaled to 0..255.
struct TChannel {
    int Shift = 0, Bits = 0;
    bool SplitGreen = false;  // see Scale

    uint8_t Scale(uint32_t pixel) const {
        const uint32_t v = (pixel >> Shift) & (Bits >= 32 ? ~0u : (1u << Bits) - 1);
        if (Bits > 8) return uint8_t(v >> (Bits - 8));
        if (Bits == 8) return uint8_t(v);
        // 5-6-5 green is scaled in two parts, its high and its low three bits, which gives
        // the values pictures of this layout have always had (at most one step off the
        // single scaling).
        if (SplitGreen) return uint8_t((v >> 3) * 8 * 255 / 63 + (v & 7) * 255 / 63);
        return uint8_t(v * 255 / ((uint32_t(1) << Bits) - 1));
    }
};

// False for an empty mask, gaps in it, or bits beyond the pixel.
bool MakeChannel(uint32_t mask, int bits, TChannel& c) {
    if (mask == 0 || (bits < 32 && mask >> bits != 0)) return false;
    while (!(mask & 1)) {
        mask >>= 1;
        ++c.Shift;
    }
    while (mask & 1) {
        mask >>= 1;
        ++c.Bits;
    }
    return mask == 0;
}

struct TLayout {
    bool Indexed = false;
    int BytesPerPixel = 0;
    TChannel Red, Green, Blue;

    TColor Colour(uint32_t pixel) const {
        return RGB(Red.Scale(pixel), Green.Scale(pixel), Blue.Scale(pixel));
    }
};

bool CheckForm(const TBmpInfo& info, std::string* error) {
    const int bits = info.Bits;
    if (bits != 1 && bits != 2 && bits != 4 && bits != 8 && bits != 15 && bits != 16 &&
        bits != 24 && bits != 32)
        return Fail(error, "unsupported BMP depth");
    const bool known = info.Compression <= bcBitFields || info.Compression == bcAlphaBitFields;
    // The OS/2 2.x header's compressions 3 and 4 are Huffman and RLE24.
    if (!known || (info.HeaderSize == kOs2Header && info.Compression > bcRle4))
        return Fail(error, "unsupported BMP compression");
    if (info.Compression == bcRle8 && bits != 8) return Fail(error, "RLE8 needs 8 bits");
    if (info.Compression == bcRle4 && bits != 4) return Fail(error, "RLE4 needs 4 bits");
    return true;
}

// Red, green and blue masks of a direct-colour pixel. Bit fields without a red mask mean the
// depth's usual layout (5-6-5 for 16 bits); 24-bit pixels are three bytes, and their bit fields
// only say which end red is at.
bool DirectMasks(const TBmpInfo& info, uint32_t masks[3]) {
    for (int i = 0; i < 3; ++i) masks[i] = info.Masks[i];
    const bool fields = HasBitFields(info.Compression);
    if (info.Bits == 24) {
        if (masks[0] != 0 && masks[0] != 0xFF && masks[0] != 0xFF0000) return false;
        const bool redFirst = masks[0] == 0xFF;
        masks[0] = redFirst ? 0xFF : 0xFF0000;
        masks[1] = 0xFF00;
        masks[2] = redFirst ? 0xFF0000 : 0xFF;
    } else if (masks[0] == 0) {
        const bool is565 = info.Bits == 16 && fields;
        const uint32_t usual[3][3] = {
            {0x7C00, 0x03E0, 0x001F}, {0xF800, 0x07E0, 0x001F}, {0xFF0000, 0xFF00, 0xFF}};
        const uint32_t* pick = info.Bits <= 16 ? usual[is565 ? 1 : 0] : usual[2];
        for (int i = 0; i < 3; ++i) masks[i] = pick[i];
    }
    return true;
}

// Palette pictures have 1, 2, 4 or 8 bits and no red mask; everything else is direct colour.
bool ChooseLayout(const TBmpInfo& info, TLayout& layout, std::string* error) {
    if (!CheckForm(info, error)) return false;
    if (info.Masks[0] == 0 && info.Bits <= 8) {
        layout.Indexed = true;
        layout.BytesPerPixel = 1;
        return true;
    }
    if (info.Bits < 8) return Fail(error, "bit fields on a palette picture");
    uint32_t masks[3];
    const int pixelBits = info.Bits == 15 ? 16 : info.Bits;
    layout.BytesPerPixel = pixelBits / 8;
    if (!DirectMasks(info, masks) || !MakeChannel(masks[0], pixelBits, layout.Red) ||
        !MakeChannel(masks[1], pixelBits, layout.Green) ||
        !MakeChannel(masks[2], pixelBits, layout.Blue))
        return Fail(error, "unusable BMP bit fields");
    layout.Green.SplitGreen =
        pixelBits == 16 && masks[0] == 0xF800 && masks[1] == 0x07E0 && masks[2] == 0x001F;
    return true;
}

// The palette follows the header: as many entries as the header names (all 256 when it says 0
// or more than 256), 3 bytes each after the OS/2 1.x header, 4 after the others (blue, green,
// red, unused). Bytes past the end of the data read as 255.
std::vector<TColor> ReadPalette(const std::string& b, const TBmpInfo& info) {
    const size_t count =
        info.Colours == 0 || info.Colours > kPaletteSize ? kPaletteSize : size_t(info.Colours);
    const size_t entry = info.HeaderSize == kCoreHeader ? 3 : 4;
    const uint64_t start = kFileHeaderBytes + uint64_t(info.HeaderSize);
    auto at = [&](uint64_t k) { return k < b.size() ? uint8_t(b[size_t(k)]) : uint8_t(255); };
    std::vector<TColor> palette(count);
    for (size_t i = 0; i < count; ++i) {
        const uint64_t p = start + i * entry;
        palette[i] = RGB(at(p + 2), at(p + 1), at(p));
    }
    return palette;
}

// Uncompressed rows, each padded to 4 bytes. Every row must be there whole, except that the
// last row of a 1-, 2- or 4-bit picture may lack its padding. Colour indices must lie inside
// the palette.
bool IndexedRow(const uint8_t* p, int64_t w, int bits, const std::vector<TColor>& palette,
                TColor* line) {
    for (int64_t x = 0; x < w; ++x) {
        const int64_t bit = x * bits;
        const uint32_t index = (p[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
        if (index >= palette.size()) return false;
        line[x] = palette[index];
    }
    return true;
}

void DirectRow(const uint8_t* p, int64_t w, const TLayout& layout, TColor* line) {
    const int n = layout.BytesPerPixel;
    if (layout.Red.Bits == 8 && layout.Green.Bits == 8 && layout.Blue.Bits == 8) {
        // Whole-byte channels (24 and 32 bits in their usual layouts): no scaling.
        const int r = layout.Red.Shift / 8, g = layout.Green.Shift / 8, bl = layout.Blue.Shift / 8;
        for (int64_t x = 0; x < w; ++x, p += n) line[x] = RGB(p[r], p[g], p[bl]);
        return;
    }
    for (int64_t x = 0; x < w; ++x, p += n) {
        uint32_t pixel = 0;
        for (int i = n - 1; i >= 0; --i) pixel = pixel << 8 | p[i];
        line[x] = layout.Colour(pixel);
    }
}

bool ReadRows(const std::string& b, const TBmpInfo& info, const TLayout& layout,
              const std::vector<TColor>& palette, TDIB& out, std::string* error) {
    const int64_t w = info.Width, h = info.Height;
    const bool packed = info.Bits < 8;
    const int64_t rowBytes = packed ? (w * info.Bits + 7) / 8 : w * layout.BytesPerPixel;
    const int64_t stride = (rowBytes + 3) / 4 * 4;
    const int64_t need = (h - 1) * stride + (packed ? rowBytes : stride);
    if (info.PixelOffset > b.size() || int64_t(b.size() - info.PixelOffset) < need)
        return Fail(error, "BMP pixel data cut short");
    const auto* first = reinterpret_cast<const uint8_t*>(b.data()) + info.PixelOffset;
    for (int64_t row = 0; row < h; ++row) {
        TColor* line = out.Row(int(info.TopDown ? row : h - 1 - row));
        if (!layout.Indexed)
            DirectRow(first + row * stride, w, layout, line);
        else if (!IndexedRow(first + row * stride, w, info.Bits, palette, line))
            return Fail(error, "BMP colour outside the palette");
    }
    return true;
}

// RLE8 and RLE4 always run from the bottom row up. Pixels a run puts outside the picture are
// dropped, pixels it never reaches keep palette colour 0, and indices past the palette are
// black. The data must end with the end-of-picture mark.
class TRleReader {
public:
    TRleReader(const std::string& b, const TBmpInfo& info, const std::vector<TColor>& palette,
               TDIB& out)
        : FData(b),
          FAt(info.PixelOffset),
          FNibbles(info.Compression == bcRle4),
          FPalette(palette),
          FOut(out),
          FY(info.Height - 1) {}

    bool Read() {
        uint8_t count = 0, value = 0;
        while (Next(count) && Next(value)) {
            if (count > 0) {
                for (int i = 0; i < count; ++i)
                    Put(FNibbles ? (i % 2 ? value & 0x0F : value >> 4) : value);
                continue;
            }
            if (value == 0) {  // end of the row
                FX = 0;
                --FY;
            } else if (value == 1) {  // end of the picture
                return true;
            } else if (value == 2) {  // move right and up
                uint8_t dx = 0, dy = 0;
                if (!Next(dx) || !Next(dy)) return false;
                FX += dx;
                FY -= dy;
            } else if (!Literal(value)) {
                return false;
            }
        }
        return false;
    }

private:
    bool Next(uint8_t& v) {
        if (FAt >= FData.size()) return false;
        v = uint8_t(FData[FAt++]);
        return true;
    }

    // `count` pixels stored as they are, padded to a whole number of 16-bit words.
    bool Literal(int count) {
        const int bytes = FNibbles ? (count + 1) / 2 : count;
        uint8_t v = 0;
        for (int i = 0; i < count; ++i) {
            if (!FNibbles || i % 2 == 0)
                if (!Next(v)) return false;
            Put(FNibbles ? (i % 2 ? v & 0x0F : v >> 4) : v);
        }
        return bytes % 2 == 0 || Next(v);
    }

    void Put(uint8_t index) {
        if (FY >= 0 && FY < FOut.Height() && FX < FOut.Width())
            FOut.Row(int(FY))[FX] = index < FPalette.size() ? FPalette[index] : clBlack;
        ++FX;
    }

    const std::string& FData;
    size_t FAt;
    bool FNibbles;
    const std::vector<TColor>& FPalette;
    TDIB& FOut;
    int64_t FX = 0, FY;
};

}  // namespace

bool DecodeBmp(const std::string& bytes, TDIB& out, std::string* error, int64_t maxPixels) {
    TBmpInfo info;
    TLayout layout;
    if (!ReadInfo(bytes, info, error, maxPixels) || !ChooseLayout(info, layout, error))
        return false;
    const std::vector<TColor> palette =
        layout.Indexed ? ReadPalette(bytes, info) : std::vector<TColor>();
    TDIB picture(int(info.Width), int(info.Height), layout.Indexed ? 8 : info.Bits);
    if (info.Compression == bcRle8 || info.Compression == bcRle4) {
        picture.Fill(palette[0]);
        if (!TRleReader(bytes, info, palette, picture).Read())
            return Fail(error, "BMP RLE data cut short");
    } else if (!ReadRows(bytes, info, layout, palette, picture, error)) {
        return false;
    }
    out = std::move(picture);
    return true;
}
