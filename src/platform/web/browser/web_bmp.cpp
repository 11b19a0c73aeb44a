// Stopgap until the game reads BMP by itself: the uncompressed 8-bit palette and 24-bit
// pictures the game's own data holds.
#include "platform/bmp.h"

namespace {

// Little-endian. The uint8_t casts keep a negative char from spreading ones over the higher bits;
// the caller makes sure that at + 3 lies inside the data.
uint32_t U32(const std::string& b, size_t at) {
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 |
           uint32_t(uint8_t(b[at + 2])) << 16 | uint32_t(uint8_t(b[at + 3])) << 24;
}

}  // namespace

bool DecodeBmp(const std::string& b, TDIB& out) {
    // 54 bytes are the 14-byte file header and the 40-byte info header, so the fixed fields read
    // below are present.
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return false;
    const uint32_t offset = U32(b, 10), header = U32(b, 14);
    const int32_t w = int32_t(U32(b, 18)), h = int32_t(U32(b, 22));
    const int bits = uint8_t(b[28]) | uint8_t(b[29]) << 8;
    const uint32_t compression = U32(b, 30);
    if (header < 40 || compression != 0 || w <= 0 || w > 16384 || h == 0 || h > 16384 ||
        h < -16384 || (bits != 8 && bits != 24))
        return false;
    const int rows = h < 0 ? -h : h;
    // Rows are padded to 4 bytes: 5 pixels of 24 bits take 15 bytes, stored as 16.
    const size_t stride = (size_t(w) * bits / 8 + 3) & ~size_t(3);
    // Testing offset first keeps the subtraction from wrapping.
    if (offset > b.size() || stride * rows > b.size() - offset) return false;
    const size_t palette = 14 + header;
    uint32_t colours = bits == 8 ? U32(b, 46) : 0;
    if (bits == 8 && colours == 0) colours = 256;
    // The palette must end by offset, which is already known to lie within the data.
    if (colours > 256 || palette + 4 * size_t(colours) > offset) return false;
    TDIB dib(w, rows, bits);
    for (int y = 0; y < rows; ++y) {
        // A positive height means bottom-up storage: of 3 rows, y = 0 reads stored row 2.
        const size_t row = offset + stride * size_t(h < 0 ? y : rows - 1 - y);
        for (int x = 0; x < w; ++x) {
            size_t p = row + size_t(x) * 3;
            if (bits == 8) {
                const uint8_t index = uint8_t(b[row + x]);
                if (index >= colours) return false;
                p = palette + 4 * size_t(index);
            }
            dib.SetPixel(x, y, RGB(uint8_t(b[p + 2]), uint8_t(b[p + 1]), uint8_t(b[p])));
        }
    }
    // Reached only on success, so a failed decode leaves out untouched.
    out = std::move(dib);
    return true;
}
