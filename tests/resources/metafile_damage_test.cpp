/*
 * Feeds the metafile decoder broken EMF and WMF data and checks where it draws the line between
 * refusing a file and skipping a record. Bad headers and cut data must fail with an error and
 * leave the output bitmap alone, while absurd fields inside a well-framed record must not stop
 * later records from drawing. Most inputs come from the fixture builders and are then patched at
 * fixed byte offsets, so these tests depend on the header layout the builders write. Two more
 * tests bound the decoder's work and overwrite sample bytes one at a time.
 */
#include <gtest/gtest.h>

#include "picture_fixtures.h"
#include "resources/picture_decoders.h"

namespace {

// Overwrites four bytes in place, low byte first as metafiles store them; the string must already
// reach at + 4.
void SetU32(std::string& s, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) s[at + i] = char(v >> (8 * i));
}

void SetU16(std::string& s, size_t at, uint16_t v) {
    s[at] = char(v);
    s[at + 1] = char(v >> 8);
}

// Puts one suspect record between valid ones. The closing rectangle has a blue outline 3 wide
// around a red fill, so pixel (3,3) lies inside the outline and shows whether that rectangle was
// drawn in its normal place.
std::string EmfWith(uint32_t type, std::initializer_list<int32_t> fields) {
    TEmfBuilder b(64, 64);
    b.Brush(1, ColorRef(255, 0, 0)).Pen(2, 0, 3, ColorRef(0, 0, 255));
    b.Record(type, fields);
    b.Rectangle(0, 0, 8, 8);  // drawn after the damaged record
    return b.Finish();
}

}  // namespace

TEST(MetafileDamage, RejectsBadHeadersAndCutData) {
    const std::string emf = SampleEmf(), wmf = SampleWmf();
    std::string emfLong = emf, emfHuge = TEmfBuilder(8, 8).Frame(0, 0, 200000, 1000).Finish();
    // Offset 48 of the EMF header holds the total file size in bytes.
    SetU32(emfLong, 48, uint32_t(emf.size() + 100));
    std::string emfNoSize = TEmfBuilder(8, 8).Frame(10, 10, 10, 10).Finish();
    // Offsets 8 and 16 are the left and right bounds. The frame is empty too, so neither rectangle
    // in the header yields a picture size.
    SetU32(emfNoSize, 8, 50), SetU32(emfNoSize, 16, 10);  // bounds left > right
    std::string emfRunsOver = emf;
    // The first record follows the 88-byte header, and its size field sits 4 bytes in, after the
    // type.
    SetU32(emfRunsOver, 88 + 4, 0x10000);
    std::string wmfNoInch = wmf;
    // Offset 14 of the placeable header is the units-per-inch field: 4 bytes of key, 2 of handle
    // and 8 of box come before it. A picture size is computed by dividing by it.
    SetU16(wmfNoInch, 14, 0);
    // The cuts follow the record layout. The placeable header is 22 bytes long and the closing WMF
    // record 6, so dropping 6 bytes ends the data exactly between records, while dropping 9 also
    // takes 3 bytes off the last rectangle.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"garbage", std::string(500, '\x5A')},
        {"EMF header only in part", emf.substr(0, 60)},
        {"EMF cut in half", emf.substr(0, emf.size() / 2)},
        {"EMF longer in its header than the data", emfLong},
        {"EMF two metres wide", emfHuge},
        {"EMF without a size", emfNoSize},
        {"EMF record running past the end", emfRunsOver},
        {"WMF placeable header only", wmf.substr(0, 22)},
        {"WMF cut in a record", wmf.substr(0, wmf.size() - 9)},
        {"WMF cut between records", wmf.substr(0, wmf.size() - 6)},
        {"WMF wider than the limit", TWmfBuilder(0, 0, 30000, 100, 96).Finish()},
        {"WMF with zero units per inch", wmfNoInch},
        {"WMF with an empty box", TWmfBuilder(5, 5, 5, 100, 96).Finish()},
    };
    for (const auto& [name, bytes] : cases) {
        TDIB out(2, 2);
        std::string error;
        EXPECT_FALSE(DecodeMetafile(bytes, out, &error)) << name;
        EXPECT_FALSE(error.empty()) << name;
        EXPECT_EQ(out.Width(), 2) << name << ": the bitmap is left as it was";
    }
}

TEST(MetafileDamage, ZeroRecordSizeEndsTheWalk) {
    TEmfBuilder b(16, 16);
    b.NullPen().Brush(1, ColorRef(255, 0, 0)).Rectangle(0, 0, 8, 8);
    b.Record(43, {8, 8, 16, 16});
    std::string emf = b.Finish();
    // Type 43 is 0x2B, stored low byte first. The explicit length 4 keeps the zero bytes in the
    // search string, and rfind picks the second rectangle because the end record holds no such
    // value.
    const size_t last = emf.rfind(std::string("\x2B\0\0\0", 4));
    ASSERT_NE(last, std::string::npos);
    // A size of zero would leave the walk on the same record forever. The decode must still
    // succeed, keeping the first rectangle and not drawing this one.
    SetU32(emf, last + 4, 0);
    TDIB out;
    ASSERT_TRUE(DecodeMetafile(emf, out));
    EXPECT_EQ(out.Pixel(4, 4), RGB(255, 0, 0));
    EXPECT_EQ(out.Pixel(12, 12), 0u);
}

// Records whose counts, offsets or coordinates are out of all proportion are skipped or
// clipped; the records after them still draw.
TEST(MetafileDamage, AbsurdRecordFieldsAreHarmless) {
    // Low is written as a subtraction because 2147483648 does not fit an int32_t literal. It also
    // has no positive counterpart, so negating it overflows, which the restore case with its
    // negative level provokes.
    constexpr int32_t Big = 0x7FFFFFFF, Low = -0x7FFFFFFF - 1;
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"polygon count", EmfWith(3, {0, 0, 0, 0, Big, 1, 1})},
        {"polygon16 count", EmfWith(86, {0, 0, 0, 0, Big, 1})},
        {"polypolygon counts", EmfWith(8, {0, 0, 0, 0, 2, 4, Big, Big, 0, 0, 1, 1})},
        {"polypolygon polygons", EmfWith(8, {0, 0, 0, 0, Big, 4, 1})},
        {"huge rectangle", EmfWith(43, {Low, Low, Big, Big})},
        {"huge ellipse", EmfWith(42, {Low, Low, Big, Big})},
        {"huge pie", EmfWith(47, {Low, Low, Big, Big, Big, 0, 0, Big})},
        {"line to far away", EmfWith(54, {Big, Low})},
        {"round rect corners", EmfWith(44, {0, 0, 60, 60, Big, Low})},
        {"angle arc radius", EmfWith(41, {10, 10, Big, 0, 0x43B40000})},
        {"restore far back", EmfWith(34, {Low})},
        {"world transform of NaN", EmfWith(35, {0x7FC00000, 0, 0, 0x7FC00000, 0, 0})},
        {"window extent zero", EmfWith(9, {0, 0})},
        {"stretchdibits offsets",
         EmfWith(81, {0, 0, 0, 0, 0, 0, 0, 0, 2, 2, Big, 40, Big, 16, 0, 0x00CC0020, 10, 10})},
        {"bitblt offsets", EmfWith(76, {0, 0, 0, 0, 0, 0, 8, 8,   0x00CC0020, 0, 0, 0,
                                        0, 0, 0, 0, 0, 0, 0, Big, Big,        4, 4})},
        {"region count", EmfWith(74, {0, 0, 0, 0, 48, 32, 1, Big, 0, 0, 0, 0, 0})},
        {"poly draw count", EmfWith(56, {0, 0, 0, 0, Big, 0, 0})},
    };
    for (const auto& [name, bytes] : cases) {
        TDIB out;
        ASSERT_TRUE(DecodeMetafile(bytes, out)) << name;
        EXPECT_EQ(out.Pixel(3, 3), RGB(255, 0, 0)) << name << ": later records still draw";
    }
    // A world transform near the float limit is valid and blows the next shapes up past any
    // picture; they are clipped.
    TDIB out;
    EXPECT_TRUE(DecodeMetafile(EmfWith(35, {0x7F000000, 0, 0, 0x7F000000, 0, 0}), out));
}

TEST(MetafileDamage, EmbeddedBitmapOfAbsurdSizeIsSkipped) {
    TDibParts dib = MakeDib24(2, 2, {1, 2, 3, 4});
    // Offsets 4 and 8 of the bitmap header are width and height. The pixel data stays that of a 2
    // x 2 bitmap, whose colours are all non-zero, so a drawn bitmap would show at (8,8).
    SetU32(dib.Info, 4, 60000);
    SetU32(dib.Info, 8, 60000);
    TEmfBuilder b(16, 16);
    b.StretchDIBits(0, 0, 16, 16, 0, 0, 2, 2, dib);
    TDIB out;
    ASSERT_TRUE(DecodeMetafile(b.Finish(), out));
    EXPECT_EQ(out.Pixel(8, 8), 0u);
}

// Drawing stops once a picture has cost its work budget, so no file can keep the decoder busy.
TEST(MetafileDamage, WorkBudgetEndsEndlessDrawing) {
    TEmfBuilder b(4096, 4096);
    b.NullPen();
    // Forty fills of 4096 x 4096 come to about 671 million pixels. Each brush has its own number
    // as its red value, so the centre pixel names the last rectangle that reached it.
    for (uint32_t i = 1; i <= 40; ++i)
        b.Brush(i, ColorRef(uint8_t(i), 0, 0)).Rectangle(0, 0, 4096, 4096);
    TDIB out;
    ASSERT_TRUE(DecodeMetafile(b.Finish(), out));
    EXPECT_EQ(out.Width(), 4096);
    const TColor centre = out.Pixel(2048, 2048);
    EXPECT_NE(centre, 0u);
    EXPECT_LT(RedOf(centre), 40) << "the last rectangles are not drawn";
}

// Every byte of the sample pictures overwritten in turn: whatever the result, the decoder
// comes back (run under the sanitizers to see out-of-bounds reads).
TEST(MetafileDamage, SurvivesEveryByteOverwritten) {
    for (const std::string& sample : {SampleEmf(), SampleWmf(), ShowcaseEmf()}) {
        // Samples above 1000 bytes are probed at every fifth byte to keep the number of decodes
        // down.
        const size_t step = sample.size() > 1000 ? 5 : 1;
        for (size_t i = 0; i < sample.size(); i += step)
            for (char v : {'\0', '\xFF', '\x80', '\x7F'}) {
                // Each round starts from a fresh copy, so exactly one byte differs from the
                // sample. In the top byte of a little-endian field, 0xFF and 0x80 make a signed
                // value negative and 0x7F makes it huge.
                std::string bytes = sample;
                bytes[i] = v;
                TDIB out;
                std::string error;
                if (DecodeMetafile(bytes, out, &error)) {
                    EXPECT_FALSE(out.Empty());
                    EXPECT_LE(out.Width(), 4096);
                    EXPECT_LE(out.Height(), 4096);
                }
            }
    }
}

TEST(MetafileDamage, DispatchedByKindByte) {
    TDIB out;
    EXPECT_TRUE(DecodePicture(gkMetafile, SampleWmf(), out));
    EXPECT_EQ(out.Width(), 96);
    EXPECT_FALSE(DecodePicture(gkJpeg, SampleWmf(), out));
}
