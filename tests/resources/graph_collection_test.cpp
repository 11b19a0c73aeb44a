/*
 * Writes small container files of pictures and checks what TGraphCollection makes of them: order,
 * lookup by name, repeated names, damage and the limit on pixels. A missing file makes the load
 * return false, while a damaged record throws EGraphicError and leaves the pictures loaded before
 * it in place. Each load starts by dropping what the collection held. ContainerRecord builds
 * well-formed records from a kind, a name and data; RawRecord takes the length fields separately,
 * so they can disagree with the bytes.
 */
#include "resources/graph_collection.h"

#include <gtest/gtest.h>

#include "picture_fixtures.h"
#include "platform/files.h"
#include "resources/bytes.h"
#include "resources/picture_decoders.h"
#include "support/bmp_fixtures.h"
#include "support/case_print.h"
#include "support/graphics_fixtures.h"
#include "support/headless_game.h"

namespace {

// The two pictures differ in size as well as colour, so a width of 3 or 5 is enough to tell which
// one was loaded.
const std::string kRedBmp = SolidBmp(3, 2, clRed);
const std::string kBlueBmp = SolidBmp(5, 4, clBlue);
// Begins like a bitmap but has no room for a header, so a load that tries to decode it throws.
const std::string kDamagedBmp = "BM\x10garbage";

struct GraphCollectionTest : ::testing::Test {
    // Declared first, so it is constructed before the other members and destroyed after them.
    TTempDir Dir;
    TFiles Disk;
    TGraphCollection Pictures;

    // Overwrites the same file at each call, so one test can load several containers into the same
    // collection. An EGraphicError passes through to the caller.
    bool Load(const std::string& bytes) {
        WriteFile("c.ccg", bytes);
        Pictures.FileName = "c.ccg";
        return Pictures.LoadFromContainer(Disk);
    }
};

TEST_F(GraphCollectionTest, LoadsRecordsInOrderWithNamesAndPixels) {
    const std::string palette =
        MakeBmp8(4, 3, [](int x, int y) { return x == y ? RGB(10, 20, 30) : RGB(200, 100, 0); });
    ASSERT_TRUE(Load(ContainerRecord(1, "red", kRedBmp) + ContainerRecord(1, "pal", palette)));
    ASSERT_EQ(Pictures.Count(), 2);
    EXPECT_EQ(Pictures.GetGraphicName(0), "red");
    EXPECT_EQ(Pictures.GetGraphicName(1), "pal");
    EXPECT_EQ(Pictures.GetGraphicKind(1), gkBitmap);
    EXPECT_EQ(Pictures.GetGraphic(0).Width(), 3);
    EXPECT_EQ(Pictures.GetGraphic(0).Height(), 2);
    EXPECT_EQ(Pictures.GetGraphic(0).Pixel(2, 1), clRed);
    // (1, 1) lies on the diagonal and has the first colour; (2, 1) lies beside it and has the
    // second.
    EXPECT_EQ(Pictures.GetGraphic(1).Pixel(1, 1), RGB(10, 20, 30));
    EXPECT_EQ(Pictures.GetGraphic(1).Pixel(2, 1), RGB(200, 100, 0));
    EXPECT_EQ(Pictures.FindGraphic("pal"), 1);
    EXPECT_EQ(Pictures.FindGraphic("none"), -1);
}

TEST_F(GraphCollectionTest, MissingFileFailsEmptyFileSucceeds) {
    Pictures.FileName = "absent.ccg";
    EXPECT_FALSE(Pictures.LoadFromContainer(Disk));
    EXPECT_EQ(Pictures.Count(), 0);
    EXPECT_TRUE(Load(""));
    EXPECT_EQ(Pictures.Count(), 0);
}

TEST_F(GraphCollectionTest, OneTrailingByteIsIgnored) {
    ASSERT_TRUE(Load(ContainerRecord(1, "red", kRedBmp) + "\x07"));
    EXPECT_EQ(Pictures.Count(), 1);
}

// Read as a length, 01 02 stands for 00 00 01 02, that is 33619968, with nothing left in the file
// to fill it.
TEST_F(GraphCollectionTest, TwoOrThreeTrailingBytesAreADamagedRecord) {
    // A length field cut at the end reads as high-order bytes and leaves no kind byte.
    EXPECT_THROW(Load(ContainerRecord(1, "red", kRedBmp) + "\x01\x02"), EGraphicError);
    EXPECT_EQ(Pictures.Count(), 1);
}

// The name is looked up before the kind and the data are judged. The damaged second "a" would
// otherwise throw, and so would the last record, whose kind 9 is passed over only because its name
// is taken.
TEST_F(GraphCollectionTest, FirstOfTwoNamesWinsAndTheSecondIsNeverDecoded) {
    ASSERT_TRUE(Load(ContainerRecord(1, "a", kRedBmp) + ContainerRecord(1, "a", kDamagedBmp) +
                     ContainerRecord(1, "", kBlueBmp) + ContainerRecord(1, "", kDamagedBmp) +
                     ContainerRecord(9, "a", "")));
    ASSERT_EQ(Pictures.Count(), 2);
    EXPECT_EQ(Pictures.GetGraphic(0).Pixel(0, 0), clRed);
    EXPECT_EQ(Pictures.GetGraphicName(1), "");
    EXPECT_EQ(Pictures.GetGraphic(1).Width(), 5);
}

TEST_F(GraphCollectionTest, NamesDifferingInCaseAreDifferent) {
    ASSERT_TRUE(Load(ContainerRecord(1, "Zop", kRedBmp) + ContainerRecord(1, "zop", kBlueBmp)));
    EXPECT_EQ(Pictures.Count(), 2);
    EXPECT_EQ(Pictures.FindGraphic("zop"), 1);
}

struct TDamagedCase {
    // Also becomes the end of the test's name, so it has to be unique and made of letters and
    // digits only.
    const char* Name;
    std::string Bytes;
};

void PrintTo(const TDamagedCase& c, std::ostream* out) { *out << c.Name; }

// The parameter comes through WithParamInterface because the fixture already derives from Test;
// TestWithParam would bring in a second Test base.
class DamagedContainer : public GraphCollectionTest,
                         public ::testing::WithParamInterface<TDamagedCase> {};

TEST_P(DamagedContainer, FailsKeepingThePicturesBeforeIt) {
    EXPECT_THROW(Load(ContainerRecord(1, "good", kRedBmp) + GetParam().Bytes), EGraphicError);
    ASSERT_EQ(Pictures.Count(), 1);
    EXPECT_EQ(Pictures.GetGraphicName(0), "good");
}

// In a well-formed record the name's length counts the kind byte too: 2 covers \x01 and x. A
// length of 0 therefore leaves no kind, and a length that is negative or runs past the end has to
// be caught before it is used.
INSTANTIATE_TEST_SUITE_P(
    Records, DamagedContainer,
    ::testing::Values(
        TDamagedCase{"KindThree", ContainerRecord(3, "x", kRedBmp)},
        TDamagedCase{"EmptyNameField", RawRecord(0, "", int32_t(kRedBmp.size()), kRedBmp)},
        TDamagedCase{"UndecodableData", ContainerRecord(1, "x", kDamagedBmp)},
        TDamagedCase{"TruncatedData", ContainerRecord(1, "x", kBlueBmp).substr(0, 40)},
        TDamagedCase{"NegativeNameLength", RawRecord(-20, "\x01x", 4, "abcd")},
        TDamagedCase{"NegativeDataLength", RawRecord(2, "\x01x", -8, kRedBmp)},
        TDamagedCase{"NameLengthPastTheEnd", RawRecord(1000000, "\x01x", 0, "")}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(GraphCollectionTest, LoadingAgainFreesThePreviousPictures) {
    ASSERT_TRUE(Load(ContainerRecord(1, "a", kRedBmp) + ContainerRecord(1, "b", kRedBmp)));
    ASSERT_TRUE(Load(ContainerRecord(1, "c", kBlueBmp)));
    ASSERT_EQ(Pictures.Count(), 1);
    EXPECT_EQ(Pictures.GetGraphicName(0), "c");
    // A load that finds no file still empties the collection; the earlier pictures do not survive
    // it.
    Pictures.FileName = "absent.ccg";
    EXPECT_FALSE(Pictures.LoadFromContainer(Disk));
    EXPECT_EQ(Pictures.Count(), 0);
}

TEST_F(GraphCollectionTest, ClearAndDelete) {
    ASSERT_TRUE(Load(ContainerRecord(1, "a", kRedBmp) + ContainerRecord(1, "b", kBlueBmp) +
                     ContainerRecord(1, "c", kRedBmp)));
    // Removing "b" moves "c" from index 2 to 1, and the lookup by name has to follow. The next
    // call, with an index past the end, changes nothing.
    Pictures.Delete(1);
    Pictures.Delete(7);
    ASSERT_EQ(Pictures.Count(), 2);
    EXPECT_EQ(Pictures.GetGraphicName(1), "c");
    EXPECT_EQ(Pictures.FindGraphic("a"), 0);
    EXPECT_EQ(Pictures.FindGraphic("b"), -1);
    EXPECT_EQ(Pictures.FindGraphic("c"), 1);
    Pictures.Clear();
    EXPECT_EQ(Pictures.Count(), 0);
    EXPECT_EQ(Pictures.FindGraphic("a"), -1);
}

// An RLE8 picture of the given size whose pixel data is only the end-of-picture code: a few
// dozen bytes that decode to side x side pixels.
std::string EmptyRlePicture(int32_t side) {
    TBmpForm form;
    form.Width = form.Height = side;
    form.Bits = 8;
    form.Compression = 1;
    form.Palette = {clBlack};
    // The length is given because the data starts with a zero byte, at which a plain literal would
    // end.
    form.Pixels = std::string("\0\1", 2);
    return MakeBmpFile(form);
}

// Each picture is within the decoders' own limit; together they would take gigabytes.
TEST_F(GraphCollectionTest, ContainerOfTooManyPixelsIsDamaged) {
    std::string bytes;
    for (int i = 0; i < 12; ++i)
        bytes += ContainerRecord(1, "huge" + std::to_string(i), EmptyRlePicture(8192));
    // The file itself stays tiny, so the refusal comes from the pixels it claims and not from its
    // size in bytes.
    ASSERT_LT(bytes.size(), 2 * kBlockSize);
    EXPECT_THROW(Load(bytes), EGraphicError);
    // Pictures before a bad record are kept, so a count of 0 means the very first one, 8192 * 8192
    // = 67108864 pixels, is already over the limit.
    EXPECT_EQ(Pictures.Count(), 0);
}

// The pixels a container has left bound each next picture before it is decoded.
TEST(PictureBudget, APictureLargerThanThePixelsLeftIsRefused) {
    const std::string bmp = SolidBmp(10, 10, clRed);
    const std::string jpeg = EncodeJpeg(JpegQuadrants(16, 8), false);
    const std::string emf = SampleEmf();
    TDIB probe;
    ASSERT_TRUE(DecodePicture(gkMetafile, emf, probe));
    // Widened before multiplying, so the product is not computed in int. The metafile's size is
    // taken from a trial decoding, while the other two are known from how they were made: 10 * 10
    // and 16 * 8.
    const int64_t emfPixels = int64_t(probe.Width()) * probe.Height();
    struct TCase {
        uint8_t Kind;
        // A reference, so the strings above have to outlive the loop.
        const std::string& Bytes;
        int64_t Pixels;
    };
    for (const TCase& c :
         {TCase{gkBitmap, bmp, 100}, TCase{gkJpeg, jpeg, 128}, TCase{gkMetafile, emf, emfPixels}}) {
        SCOPED_TRACE(int(c.Kind));
        TDIB out;
        EXPECT_TRUE(DecodePicture(c.Kind, c.Bytes, out, nullptr, c.Pixels));
        std::string reason;
        // One pixel less than the picture needs is refused, while the exact number above is
        // accepted: the limit is inclusive.
        EXPECT_FALSE(DecodePicture(c.Kind, c.Bytes, out, &reason, c.Pixels - 1));
        EXPECT_FALSE(reason.empty());
    }
}

TEST_F(GraphCollectionTest, PicturesUpToThePixelLimitTogetherLoad) {
    const int32_t side = 2048;
    // 2048 * 2048 is 4194304 pixels. The limit has to be a whole multiple of that, or the division
    // would leave pixels over and the 1 x 1 picture below would still fit.
    const int64_t pictures = kMaxContainerPixels / (side * side);
    std::string bytes;
    for (int64_t i = 0; i < pictures; ++i)
        bytes += ContainerRecord(1, "p" + std::to_string(i), EmptyRlePicture(side));
    ASSERT_TRUE(Load(bytes));
    EXPECT_EQ(Pictures.Count(), pictures);
    EXPECT_THROW(Load(bytes + ContainerRecord(1, "one more", SolidBmp(1, 1, clRed))),
                 EGraphicError);
    EXPECT_EQ(Pictures.Count(), pictures);
}

TEST_F(GraphCollectionTest, ContainerSpanningManyBlocksLoadsWhole) {
    std::string bytes;
    for (int i = 0; i < 40; ++i)
        bytes += ContainerRecord(1, "p" + std::to_string(i), SolidBmp(20, 10, RGB(0, 0, 9)));
    // Over three blocks long, so a record that straddles a block's end has to be pieced together;
    // the last pixel of the last picture would show bytes lost on the way.
    ASSERT_GT(bytes.size(), 3 * kBlockSize);
    ASSERT_TRUE(Load(bytes));
    EXPECT_EQ(Pictures.Count(), 40);
    EXPECT_EQ(Pictures.GetGraphic(39).Pixel(19, 9), RGB(0, 0, 9));
}

}  // namespace
