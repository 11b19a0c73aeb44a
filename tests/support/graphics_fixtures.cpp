/*
 * Builds BMP pictures and graphics-container records as byte strings, so tests need no picture
 * files. A pixel callback is turned into image rows, the headers are put in front once the image
 * size is known, and a finished picture can be wrapped in a record; records are simply joined to
 * make a container. The last function uses these pieces to write a small set of game data into the
 * current directory, replacing files of the same name.
 */
#include "support/graphics_fixtures.h"

#include <fstream>
#include <map>

#include "resources/bytes.h"

namespace {

// Appends the low bytes of v, lowest first, as BMP fields are stored: 0x0102 in four bytes becomes
// 02 01 00 00.
void Put(std::string& s, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) s += char((v >> (8 * i)) & 0xFF);
}

// File header and BITMAPINFOHEADER for a bottom-up picture.
std::string BmpHeaders(int width, int height, int bits, int paletteEntries, size_t imageBytes) {
    // Pixel data follows the 14-byte file header, the 40-byte info header and four bytes per
    // palette entry: 54 without a palette, 66 with three colours.
    const uint32_t offset = 14 + 40 + uint32_t(paletteEntries) * 4;
    std::string s = "BM";
    Put(s, uint32_t(offset + imageBytes), 4);
    Put(s, 0, 4);
    Put(s, offset, 4);
    Put(s, 40, 4);
    Put(s, uint32_t(width), 4);
    Put(s, uint32_t(height), 4);
    Put(s, 1, 2);
    Put(s, uint32_t(bits), 2);
    Put(s, 0, 4);  // no compression
    Put(s, uint32_t(imageBytes), 4);
    Put(s, 2835, 4);
    Put(s, 2835, 4);
    Put(s, uint32_t(paletteEntries), 4);
    Put(s, 0, 4);
    return s;
}

}  // namespace

std::string MakeBmp24(int width, int height, const std::function<TColor(int, int)>& pixel) {
    // BMP rows are padded to a multiple of four bytes: a width of 5 gives 15 bytes, rounded up to
    // 16.
    const int stride = (width * 3 + 3) / 4 * 4;
    std::string image;
    for (int y = height - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < width; ++x) {
            TColor c = pixel(x, y);
            row += char(BlueOf(c));
            row += char(GreenOf(c));
            row += char(RedOf(c));
        }
        row.resize(size_t(stride), '\0');
        image += row;
    }
    return BmpHeaders(width, height, 24, 0, image.size()) + image;
}

std::string MakeBmp8(int width, int height, const std::function<TColor(int, int)>& pixel) {
    std::map<TColor, int> index;
    std::vector<TColor> palette;
    const int stride = (width + 3) / 4 * 4;
    std::string image;
    for (int y = height - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < width; ++x) {
            TColor c = pixel(x, y);
            // Colours get their numbers in the order they are met, starting from the bottom row.
            // An index takes one byte, so a picture may use at most 256 colours.
            auto found = index.find(c);
            if (found == index.end()) {
                found = index.emplace(c, int(palette.size())).first;
                palette.push_back(c);
            }
            row += char(found->second);
        }
        row.resize(size_t(stride), '\0');
        image += row;
    }
    std::string table;
    for (TColor c : palette) Put(table, c, 4);  // blue, green, red, reserved
    return BmpHeaders(width, height, 8, int(palette.size()), image.size()) + table + image;
}

std::string SolidBmp(int width, int height, TColor c) {
    return MakeBmp24(width, height, [c](int, int) { return c; });
}

std::string ContainerRecord(uint8_t kind, const std::string& name, const std::string& data) {
    // The name length covers the kind byte too: "back0" is stored with length 6.
    std::string field = std::string(1, char(kind)) + name;
    return RawRecord(int32_t(field.size()), field, int32_t(data.size()), data);
}

std::string RawRecord(int32_t nameLength, const std::string& nameField, int32_t dataLength,
                      const std::string& data) {
    return IntToBytes(nameLength) + nameField + IntToBytes(dataLength) + data;
}

std::string GlyphBmp(int width, int height, TColor ink) {
    return MakeBmp24(width, height,
                     [=](int x, int y) { return x < width - 1 && y < height - 1 ? ink : clBlack; });
}

void WriteSmallGameData(const TSmallGameData& data) {
    auto write = [](const char* name, const std::string& bytes) {
        std::ofstream(name, std::ios::binary) << bytes;
    };
    std::string back;
    for (int i = 0; i < data.Backgrounds; ++i)
        back += ContainerRecord(1, "back" + std::to_string(i), MakeBmp24(64, 48, [i](int x, int y) {
                                    return RGB(uint8_t(40 * i + x), uint8_t(3 * y), 200);
                                }));
    write("back.ccg", back);
    std::string targets;
    for (int i = 0; i < data.TargetPictures; ++i)
        targets +=
            ContainerRecord(1, "t" + std::to_string(i), MakeBmp8(20 + i, 16, [i](int x, int y) {
                                return (x + y) % 4 == 0 ? clBlack : RGB(uint8_t(60 * i), 180, 90);
                            }));
    write("targets.ccg", targets);
    if (!data.WriteFont) return;
    // Widths differ by code: 'A' (65) gives 6, 'B' gives 7, 'C' and the blank give 8.
    std::string font;
    for (int code : data.GlyphCodes)
        font += ContainerRecord(1, std::to_string(code), GlyphBmp(6 + code % 5, 9, clWhite));
    write("font.ccg", font);
}
