#include "platform/png_writer.h"

#include <zlib.h>

#include <cstdio>
#include <vector>

namespace {
void PutBE(std::string& s, uint32_t v) {
    for (int i = 3; i >= 0; --i) s += char((v >> (8 * i)) & 0xFF);
}

void PutChunk(std::string& png, const char* type, const std::string& data) {
    PutBE(png, uint32_t(data.size()));
    std::string body = std::string(type, 4) + data;
    png += body;
    PutBE(png, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
}
}  // namespace

bool WritePng(const std::string& path, const TDirectDrawSurface& surface) {
    const int w = surface.Width(), h = surface.Height();
    if (w <= 0 || h <= 0) return false;
    std::string raw;
    raw.reserve(size_t(h) * (1 + 3 * size_t(w)));
    for (int y = 0; y < h; ++y) {
        raw += char(0);  // no filter
        for (int x = 0; x < w; ++x) {
            TColor c = surface.Row(y)[x];
            raw += char(RedOf(c));
            raw += char(GreenOf(c));
            raw += char(BlueOf(c));
        }
    }
    uLongf packedSize = compressBound(uLong(raw.size()));
    std::vector<Bytef> packed(packedSize);
    if (compress2(packed.data(), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
                  uLong(raw.size()), 6) != Z_OK)
        return false;

    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    PutBE(header, uint32_t(w));
    PutBE(header, uint32_t(h));
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8-bit RGB
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", std::string(reinterpret_cast<char*>(packed.data()), packedSize));
    PutChunk(png, "IEND", "");

    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(png.data(), 1, png.size(), f) == png.size();
    return std::fclose(f) == 0 && ok;
}
