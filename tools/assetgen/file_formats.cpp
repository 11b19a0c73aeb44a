/*
 * Turns pictures and sound into complete file images held in byte strings, with PutLE as the
 * shared writer of little-endian fields. Both BMP writers take their header from BmpHeaders and
 * then append palette and padded rows themselves, so the sizes they pass in must match the bytes
 * they add. JPEG goes through libjpeg and WAV through MakeWavFile. ContainerBytes packs finished
 * picture files into records, and WriteBytes is the one function here that touches the disk.
 */
#include "file_formats.h"

#include <jpeglib.h>

#include <cstdio>
#include <map>

#include "app/placeholder_media.h"

// Lowest byte first: 3780 (0xEC4) in 4 bytes becomes C4 0E 00 00. At most 4 bytes, since shifting
// a 32-bit value by 32 is undefined.
void PutLE(std::string& s, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) s += char((v >> (8 * i)) & 0xFF);
}

std::string ContainerBytes(const std::vector<TContainerPicture>& pictures) {
    std::string out;
    for (const TContainerPicture& p : pictures) {
        // This length covers the kind byte as well as the name, so a name of 3 characters gives 4.
        PutLE(out, uint32_t(1 + p.Name.size()), 4);
        out += char(p.Kind);
        out += p.Name;
        PutLE(out, uint32_t(p.Data.size()), 4);
        out += p.Data;
    }
    return out;
}

namespace {

std::string BmpHeaders(int width, int height, int bitCount, uint32_t paletteBytes,
                       uint32_t imageBytes) {
    const uint32_t offset = 14 + 40 + paletteBytes;
    std::string s = "BM";
    PutLE(s, offset + imageBytes, 4);
    PutLE(s, 0, 4);
    PutLE(s, offset, 4);
    PutLE(s, 40, 4);
    PutLE(s, uint32_t(width), 4);
    PutLE(s, uint32_t(height), 4);
    PutLE(s, 1, 2);
    PutLE(s, uint32_t(bitCount), 2);
    PutLE(s, 0, 4);  // BI_RGB
    PutLE(s, imageBytes, 4);
    PutLE(s, 3780, 4);  // 96 dpi
    PutLE(s, 3780, 4);
    // The palette may be shorter than 256 entries, and a zero here would mean the full 256.
    PutLE(s, bitCount == 8 ? paletteBytes / 4 : 0, 4);
    PutLE(s, 0, 4);
    return s;
}

}  // namespace

std::string Bmp24(const TDIB& dib) {
    const int w = dib.Width(), h = dib.Height();
    // Rows are padded to a multiple of 4 bytes: 5 pixels take 15 bytes and are stored as 16.
    const int stride = (w * 3 + 3) & ~3;
    std::string s = BmpHeaders(w, h, 24, 0, uint32_t(stride * h));
    for (int y = h - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < w; ++x) {
            const TColor c = dib.Pixel(x, y);
            row += char(BlueOf(c));
            row += char(GreenOf(c));
            row += char(RedOf(c));
        }
        row.resize(size_t(stride), '\0');
        s += row;
    }
    return s;
}

bool Bmp8(const TDIB& dib, std::string& out) {
    std::map<TColor, int> index;
    std::vector<TColor> palette;
    // A colour's index is its order of first appearance; emplace leaves a known colour alone.
    for (TColor c : dib.Pixels())
        if (index.emplace(c, int(palette.size())).second) palette.push_back(c);
    // Checked before out is touched, so a failed call leaves the caller's string as it was.
    if (palette.size() > 256) return false;
    const int w = dib.Width(), h = dib.Height();
    const int stride = (w + 3) & ~3;
    out = BmpHeaders(w, h, 8, uint32_t(palette.size() * 4), uint32_t(stride * h));
    for (TColor c : palette) {
        out += char(BlueOf(c));
        out += char(GreenOf(c));
        out += char(RedOf(c));
        out += '\0';
    }
    for (int y = h - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < w; ++x) row += char(index[dib.Pixel(x, y)]);
        row.resize(size_t(stride), '\0');
        out += row;
    }
    return true;
}

std::string Jpeg(const TDIB& dib, int quality) {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    // Starting from null and 0 makes libjpeg allocate the buffer with malloc, hence the free
    // below.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = JDIMENSION(dib.Width());
    cinfo.image_height = JDIMENSION(dib.Height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> row(size_t(dib.Width()) * 3);
    while (cinfo.next_scanline < cinfo.image_height) {
        const int y = int(cinfo.next_scanline);
        for (int x = 0; x < dib.Width(); ++x) {
            const TColor c = dib.Pixel(x, y);
            row[size_t(x) * 3] = RedOf(c);
            row[size_t(x) * 3 + 1] = GreenOf(c);
            row[size_t(x) * 3 + 2] = BlueOf(c);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::string out(reinterpret_cast<char*>(buffer), size);
    free(buffer);
    return out;
}

std::string Wav(int bits, int rate, const std::string& samples) {
    return MakeWavFile(bits, rate, samples);
}

bool WriteBytes(const std::string& path, const std::string& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose comes first so that the file is closed even after a short write.
    return std::fclose(f) == 0 && ok;
}
