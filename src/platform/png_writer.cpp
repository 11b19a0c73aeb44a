/*
 * Builds a whole PNG in memory and writes it out in one go. Both public functions check the sizes,
 * flatten the surface into rows with `RawRows`, and pass them to `WritePngFile`, which compresses
 * them and wraps them in chunks. The colour type passed there must agree with the bytes per pixel
 * that `RawRows` produced.
 */
#include "platform/png_writer.h"

#include <zlib.h>

#include <cstdio>
#include <vector>

namespace {
// PNG stores integers high byte first: 640 becomes 00 00 02 80.
void PutBE(std::string& s, uint32_t v) {
    for (int i = 3; i >= 0; --i) s += char((v >> (8 * i)) & 0xFF);
}

void PutChunk(std::string& png, const char* type, const std::string& data) {
    // The length counts the data alone, while the checksum below covers the four type letters and
    // the data.
    PutBE(png, uint32_t(data.size()));
    std::string body = std::string(type, 4) + data;
    png += body;
    PutBE(png, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
}

// Writes the PNG file of a w x h picture whose rows are in `raw`, each led by its filter byte.
bool WritePngFile(const std::string& path, int w, int h, char colourType, const std::string& raw) {
    // `compressBound` gives the worst-case size for the buffer; `compress2` then overwrites
    // `packedSize` with the real length, so the IDAT chunk must use that and not `packed.size()`.
    uLongf packedSize = compressBound(uLong(raw.size()));
    std::vector<Bytef> packed(packedSize);
    if (compress2(packed.data(), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
                  uLong(raw.size()), 6) != Z_OK)
        return false;

    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    PutBE(header, uint32_t(w));
    PutBE(header, uint32_t(h));
    header += char(8);  // bits per channel
    header += colourType;
    header += std::string(3, '\0');  // deflate, no filter, no interlace
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", std::string(reinterpret_cast<char*>(packed.data()), packedSize));
    PutChunk(png, "IEND", "");

    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(png.data(), 1, png.size(), f) == png.size();
    // Buffered bytes may only reach the disk at `fclose`, so its result counts too; it stands
    // first so that the file is closed even after a short write.
    return std::fclose(f) == 0 && ok;
}

// The rows of the surface, RGB, or RGBA when `alpha` is given.
std::string RawRows(const TDirectDrawSurface& surface, const std::vector<uint8_t>* alpha) {
    const int w = surface.Width(), h = surface.Height();
    std::string raw;
    // One filter byte a row plus 3 or 4 bytes a pixel: a 2 x 2 RGB picture takes 2 * (1 + 6) = 14.
    raw.reserve(size_t(h) * (1 + (alpha ? 4 : 3) * size_t(w)));
    for (int y = 0; y < h; ++y) {
        raw += char(0);  // no filter
        for (int x = 0; x < w; ++x) {
            TColor c = surface.Row(y)[x];
            raw += char(RedOf(c));
            raw += char(GreenOf(c));
            raw += char(BlueOf(c));
            if (alpha) raw += char((*alpha)[size_t(y) * w + x]);
        }
    }
    return raw;
}
}  // namespace

bool WritePng(const std::string& path, const TDirectDrawSurface& surface) {
    const int w = surface.Width(), h = surface.Height();
    if (w <= 0 || h <= 0) return false;
    return WritePngFile(path, w, h, 2, RawRows(surface, nullptr));  // 2: RGB
}

bool WritePng(const std::string& path, const TDirectDrawSurface& surface,
              const std::vector<uint8_t>& alpha) {
    const int w = surface.Width(), h = surface.Height();
    // The size match keeps the unchecked `alpha` index in `RawRows` within range.
    if (w <= 0 || h <= 0 || alpha.size() != size_t(w) * size_t(h)) return false;
    return WritePngFile(path, w, h, 6, RawRows(surface, &alpha));  // 6: RGBA
}
