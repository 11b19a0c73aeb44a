/*
 * Checks that the BMP decoder reads a small picture whole and refuses headers with unacceptable
 * sizes, leaving the picture empty. The bad files are valid ones with only the two size fields
 * overwritten.
 */
#include "platform/bmp.h"

#include <gtest/gtest.h>

#include "support/graphics_fixtures.h"

namespace {

// Stores v lowest byte first, as BMP does; b must already hold at + 4 bytes.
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
        // Offsets 18 and 22 are the width and height fields of the BMP header.
        PutInt32(bytes, 18, w);
        PutInt32(bytes, 22, h);
        TDIB picture;
        EXPECT_FALSE(DecodeBmp(bytes, picture)) << w << " x " << h;
        EXPECT_TRUE(picture.Empty());
    }
}

}  // namespace
