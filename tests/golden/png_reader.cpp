/*
 * Decodes a PNG held in memory into a surface in three stages. ReadPng loads the file and has
 * Chunks check the header and join the compressed data, then inflates that into one buffer of
 * rows. Unfilter then restores the rows in place from top to bottom, because a row may be
 * predicted from the one above it. A failure returns false with a reason in error; the surface is
 * first touched after the pixel data has inflated to exactly the expected size.
 */
#include "png_reader.h"

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// The caller must make sure that four bytes exist from at onwards. Going through uint8_t first
// matters where char is signed: a byte of 0x80 or more would otherwise spread its sign into the
// higher bits.
uint32_t BigEndian(const std::string& s, size_t at) {
    return uint32_t(uint8_t(s[at])) << 24 | uint32_t(uint8_t(s[at + 1])) << 16 |
           uint32_t(uint8_t(s[at + 2])) << 8 | uint32_t(uint8_t(s[at + 3]));
}

// Picks the neighbour closest to a + b - c. For a = 10, b = 20, c = 12 the estimate is 18, the
// distances are 8, 2 and 6, and b wins. Ties go to a, then b, and that order must stay, or rows
// decode differently from how they were encoded.
int Paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

// Undoes one row's filter in place; prior is the row above, already unfiltered (zeros for the
// first row).
bool Unfilter(uint8_t type, uint8_t* row, const uint8_t* prior, size_t bytes, int bpp) {
    for (size_t i = 0; i < bytes; ++i) {
        // The byte one pixel to the left is already restored, as the loop runs upwards in place.
        // In the first pixel there is nothing to the left, so a and c count as 0.
        const int a = i >= size_t(bpp) ? row[i - bpp] : 0, b = prior[i];
        const int c = i >= size_t(bpp) ? prior[i - bpp] : 0;
        switch (type) {
            case 0:
                break;
            case 1:
                row[i] = uint8_t(row[i] + a);
                break;
            case 2:
                row[i] = uint8_t(row[i] + b);
                break;
            case 3:
                // The sum is taken as int and does not wrap at 256: 200 and 100 average to 150.
                row[i] = uint8_t(row[i] + (a + b) / 2);
                break;
            case 4:
                row[i] = uint8_t(row[i] + Paeth(a, b, c));
                break;
            default:
                return false;
        }
    }
    return true;
}

bool Chunks(const std::string& file, uint32_t& w, uint32_t& h, int& bpp, std::string& packed,
            std::string& error) {
    if (file.size() < 8 || file.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) {
        error = "not a PNG file";
        return false;
    }
    // A chunk takes 12 bytes besides its data: length, type and checksum, four each. The checksum
    // is stepped over.
    for (size_t at = 8; at + 12 <= file.size();) {
        const uint32_t length = BigEndian(file, at);
        // Subtracting cannot go below zero, since the loop condition leaves at least 12 bytes;
        // adding length to at instead could wrap where size_t has 32 bits.
        if (length > file.size() - at - 12) break;
        const std::string type = file.substr(at + 4, 4), data = file.substr(at + 8, length);
        at += 12 + length;
        if (type == "IHDR" && length == 13) {
            w = BigEndian(data, 0);
            h = BigEndian(data, 4);
            const uint8_t depth = uint8_t(data[8]), colour = uint8_t(data[9]);
            if (depth != 8 || (colour != 2 && colour != 6) || data[12] != 0) {
                error = "not an 8-bit RGB PNG without interlacing";
                return false;
            }
            bpp = colour == 6 ? 4 : 3;
        } else if (type == "IDAT") {
            // The pixel data is one zlib stream that may be split over several chunks, so it is
            // joined before inflating.
            packed += data;
        } else if (type == "IEND") {
            return true;
        }
    }
    error = "PNG file cut short";
    return false;
}

}  // namespace

bool ReadPng(const std::string& path, TDirectDrawSurface& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    uint32_t w = 0, h = 0;
    int bpp = 0;
    std::string packed;
    if (!Chunks(bytes.str(), w, h, bpp, packed, error)) return false;
    // bpp is still 0 when no IHDR chunk came before IEND. The size limit also bounds the buffer
    // below to about 1 GiB.
    if (w == 0 || h == 0 || w > 16384 || h > 16384 || bpp == 0) {
        error = "PNG without a usable size";
        return false;
    }
    const size_t rowBytes = size_t(w) * size_t(bpp);
    // Each row has one byte more than its pixels: the filter type in front.
    std::string raw(size_t(h) * (rowBytes + 1), '\0');
    uLongf rawSize = uLongf(raw.size());
    // Data that inflates to too much fails in uncompress; too little shows in rawSize, which comes
    // back as the real length.
    if (uncompress(reinterpret_cast<Bytef*>(raw.data()), &rawSize,
                   reinterpret_cast<const Bytef*>(packed.data()), uLong(packed.size())) != Z_OK ||
        rawSize != raw.size()) {
        error = "PNG pixel data damaged";
        return false;
    }
    out.SetSize(int(w), int(h));
    std::string zeros(rowBytes, '\0');
    const uint8_t* prior = reinterpret_cast<const uint8_t*>(zeros.data());
    for (uint32_t y = 0; y < h; ++y) {
        uint8_t* row = reinterpret_cast<uint8_t*>(raw.data()) + y * (rowBytes + 1);
        if (!Unfilter(row[0], row + 1, prior, rowBytes, bpp)) {
            error = "unknown PNG row filter";
            return false;
        }
        for (uint32_t x = 0; x < w; ++x) {
            const uint8_t* p = row + 1 + x * size_t(bpp);
            // The fourth byte of an RGBA pixel, its alpha, is dropped.
            out.Row(int(y))[x] = RGB(p[0], p[1], p[2]);
        }
        // Points into raw, so the restored row must stay there unchanged until the next one is
        // done.
        prior = row + 1;
    }
    return true;
}
