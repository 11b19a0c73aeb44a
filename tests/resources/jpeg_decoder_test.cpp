/*
 * Checks the JPEG decoder against pictures compressed on the spot with known contents. The
 * parameterised test runs JpegQuadrants through EncodeJpeg and DecodeJpeg and compares one pixel
 * per quadrant within a tolerance, since JPEG is lossy. The other tests damage or edit an encoded
 * stream and expect false, an error text and, for damaged data, an output bitmap that keeps its
 * old size. The last one goes through DecodePicture to check that the kind byte picks the decoder.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "picture_fixtures.h"
#include "resources/picture_decoders.h"
#include "support/case_print.h"

namespace {

struct TJpegCase {
    const char* Name;
    bool Progressive;
    TJpegColours Colours;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failures.
void PrintTo(const TJpegCase& c, std::ostream* out) { *out << c.Name; }

class JpegRoundTrip : public ::testing::TestWithParam<TJpegCase> {};

void ExpectNear(TColor got, TColor want, int tolerance) {
    EXPECT_NEAR(RedOf(got), RedOf(want), tolerance);
    EXPECT_NEAR(GreenOf(got), GreenOf(want), tolerance);
    EXPECT_NEAR(BlueOf(got), BlueOf(want), tolerance);
}

// Uses the same integer weights as the greyscale branch of EncodeJpeg, so the two must change
// together. Pure red 220 becomes 220 * 299 / 1000 = 65.
TColor Grey(TColor c) {
    const uint8_t v = uint8_t((RedOf(c) * 299 + GreenOf(c) * 587 + BlueOf(c) * 114) / 1000);
    return RGB(v, v, v);
}

}  // namespace

TEST_P(JpegRoundTrip, DecodesPixelsBack) {
    const TJpegCase& c = GetParam();
    const TDIB original = JpegQuadrants(48, 32);
    const std::string bytes = EncodeJpeg(original, c.Progressive, c.Colours);
    TDIB out;
    std::string error;
    ASSERT_TRUE(DecodeJpeg(bytes, out, &error)) << error;
    ASSERT_EQ(out.Width(), 48);
    ASSERT_EQ(out.Height(), 32);
    EXPECT_EQ(out.BitCount(), 24);
    // Quadrant centres, away from the edges where compression rings.
    for (auto [x, y] : {std::pair{12, 8}, {36, 8}, {12, 24}, {36, 24}}) {
        const TColor want = c.Colours == jcGrey ? Grey(original.Pixel(x, y)) : original.Pixel(x, y);
        SCOPED_TRACE(testing::Message() << "at " << x << "," << y);
        ExpectNear(out.Pixel(x, y), want, 12);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, JpegRoundTrip,
                         ::testing::Values(TJpegCase{"Baseline", false, jcRgb},
                                           TJpegCase{"Progressive", true, jcRgb},
                                           TJpegCase{"Greyscale", false, jcGrey},
                                           TJpegCase{"ProgressiveGreyscale", true, jcGrey},
                                           TJpegCase{"AdobeCmyk", false, jcCmyk}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(JpegDecoder, RejectsDamagedData) {
    const std::string good = EncodeJpeg(JpegQuadrants(64, 64), true);
    const std::string baseline = EncodeJpeg(JpegQuadrants(64, 64), false);
    std::string flipped = baseline;
    // In scan data an 0xFF followed by a non-zero byte reads as a marker. The last two bytes, the
    // end marker, stay intact, so the stream fails on its contents and not for being cut short.
    for (size_t i = baseline.size() / 2; i < baseline.size() - 2; i += 7) flipped[i] = char(0xFF);
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"garbage", std::string(300, 'x')},
        {"just the start marker", good.substr(0, 2)},
        {"truncated header", good.substr(0, 40)},
        {"truncated progressive data", good.substr(0, good.size() * 2 / 3)},
        {"truncated baseline data", baseline.substr(0, baseline.size() / 2)},
        {"markers in the scan data", flipped},
    };
    for (const auto& [name, bytes] : cases) {
        // The odd 3 x 3 size matches no test picture, so a width still at 3 shows the failed
        // decode did not replace the bitmap.
        TDIB out(3, 3);
        out.SetPixel(1, 1, clWhite);
        std::string error;
        EXPECT_FALSE(DecodeJpeg(bytes, out, &error)) << name;
        EXPECT_FALSE(error.empty()) << name;
        EXPECT_EQ(out.Width(), 3) << name << ": the bitmap is left as it was";
    }
}

TEST(JpegDecoder, RefusesAbsurdSizesBeforeDecoding) {
    // A valid stream whose frame header claims 60000 x 60000 pixels.
    std::string bytes = EncodeJpeg(JpegQuadrants(16, 16), false);
    // After the two marker bytes come a two-byte length and one precision byte, which puts the
    // height at +5 and the width at +7. Both are big-endian, so EA 60 gives 60000. The search
    // needs a baseline stream, as a progressive one uses another frame marker.
    const size_t sof = bytes.find("\xFF\xC0", 2);
    ASSERT_NE(sof, std::string::npos);
    for (size_t at : {sof + 5, sof + 7}) {
        bytes[at] = char(0xEA);
        bytes[at + 1] = char(0x60);
    }
    TDIB out;
    std::string error;
    EXPECT_FALSE(DecodeJpeg(bytes, out, &error));
    EXPECT_NE(error.find("out of range"), std::string::npos) << error;
}

TEST(JpegDecoder, DispatchedByKindByte) {
    const std::string bytes = EncodeJpeg(JpegQuadrants(16, 16), false);
    TDIB out;
    EXPECT_TRUE(DecodePicture(gkJpeg, bytes, out));
    EXPECT_EQ(out.Width(), 16);
    EXPECT_FALSE(DecodePicture(gkMetafile, bytes, out));
}
