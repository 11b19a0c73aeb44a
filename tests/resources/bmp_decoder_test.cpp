#include <gtest/gtest.h>

#include "resources/picture_decoders.h"
#include "support/bmp_fixtures.h"
#include "support/graphics_fixtures.h"

namespace {

void PutInt32(std::string& b, size_t at, int32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = char((uint32_t(v) >> (8 * i)) & 0xFF);
}

TEST(Bmp, DecodesAWholeFile) {
    TDIB picture;
    ASSERT_TRUE(DecodeBmp(SolidBmp(5, 3, RGB(10, 20, 30)), picture));
    EXPECT_EQ(picture.Width(), 5);
    EXPECT_EQ(picture.Height(), 3);
    EXPECT_EQ(picture.Pixel(4, 2), RGB(10, 20, 30));
}

// A damaged header that claims a huge picture is refused before anything is allocated.
TEST(Bmp, HugeSizesInTheHeaderAreRefused) {
    for (auto [w, h] : {std::pair{100000, 10}, {10, -100000}, {16000, 16000}, {-20000, 1}}) {
        std::string bytes = SolidBmp(4, 4, clWhite);
        PutInt32(bytes, 18, w);
        PutInt32(bytes, 22, h);
        TDIB picture;
        EXPECT_FALSE(DecodeBmp(bytes, picture)) << w << " x " << h;
        EXPECT_TRUE(picture.Empty());
    }
}

TBmpForm Form(int bits, uint32_t compression, std::vector<uint32_t> masks, std::string pixels,
              int width = 1, int height = 1) {
    TBmpForm f;
    f.Width = width;
    f.Height = height;
    f.Bits = uint16_t(bits);
    f.HeaderSize = 56;
    f.Compression = compression;
    f.Masks = std::move(masks);
    f.Pixels = std::move(pixels);
    return f;
}

std::string Packed(int bits, uint32_t value) {
    return PackRows(1, 1, bits, [=](int, int) { return value; });
}

// Palette pictures are 8-bit bitmaps whatever their depth in the file; the rest keep theirs.
TEST(Bmp, BitCountIsEightForPalettesAndTheDepthOtherwise) {
    struct TCase {
        int Bits, Expected;
    };
    for (TCase c : {TCase{1, 8}, {4, 8}, {8, 8}, {16, 16}, {24, 24}, {32, 32}}) {
        TBmpForm f = Form(c.Bits, 0, {}, Packed(c.Bits, 1));
        if (c.Bits <= 8) f.Palette = {clRed, clBlue};
        TDIB picture;
        ASSERT_TRUE(DecodeBmp(MakeBmpFile(f), picture)) << c.Bits;
        EXPECT_EQ(picture.BitCount(), c.Expected) << c.Bits;
    }
}

// Any bit fields of whole, separate runs of bits are read, also layouts few programs write;
// channels narrower than 8 bits are stretched to 0..255, wider ones keep their top 8 bits.
TEST(Bmp, BitFieldsOfAnyLayoutAreRead) {
    struct TCase {
        const char* Name;
        int Bits;
        std::vector<uint32_t> Masks;
        uint32_t Pixel;
        TColor Expected;
    };
    const TCase cases[] = {
        {"4-4-4 without alpha", 16, {0x0F00, 0x00F0, 0x000F}, 0x0F80, RGB(255, 136, 0)},
        {"6-5-5", 16, {0xFC00, 0x03E0, 0x001F}, 0x8421, RGB(133, 8, 8)},
        {"single bits", 32, {0x4, 0x2, 0x1}, 0x5, RGB(255, 0, 255)},
        {"12-10-10", 32, {0xFFF00000, 0x000FFC00, 0x000003FF}, 0xABC003FF, RGB(0xAB, 0, 0xFF)},
    };
    for (const TCase& c : cases) {
        TDIB picture;
        ASSERT_TRUE(
            DecodeBmp(MakeBmpFile(Form(c.Bits, 3, c.Masks, Packed(c.Bits, c.Pixel))), picture))
            << c.Name;
        EXPECT_EQ(picture.Pixel(0, 0), c.Expected) << c.Name;
    }
}

// Forms that do not describe a picture are refused with a reason, not read as raw bytes.
TEST(Bmp, MeaninglessFormsAreRefusedWithAReason) {
    struct TCase {
        const char* Name;
        TBmpForm Form;
    };
    const TCase cases[] = {
        {"12 bits", Form(12, 0, {}, Packed(16, 0x0FFF))},
        {"JPEG inside", Form(24, 4, {}, Packed(24, 0))},
        {"PNG inside", Form(24, 5, {}, Packed(24, 0))},
        {"RLE8 on 4 bits", Form(4, 1, {}, std::string("\x01\x01\x00\x01", 4))},
        {"RLE4 on 8 bits", Form(8, 2, {}, std::string("\x01\x01\x00\x01", 4))},
        {"mask with a gap", Form(16, 3, {0xF0F0, 0x0F00, 0x000F}, Packed(16, 0))},
        {"mask past the pixel", Form(16, 3, {0x1F0000, 0x07E0, 0x001F}, Packed(16, 0))},
        {"bit fields on 4 bits", Form(4, 3, {0xC, 0x2, 0x1}, Packed(4, 0))},
    };
    for (const TCase& c : cases) {
        TDIB picture;
        std::string reason;
        EXPECT_FALSE(DecodeBmp(MakeBmpFile(c.Form), picture, &reason)) << c.Name;
        EXPECT_FALSE(reason.empty()) << c.Name;
        EXPECT_TRUE(picture.Empty()) << c.Name;
    }
}

// A run that passes the end of its row is cut there: it never spills into another row.
TEST(Bmp, RleRunsStopAtTheEndOfTheirRow) {
    TBmpForm f = Form(8, 1, {}, std::string("\x09\x01\x00\x00\x02\x02\x00\x01", 8), 4, 2);
    f.Palette = {clBlack, clRed, clBlue};
    TDIB picture;
    ASSERT_TRUE(DecodeBmp(MakeBmpFile(f), picture));
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(picture.Pixel(x, 1), clRed) << x;
        EXPECT_EQ(picture.Pixel(x, 0), x < 2 ? clBlue : clBlack) << x;
    }
}

}  // namespace
