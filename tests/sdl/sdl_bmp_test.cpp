// The game's BMP reader against SDL's loader, which read the game's BMP pictures before it:
// every form gives the same picture, pixel for pixel, and the same files are refused.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/picture_decoders.h"
#include "support/bmp_fixtures.h"

namespace {

// Builds BMP files in memory, decodes each with DecodeBmp and with SDL's loader, and demands the
// same verdict and the same pixels. The Add functions describe a picture as a TBmpForm, let
// MakeBmpFile turn it into bytes, and in places damage those bytes with Patched or Cut. Cases
// joins their lists, and SamePicture runs once for each entry with SdlDecodeBmp as the reference.
// An entry also states whether the file is readable, so a change in SDL's verdict shows up apart
// from one in the game's reader.
int32_t Int32At(const std::string& b, size_t at) {
    // Each byte passes through uint8_t first, or a signed char such as 0xFB would fill the higher
    // bits with ones. The value is put together unsigned and made signed last: FB FF FF FF gives
    // -5.
    return int32_t(uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 |
                   uint32_t(uint8_t(b[at + 2])) << 16 | uint32_t(uint8_t(b[at + 3])) << 24);
}

// The size limits the game put in front of SDL's loader: at most 16384 pixels a side, 64 Mpixel.
bool SizeIsSane(const std::string& b) {
    constexpr int64_t kMaxSide = 16384, kMaxPixels = int64_t(64) << 20;
    int64_t w = 0, h = 0;
    // The 12-byte OS/2 header stores unsigned 16-bit sides at 18 and 20; the longer headers store
    // signed 32-bit ones at 18 and 22.
    if (Int32At(b, 14) == 12) {
        w = uint16_t(uint8_t(b[18]) | uint8_t(b[19]) << 8);
        h = uint16_t(uint8_t(b[20]) | uint8_t(b[21]) << 8);
    } else {
        w = Int32At(b, 18);
        h = Int32At(b, 22);
    }
    // Working in 64 bits lets even a side of -2147483648 be negated without overflow. A negative
    // height is legal, as it marks rows stored from the top down.
    w = w < 0 ? -w : w;
    h = h < 0 ? -h : h;
    return w <= kMaxSide && h <= kMaxSide && w * h <= kMaxPixels;
}

// The picture as SDL's loader reads it, converted to 24-bit colour.
bool SdlDecodeBmp(const std::string& bytes, TDIB& out) {
    // The length test must come first: SizeIsSane reads up to byte 25, the last of the 26 that a
    // file header of 14 and the smallest picture header of 12 take up.
    if (bytes.size() < 26 || !SizeIsSane(bytes)) return false;
    // The final 1 makes SDL close the stream itself, on failure too. The stream reads straight
    // from bytes, without a copy.
    SDL_Surface* loaded = SDL_LoadBMP_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
    if (!loaded) return false;
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(loaded);
    if (!rgb) return false;
    out.SetSize(rgb->w, rgb->h);
    for (int y = 0; y < rgb->h; ++y) {
        // Rows are stepped by pitch, in bytes, since SDL may pad them; within a row this format
        // takes 32 bits a pixel.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgb->pixels) +
                                                          y * rgb->pitch);
        for (int x = 0; x < rgb->w; ++x) out.SetPixel(x, y, row[x]);
    }
    SDL_FreeSurface(rgb);
    return true;
}

// Name becomes the test's name, so it must be unique across all the lists and hold only letters
// and digits. Readable is the verdict expected of both decoders.
struct TBmpCase {
    std::string Name;
    std::string Bytes;
    bool Readable;
};

// Prints the name alone, to keep the raw file bytes out of failure messages.
void PrintTo(const TBmpCase& c, std::ostream* os) { *os << c.Name; }

// The entries are coloured, not grey: entry 1 is (248, 3, 1). Red and green wrap at 8 bits, so
// entry 37 has red 252, but blue equals the index, which keeps up to 256 entries distinct and
// makes a wrong index visible.
std::vector<TColor> Greys(int n) {
    std::vector<TColor> p;
    for (int i = 0; i < n; ++i) p.push_back(RGB(uint8_t(255 - 7 * i), uint8_t(3 * i), uint8_t(i)));
    return p;
}

// The remainder keeps each index inside the palette: with 5 colours, pixel (2, 1) gets 11 % 5 = 1.
// Cases that need an index past the palette replace Pixels or ColoursUsed afterwards.
TBmpForm Indexed(int bits, int w, int h, int colours) {
    TBmpForm f;
    f.Width = w;
    f.Height = h;
    f.Bits = uint16_t(bits);
    f.Palette = Greys(colours);
    f.Pixels =
        PackRows(w, h, bits, [=](int x, int y) { return uint32_t(x * 3 + y * 5) % colours; });
    return f;
}

// Every 16-bit value once: a 256 x 256 picture whose pixel (x, y) holds y * 256 + x.
TBmpForm AllSixteenBitValues(uint32_t compression, std::vector<uint32_t> masks,
                             uint32_t header = 56, int bits = 16) {
    TBmpForm f;
    f.Width = 256;
    f.Height = 256;
    f.Bits = uint16_t(bits);
    f.HeaderSize = header;
    f.Compression = compression;
    f.Masks = std::move(masks);
    // Packed at 16 bits whatever the bits argument says: a picture declared as 15-bit still stores
    // two bytes a pixel.
    f.Pixels = PackRows(256, 256, 16, [](int x, int y) { return uint32_t(y * 256 + x); });
    return f;
}

TBmpForm Direct(int bits, int w, int h, uint32_t header = 40, uint32_t compression = 0,
                std::vector<uint32_t> masks = {}) {
    TBmpForm f;
    f.Width = w;
    f.Height = h;
    f.Bits = uint16_t(bits);
    f.HeaderSize = header;
    f.Compression = compression;
    f.Masks = std::move(masks);
    f.Pixels = PackRows(w, h, bits, [](int x, int y) {
        // Unsigned arithmetic wraps by definition, so the values are scattered over 32 bits yet
        // the same on each run.
        uint32_t v = uint32_t(x * 2654435761u) ^ uint32_t(y * 40503u + 17);
        return v * 2246822519u;
    });
    return f;
}

// The stream is stored as given, so row ends, padding and the end mark are up to the caller.
// Compression 1 means 8-bit runs; otherwise the picture is declared as 4-bit.
TBmpForm Rle(uint32_t compression, int w, int h, const std::string& stream, int colours = 16) {
    TBmpForm f;
    f.Width = w;
    f.Height = h;
    f.Bits = compression == 1 ? 8 : 4;
    f.Compression = compression;
    f.Palette = Greys(colours);
    f.Pixels = stream;
    return f;
}

std::string Bytes(std::initializer_list<int> b) {
    std::string s;
    for (int v : b) s += char(v);
    return s;
}

// Edits a copy after the form is built, so a header field can be made to disagree with the palette
// or pixels already in it.
template <typename Edit>
TBmpForm With(TBmpForm f, Edit edit) {
    edit(f);
    return f;
}

// drop must not exceed the length: the subtraction would wrap and the whole string come back.
std::string Cut(std::string s, size_t drop) { return s.substr(0, s.size() - drop); }

// Overwrites in place and keeps the length; the patch must fit inside the string.
std::string Patched(std::string s, size_t at, std::initializer_list<int> b) {
    for (int v : b) s[at++] = char(v);
    return s;
}

void AddForms(std::vector<TBmpCase>& c) {
    // 13 pixels at one bit fill a byte and five bits of the next, so the unused bits and the row
    // padding must both be skipped.
    c.push_back({"OneBit", MakeBmpFile(Indexed(1, 13, 5, 2)), true});
    c.push_back({"OneBitOs2",
                 MakeBmpFile(With(Indexed(1, 9, 4, 2), [](auto& f) { f.HeaderSize = 12; })), true});
    c.push_back({"TwoBit", MakeBmpFile(Indexed(2, 7, 3, 4)), true});
    c.push_back({"FourBit", MakeBmpFile(Indexed(4, 11, 4, 16)), true});
    c.push_back({"FourBitFiveColours", MakeBmpFile(Indexed(4, 6, 3, 5)), true});
    c.push_back({"EightBit", MakeBmpFile(Indexed(8, 10, 6, 256)), true});
    c.push_back({"EightBitOs2",
                 MakeBmpFile(With(Indexed(8, 5, 3, 256), [](auto& f) { f.HeaderSize = 12; })),
                 true});
    c.push_back({"EightBitOs2V2",
                 MakeBmpFile(With(Indexed(8, 5, 3, 40), [](auto& f) { f.HeaderSize = 64; })),
                 true});
    // A negative height means that the first stored row is the top one.
    c.push_back({"EightBitTopDown", MakeBmpFile(Indexed(8, 7, -4, 30)), true});
    c.push_back({"EightBitGapBeforePixels",
                 MakeBmpFile(With(Indexed(8, 5, 5, 20), [](auto& f) { f.GapBeforePixels = 37; })),
                 true});
    c.push_back({"EightBitTooManyColoursNamed",
                 MakeBmpFile(With(Indexed(8, 6, 2, 256), [](auto& f) { f.ColoursUsed = 300; })),
                 true});
    // "0 colours" means 256: the entries past the 16 stored ones are the pixel bytes.
    c.push_back({"EightBitPaletteOverPixels",
                 MakeBmpFile(With(Indexed(8, 8, 4, 16), [](auto& f) { f.ColoursUsed = 0; })),
                 true});
    // Entries read past the end of the data are white.
    c.push_back({"PaletteRunningPastTheEnd",
                 MakeBmpFile(With(Indexed(8, 4, 2, 4),
                                  [](auto& f) {
                                      f.ColoursUsed = 0;
                                      // The indexes run from 246 to 250, while the four stored
                                      // entries and eight pixel bytes supply only six entries'
                                      // worth of data.
                                      f.Pixels = PackRows(4, 2, 8, [](int x, int y) {
                                          return uint32_t(250 - x - y);
                                      });
                                  })),
                 true});
}

void AddRle(std::vector<TBmpCase>& c) {
    // Runs, a literal of odd length (padded), the end of a row, a move, a short row and the end
    // mark before the top row: what is never reached keeps colour 0.
    const std::string rle8 = Bytes({3, 5, 0, 3, 7, 8, 9, 0, 2, 10, 0, 0, 0, 4, 1,  2, 3,
                                    4, 2, 6, 0, 0, 0, 2, 2, 1, 1,  9, 0, 0, 2, 11, 0, 1});
    // The first row decodes to 5 5 5 7 8 9 10 10, one pixel short of the width of 9. The move 0,
    // 2, 2, 1 goes two pixels right and one row up.
    c.push_back({"Rle8", MakeBmpFile(Rle(1, 9, 5, rle8, 16)), true});
    // Index 9 lies past the four palette entries, yet the file is read; the uncompressed
    // EightBitIndexPastThePalette is refused.
    c.push_back({"Rle8IndexPastThePalette",
                 MakeBmpFile(Rle(1, 4, 2, Bytes({2, 3, 2, 9, 0, 0, 4, 1, 0, 1}), 4)), true});
    // The move climbs 9 rows in a picture of 3, so the run of four 7s lands outside it, and the
    // file must still be read.
    c.push_back({"Rle8MovedAboveTheTop",
                 MakeBmpFile(Rle(1, 4, 3, Bytes({2, 1, 0, 2, 0, 9, 4, 7, 0, 1}))), true});
    // Width 5: SDL's row is 8 bytes, so a run of 7 stays in its own row.
    c.push_back({"Rle8RunIntoRowPadding",
                 MakeBmpFile(Rle(1, 5, 2, Bytes({7, 3, 0, 0, 1, 4, 0, 1}))), true});
    c.push_back(
        {"Rle8TopDownHeader", MakeBmpFile(Rle(1, 3, -2, Bytes({3, 1, 0, 0, 3, 2, 0, 1}))), true});
    // Runs alternate the two nibbles; a literal of 5 takes 3 bytes and a padding byte.
    const std::string rle4 =
        Bytes({5, 0x12, 0, 5, 0x34, 0x56, 0x70, 0, 0, 0, 4, 0x9A, 0, 2, 1, 1, 3, 0xBC, 0, 1});
    // The run 5, 0x12 gives 1 2 1 2 1 and the literal adds 3 4 5 6 7, which fills the first row of
    // ten.
    c.push_back({"Rle4", MakeBmpFile(Rle(2, 10, 3, rle4)), true});
    c.push_back({"Rle4LiteralWithoutPadding",
                 MakeBmpFile(Rle(2, 6, 1, Bytes({0, 4, 0x12, 0x34, 2, 0x56, 0, 1}))), true});
    // Both rows are complete here; the absent 0, 1 alone makes the file unreadable.
    c.push_back(
        {"Rle8WithoutEndMark", MakeBmpFile(Rle(1, 4, 2, Bytes({4, 1, 0, 0, 4, 2}))), false});
    c.push_back({"Rle8CutInALiteral", MakeBmpFile(Rle(1, 4, 1, Bytes({0, 4, 1, 2}))), false});
    c.push_back({"Rle8CutInAMove", MakeBmpFile(Rle(1, 4, 1, Bytes({0, 2, 1}))), false});
}

// Pixels hold the colour itself. The 16-bit cases go through all 65536 values, so the widening of
// narrow channels to 8 bits has to match SDL's for each of them.
void AddDirect(std::vector<TBmpCase>& c) {
    c.push_back({"Sixteen555", MakeBmpFile(AllSixteenBitValues(0, {}, 40)), true});
    c.push_back({"Fifteen555", MakeBmpFile(AllSixteenBitValues(0, {}, 40, 15)), true});
    c.push_back(
        {"Sixteen565", MakeBmpFile(AllSixteenBitValues(3, {0xF800, 0x07E0, 0x001F}, 40)), true});
    // The default 56-byte header has room for a fourth mask, alpha; 0 there means none.
    c.push_back(
        {"Sixteen565InV3", MakeBmpFile(AllSixteenBitValues(3, {0xF800, 0x07E0, 0x001F, 0})), true});
    c.push_back(
        {"SixteenBgr565", MakeBmpFile(AllSixteenBitValues(3, {0x001F, 0x07E0, 0xF800}, 52)), true});
    c.push_back({"Sixteen555Fields",
                 MakeBmpFile(AllSixteenBitValues(3, {0x7C00, 0x03E0, 0x001F}, 40)), true});
    c.push_back({"Sixteen1555",
                 MakeBmpFile(AllSixteenBitValues(3, {0x7C00, 0x03E0, 0x001F, 0x8000})), true});
    c.push_back({"Sixteen4444",
                 MakeBmpFile(AllSixteenBitValues(3, {0x0F00, 0x00F0, 0x000F, 0xF000})), true});
    c.push_back({"Sixteen5551",
                 MakeBmpFile(AllSixteenBitValues(3, {0xF800, 0x07C0, 0x003E, 0x0001})), true});
    c.push_back(
        {"SixteenFieldsWithoutMasks", MakeBmpFile(AllSixteenBitValues(3, {0, 0, 0}, 40)), true});
    c.push_back({"TwentyFour", MakeBmpFile(Direct(24, 5, 3)), true});
    c.push_back({"TwentyFourTopDown", MakeBmpFile(Direct(24, 6, -5)), true});
    c.push_back({"TwentyFourOs2", MakeBmpFile(Direct(24, 3, 2, 12)), true});
    c.push_back({"TwentyFourOs2V2", MakeBmpFile(Direct(24, 7, 3, 64)), true});
    c.push_back({"TwentyFourV4", MakeBmpFile(Direct(24, 5, 2, 108)), true});
    c.push_back({"TwentyFourV5WithGap",
                 MakeBmpFile(With(Direct(24, 5, 2, 124), [](auto& f) { f.GapBeforePixels = 64; })),
                 true});
    c.push_back({"TwentyFourFieldsRgb",
                 MakeBmpFile(Direct(24, 4, 2, 40, 3, {0xFF, 0xFF00, 0xFF0000})), true});
    c.push_back({"ThirtyTwo", MakeBmpFile(Direct(32, 7, 3)), true});
    c.push_back({"ThirtyTwoNoAlpha",
                 MakeBmpFile(With(Direct(32, 3, 3),
                                  [](auto& f) {
                                      f.Pixels = PackRows(
                                          3, 3, 32, [](int x, int y) { return CardColour(x, y); });
                                  })),
                 true});
    c.push_back({"ThirtyTwoArgbV4",
                 MakeBmpFile(Direct(32, 6, -3, 108, 3, {0xFF0000, 0xFF00, 0xFF, 0xFF000000})),
                 true});
    c.push_back({"ThirtyTwoBgra",
                 MakeBmpFile(Direct(32, 5, 2, 40, 3, {0xFF00, 0xFF0000, 0xFF000000})), true});
    c.push_back({"ThirtyTwoRgbx",
                 MakeBmpFile(Direct(32, 5, 2, 56, 3, {0xFF000000, 0xFF0000, 0xFF00, 0})), true});
    c.push_back({"ThirtyTwoAbgrV5",
                 MakeBmpFile(Direct(32, 4, 4, 124, 3, {0xFF, 0xFF00, 0xFF0000, 0xFF000000})),
                 true});
    // Ten-bit channels have to be narrowed to 8 bits, where the 16-bit cases widen theirs.
    c.push_back({"ThirtyTwo2101010",
                 MakeBmpFile(Direct(32, 16, 8, 56, 3, {0x3FF00000, 0xFFC00, 0x3FF, 0xC0000000})),
                 true});
    c.push_back({"ThirtyTwoAlphaFields",
                 MakeBmpFile(Direct(32, 4, 3, 40, 6, {0xFF0000, 0xFF00, 0xFF, 0xFF000000})), true});
    // With masks, an 8-bit pixel is no palette index: its top three bits are red, the next three
    // green and the last two blue.
    c.push_back({"EightBit332", MakeBmpFile(Direct(8, 9, 3, 56, 3, {0xE0, 0x1C, 0x03, 0})), true});
}

void AddDamage(std::vector<TBmpCase>& c) {
    // A row is 15 bytes of pixels and one of padding, which the cuts below rely on.
    const std::string good = MakeBmpFile(Direct(24, 5, 3));
    c.push_back({"NotBm", Patched(good, 0, {'B', 'A'}), false});
    c.push_back({"ShorterThanTheHeader", good.substr(0, 25), false});
    c.push_back({"HeaderOfTwentyBytes", MakeBmpFile(Direct(24, 5, 3, 20)), false});
    c.push_back({"WidthZero", MakeBmpFile(Direct(24, 0, 3)), false});
    c.push_back({"WidthNegative", Patched(good, 18, {0xFB, 0xFF, 0xFF, 0xFF}), false});
    c.push_back({"HeightZero", MakeBmpFile(Direct(24, 5, 0)), false});
    // Offset 28 holds the bits per pixel in a 40-byte header.
    for (int bits : {0, 3, 7, 64})
        c.push_back({"Bits" + std::to_string(bits), Patched(good, 28, {bits, 0}), false});
    c.push_back({"WidestAllowed", MakeBmpFile(Direct(24, 16384, 1)), true});
    c.push_back({"TooWide", MakeBmpFile(Direct(24, 16385, 1)), false});
    // The bytes spell 0x4001, or 16385, one past the limit; the next case is the same height
    // negated.
    c.push_back({"TooTall", Patched(good, 22, {0x01, 0x40, 0, 0}), false});
    c.push_back({"TooTallTopDown", Patched(good, 22, {0xFF, 0xBF, 0xFF, 0xFF}), false});
    // Each side passes its own limit, 16384 by 4097, but the product is one row over 64 Mpixel.
    c.push_back({"TooManyPixels", Patched(good, 18, {0x00, 0x40, 0, 0, 0x01, 0x10, 0, 0}), false});
    c.push_back({"Os2TooWide", MakeBmpFile(Direct(24, 16385, 1, 12)), false});
    c.push_back({"LastRowMissing", Cut(good, 16), false});
    // At 24 bits even the last row's padding byte must be present.
    c.push_back({"LastRowPaddingMissing", Cut(good, 1), false});
    // A row here is two bytes of pixels and two of padding. Losing the last padding is accepted,
    // unlike at 24 bits; the third byte cut in the next case is pixel data.
    c.push_back({"PackedRowPaddingMissing", Cut(MakeBmpFile(Indexed(1, 13, 5, 2)), 2), true});
    c.push_back({"PackedRowCut", Cut(MakeBmpFile(Indexed(1, 13, 5, 2)), 3), false});
    c.push_back({"PixelsPastTheEnd",
                 MakeBmpFile(With(Direct(24, 2, 2), [](auto& f) { f.PixelOffset = 4000; })),
                 false});
    // The indexes in a row are 0, 3, 6 and 9, and with 6 colours the last two have no entry.
    c.push_back({"EightBitIndexPastThePalette",
                 MakeBmpFile(With(Indexed(8, 4, 2, 6),
                                  [](auto& f) {
                                      f.Pixels = PackRows(
                                          4, 2, 8, [](int x, int) { return uint32_t(3 * x); });
                                  })),
                 false});
    c.push_back({"OneBitIndexPastThePalette",
                 MakeBmpFile(With(Indexed(1, 9, 2, 2), [](auto& f) { f.ColoursUsed = 1; })),
                 false});
}

std::vector<TBmpCase> Cases() {
    std::vector<TBmpCase> c;
    AddForms(c);
    AddRle(c);
    AddDirect(c);
    AddDamage(c);
    return c;
}

class BmpAgainstSdl : public testing::TestWithParam<TBmpCase> {};

TEST_P(BmpAgainstSdl, SamePicture) {
    const TBmpCase& c = GetParam();
    TDIB ours, sdl;
    const bool oursRead = DecodeBmp(c.Bytes, ours);
    const bool sdlRead = SdlDecodeBmp(c.Bytes, sdl);
    ASSERT_EQ(sdlRead, c.Readable) << "SDL: " << SDL_GetError();
    ASSERT_EQ(oursRead, c.Readable);
    if (!c.Readable) return;
    // The sizes must be asserted, because the loops below use SDL's size to read both pictures.
    ASSERT_EQ(ours.Width(), sdl.Width());
    ASSERT_EQ(ours.Height(), sdl.Height());
    // Counts every differing pixel but reports only the first five; the increment runs only when
    // the colours differ.
    int wrong = 0;
    for (int y = 0; y < sdl.Height(); ++y)
        for (int x = 0; x < sdl.Width(); ++x)
            if (ours.Pixel(x, y) != sdl.Pixel(x, y) && ++wrong <= 5)
                ADD_FAILURE() << "pixel (" << x << ", " << y << "): ours " << std::hex
                              << ours.Pixel(x, y) << ", SDL's " << sdl.Pixel(x, y);
    EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(Forms, BmpAgainstSdl, testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.Name; });

}  // namespace
