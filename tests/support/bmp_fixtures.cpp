/*
 * Builds BMP files in memory as byte strings, including ones whose header fields contradict their
 * data. MakeBmpFile assembles the info header, masks, palette and gap first, because the file
 * header in front of them needs their length for its size and pixel offset. PackRows produces the
 * string meant for the form's Pixels.
 */
#include "support/bmp_fixtures.h"

namespace {

// Appends the low bytes of v, lowest first: 2835 (0x0B13) in 4 bytes becomes 13 0B 00 00.
void Put(std::string& s, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) s += char((v >> (8 * i)) & 0xFF);
}

std::string InfoHeader(const TBmpForm& f, size_t colours) {
    std::string h;
    Put(h, f.HeaderSize, 4);
    // The 12-byte header has 16-bit sides and ends after the bit count, so the other fields must
    // not follow.
    if (f.HeaderSize == 12) {
        Put(h, uint32_t(f.Width), 2);
        Put(h, uint32_t(f.Height), 2);
        Put(h, 1, 2);
        Put(h, f.Bits, 2);
        return h;
    }
    Put(h, uint32_t(f.Width), 4);
    Put(h, uint32_t(f.Height), 4);
    Put(h, 1, 2);
    Put(h, f.Bits, 2);
    Put(h, f.Compression, 4);
    Put(h, f.Pixels.size(), 4);
    Put(h, 2835, 4);
    Put(h, 2835, 4);
    Put(h, uint64_t(colours), 4);
    Put(h, 0, 4);
    // Masks sit inside the V2 and later headers; the OS/2 2.x header has none.
    if (f.HeaderSize >= 52 && f.HeaderSize != 64)
        for (size_t i = 0; i < f.Masks.size() && h.size() < f.HeaderSize; ++i)
            Put(h, f.Masks[i], 4);
    if (h.size() < f.HeaderSize) h.resize(f.HeaderSize, '\0');
    return h;
}

}  // namespace

std::string MakeBmpFile(const TBmpForm& f) {
    const size_t colours = f.ColoursUsed < 0 ? f.Palette.size() : size_t(f.ColoursUsed);
    std::string body = InfoHeader(f, colours);
    // Longer headers with room for masks already hold them; writing them again here would shift
    // the palette.
    if (f.HeaderSize == 40 || (f.HeaderSize > 12 && f.HeaderSize < 40))
        for (uint32_t m : f.Masks) Put(body, m, 4);
    for (TColor c : f.Palette) {
        body += char(BlueOf(c));
        body += char(GreenOf(c));
        body += char(RedOf(c));
        if (f.HeaderSize != 12) body += '\0';
    }
    body.append(f.GapBeforePixels, char(0xA5));
    // With a 40-byte header and no masks, palette or gap this is 14 + 40 = 54.
    const uint64_t offset = f.PixelOffset < 0 ? 14 + body.size() : uint64_t(f.PixelOffset);
    std::string file = "BM";
    Put(file, 14 + body.size() + f.Pixels.size(), 4);
    Put(file, 0, 4);
    Put(file, offset, 4);
    return file + body + f.Pixels;
}

std::string PackRows(int32_t width, int32_t height, int bits,
                     const std::function<uint32_t(int x, int y)>& value) {
    const int rows = height < 0 ? -height : height;
    std::string out;
    for (int k = 0; k < rows; ++k) {
        // Height 3 stores y = 2, 1, 0; height -3 stores y = 0, 1, 2.
        const int y = height < 0 ? k : rows - 1 - k;
        std::string row;
        uint32_t acc = 0;
        int filled = 0;
        for (int x = 0; x < width; ++x) {
            const uint32_t v = value(x, y);
            if (bits >= 8) {
                Put(row, v, bits == 15 ? 2 : bits / 8);
                continue;
            }
            acc = acc << bits | (v & ((1u << bits) - 1));
            filled += bits;
            if (filled == 8) {
                row += char(acc);
                acc = 0;
                filled = 0;
            }
        }
        // A last, partly filled byte keeps its pixels in the high bits: a lone 4-bit value 3 is
        // stored as 0x30.
        if (filled > 0) row += char(acc << (8 - filled));
        row.resize((row.size() + 3) / 4 * 4, '\0');
        out += row;
    }
    return out;
}

TColor CardColour(int x, int y) {
    return RGB(uint8_t(37 * x + 11 * y), uint8_t(200 - 23 * y), uint8_t(90 + 57 * x * y));
}
