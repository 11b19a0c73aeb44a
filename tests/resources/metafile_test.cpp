/*
 * Draws small metafiles built record by record and compares chosen pixels with exact colours. Each
 * test builds bytes with a fixture builder, decodes them through Decode and hands the bitmap to
 * ExpectPixels. Probes sit just inside and just outside the edges, so a rounding error of one
 * pixel fails the test. Two parameterised suites keep the expected pixels fixed while the records
 * vary: one reaches the same rectangle through different coordinate mappings, the other places the
 * same bitmap through different EMF and WMF records.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>

#include "picture_fixtures.h"
#include "platform/png_writer.h"
#include "platform/surface.h"
#include "resources/picture_decoders.h"
#include "support/case_print.h"

namespace {

constexpr TColor Red = RGB(255, 0, 0), Green = RGB(0, 255, 0), Blue = RGB(0, 0, 255);
constexpr TColor White = RGB(255, 255, 255), Yellow = RGB(255, 255, 0);
constexpr TColor Magenta = RGB(255, 0, 255), Cyan = RGB(0, 255, 255);

// Uses EXPECT because GoogleTest's ASSERT macros need a function returning void. After a failed
// decode the caller still gets a bitmap, and the checks on its size report the rest.
TDIB Decode(const std::string& bytes) {
    TDIB out;
    std::string error;
    EXPECT_TRUE(DecodeMetafile(bytes, out, &error)) << error;
    return out;
}

struct TProbe {
    int X, Y;
    TColor Want;
};

void ExpectPixels(const TDIB& dib, std::initializer_list<TProbe> probes) {
    for (const TProbe& p : probes) {
        // The range check comes before the pixel read. A failed ASSERT leaves only this helper, so
        // the calling test carries on.
        ASSERT_TRUE(p.X >= 0 && p.X < dib.Width() && p.Y >= 0 && p.Y < dib.Height());
        EXPECT_EQ(dib.Pixel(p.X, p.Y), p.Want) << "at " << p.X << "," << p.Y;
    }
}

// Writes the picture as a PNG into $ZOP_FRAME_DIR when that is set, for looking at.
void SavePicture(const TDIB& dib, const std::string& name) {
    const char* dir = std::getenv("ZOP_FRAME_DIR");
    if (!dir || !*dir) return;
    std::filesystem::create_directories(dir);
    TDirectDrawSurface surface;
    surface.LoadFromDIB(dib);
    WritePng(std::string(dir) + "/" + name + ".png", surface);
}

// A 48 x 48 picture in device units (MM_TEXT) with a null pen and a red brush selected.
TEmfBuilder Canvas48() {
    TEmfBuilder b(48, 48);
    b.NullPen().Brush(1, ColorRef(255, 0, 0));
    return b;
}

}  // namespace

TEST(Metafile, EmfDrawsShapesThroughItsMapping) {
    const TDIB dib = Decode(SampleEmf());
    SavePicture(dib, "metafile_sample_emf");
    ASSERT_EQ(dib.Width(), 96);
    ASSERT_EQ(dib.Height(), 72);
    // The sample maps 10 logical units to one pixel, so its rectangle (100,100)-(400,300) fills
    // pixels 10 to 39 across and 10 to 29 down. The triangle's left edge is at x = 65 on row 40,
    // well to the right of the probe at 52.
    ExpectPixels(dib, {
                          {5, 5, 0},        // background stays black
                          {25, 20, Red},    // inside the rectangle
                          {10, 10, Red},    // its top left pixel
                          {39, 29, Red},    // its bottom right pixel
                          {40, 20, 0},      // right and bottom edges are outside
                          {20, 30, 0},      //
                          {70, 20, Blue},   // triangle
                          {52, 40, 0},      // beside its slanted edge
                          {25, 55, Green},  // ellipse centre
                          {25, 40, White},  // its one-pixel outline at the top
                          {25, 69, White},  // and at the bottom
                          {11, 41, 0},      // box corner outside the ellipse
                      });
}

TEST(Metafile, PlaceableWmfDrawsInItsBoundingBox) {
    const TDIB dib = Decode(SampleWmf());
    SavePicture(dib, "metafile_sample_wmf");
    ASSERT_EQ(dib.Width(), 96);
    ASSERT_EQ(dib.Height(), 72);
    // At 1440 units per inch and 96 dpi a pixel is 15 units, so (150,150)-(600,450) becomes
    // (10,10)-(40,30). The one-pixel cyan outline lies inside that box, on its first and last rows
    // and columns.
    ExpectPixels(dib, {
                          {70, 20, Yellow},
                          {52, 40, 0},
                          {25, 20, Magenta},
                          {10, 10, Cyan},
                          {39, 29, Cyan},
                          {25, 10, Cyan},
                          {11, 11, Magenta},
                          {40, 20, 0},
                          {5, 60, 0},
                      });
}

TEST(Metafile, FillModeDecidesTheMiddleOfAStar) {
    for (uint32_t mode : {1u, 2u}) {
        TEmfBuilder b = Canvas48();
        b.Record(19, {int32_t(mode)});
        // The points take every second corner of a pentagon, so the outline winds twice around the
        // middle. Alternate filling counts two crossings as outside, while winding filling sees a
        // non-zero count and fills.
        b.Polygon({{24, 2}, {37, 42}, {3, 17}, {45, 17}, {11, 42}});
        const TDIB dib = Decode(b.Finish());
        SCOPED_TRACE(mode == 1 ? "ALTERNATE" : "WINDING");
        ExpectPixels(dib, {{24, 6, Red}, {24, 26, mode == 1 ? 0 : Red}, {2, 40, 0}});
    }
}

// The same rectangle of pixels (8,8)-(24,24) reached through different mappings.
struct TMappingCase {
    const char* Name;
    std::function<void(TEmfBuilder&)> Draw;
};

void PrintTo(const TMappingCase& c, std::ostream* out) { *out << c.Name; }

class MetafileMapping : public ::testing::TestWithParam<TMappingCase> {};

TEST_P(MetafileMapping, PlacesTheRectangle) {
    TEmfBuilder b = Canvas48();
    GetParam().Draw(b);
    const TDIB dib = Decode(b.Finish());
    // The first two probes are opposite corner pixels of the square and the last four touch it
    // from outside, so a shift or a wrong scale of one pixel shows up on some side.
    ExpectPixels(dib, {{8, 8, Red},
                       {23, 23, Red},
                       {16, 16, Red},
                       {7, 8, 0},
                       {8, 7, 0},
                       {24, 23, 0},
                       {23, 24, 0}});
}

// Each case picks logical coordinates that its own mapping turns into 8 and 24. In twips, for
// example, 96 dpi gives 15 units per pixel, so 120 becomes 8 and 360 becomes 24, and the y values
// are negative because that mode counts upwards.
INSTANTIATE_TEST_SUITE_P(
    Modes, MetafileMapping,
    ::testing::Values(
        TMappingCase{"Text", [](TEmfBuilder& b) { b.Rectangle(8, 8, 24, 24); }},
        TMappingCase{"WindowOrigin",
                     [](TEmfBuilder& b) {
                         // The window origin is subtracted, so 0 - (-8) = 8 and 16 - (-8) = 24.
                         b.Record(10, {-8, -8}).Rectangle(0, 0, 16, 16);
                     }},
        TMappingCase{"ViewportOrigin",
                     [](TEmfBuilder& b) {
                         // The viewport origin is added after scaling: 4 + 4 = 8 and 20 + 4 = 24.
                         b.Record(12, {4, 4}).Rectangle(4, 4, 20, 20);
                     }},
        TMappingCase{"Anisotropic",
                     [](TEmfBuilder& b) { b.Anisotropic(6, 6, 48, 48).Rectangle(1, 1, 3, 3); }},
        TMappingCase{"Isotropic",
                     [](TEmfBuilder& b) {
                         // The extents alone would scale x by 48 / 6 = 8 and y by 48 / 12 = 4. The
                         // isotropic mode uses the smaller factor for both axes, so 2 becomes 8
                         // and 6 becomes 24.
                         b.Record(17, {7}).Record(9, {6, 12}).Record(11, {48, 48});
                         b.Rectangle(2, 2, 6, 6);
                     }},
        TMappingCase{"TwipsWithYUp",
                     [](TEmfBuilder& b) { b.Record(17, {6}).Rectangle(120, -120, 360, -360); }},
        TMappingCase{"MirroredAnisotropic",
                     [](TEmfBuilder& b) {
                         // Opposite signs in the extents give a scale of -1, and the viewport
                         // origin moves the result back into view: 48 - 40 = 8 and 48 - 24 = 24.
                         // The corners arrive swapped and must be put in order before filling.
                         b.Anisotropic(-48, -48, 48, 48).Record(12, {48, 48});
                         b.Rectangle(24, 24, 40, 40);
                     }},
        TMappingCase{"WorldTransform",
                     [](TEmfBuilder& b) {
                         // The record holds floats, but the builder takes 32-bit integers, so the
                         // bits are copied unchanged.
                         const auto f = [](float v) {
                             int32_t i;
                             std::memcpy(&i, &v, 4);
                             return i;
                         };
                         // The matrix scales by 2 and then shifts by 4: 2 * 2 + 4 = 8 and 10 * 2 +
                         // 4 = 24.
                         b.Record(35, {f(2), 0, 0, f(2), f(4), f(4)}).Rectangle(2, 2, 10, 10);
                     }},
        TMappingCase{"RestoreDC",
                     [](TEmfBuilder& b) {
                         // Saves the state, moves the window origin by 100 and restores one level.
                         // If the origin survived the restore, the rectangle would land at -92,
                         // outside the picture.
                         b.Record(33, {}).Record(10, {100, 100}).Record(34, {-1});
                         b.Rectangle(8, 8, 24, 24);
                     }}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Metafile, PieRunsCounterclockwiseFromStartToEnd) {
    TEmfBuilder b = Canvas48();
    b.Record(47, {0, 0, 48, 48, 48, 24, 24, 0});  // from the right to the top
    const TDIB dib = Decode(b.Finish());
    // Counterclockwise from right to top is the upper right quarter alone. Run the other way, the
    // same two points would fill the other three quarters.
    ExpectPixels(dib, {{36, 12, Red}, {12, 12, 0}, {12, 36, 0}, {36, 36, 0}});
}

TEST(Metafile, WidePenCoversItsWidth) {
    TEmfBuilder b = Canvas48();
    // A pen 5 wide along y = 24 covers rows 22 to 26. The line starts at x = 8, so even a rounded
    // end stays clear of the probe at x = 4.
    b.Pen(2, 0, 5, ColorRef(0, 0, 255)).Record(27, {8, 24}).Record(54, {40, 24});
    const TDIB dib = Decode(b.Finish());
    ExpectPixels(dib, {{24, 22, Blue}, {24, 26, Blue}, {24, 20, 0}, {24, 28, 0}, {4, 24, 0}});
}

TEST(Metafile, FilledPathWithBezier) {
    TEmfBuilder b = Canvas48();
    std::string bez;
    // The body is four 32-bit bounds, a 32-bit point count of 3 and three points in 16-bit
    // coordinates. A zero high byte is enough because each value is below 128.
    for (int i = 0; i < 4; ++i) bez.append(4, '\0');
    bez += std::string("\x03\0\0\0", 4);
    for (int v : {8, 0, 40, 0, 40, 40}) bez += {char(v), '\0'};
    // The move inside the path gives the curve its start at (8,40). Closing the figure adds the
    // bottom edge, and the path has to be ended before it can be filled. The arch peaks at
    // (24,10), which leaves (10,10) outside.
    b.Record(59, {}).Record(27, {8, 40}).Record(88, bez).Record(61, {}).Record(60, {});
    b.Record(62, {0, 0, 0, 0});
    const TDIB dib = Decode(b.Finish());
    ExpectPixels(dib, {{30, 30, Red}, {10, 10, 0}, {44, 44, 0}});
}

// Every bitmap record places a 2 x 2 bitmap (red, green over blue, white); the picture maps
// one logical unit to 8 pixels, and the bitmap covers the logical square (1,1)-(1+n,1+n).
struct TBitmapCase {
    const char* Name;
    int Cells;  // half the logical size of the placed square
    std::function<std::string(const TDibParts&)> Build;
};

void PrintTo(const TBitmapCase& c, std::ostream* out) { *out << c.Name; }

class MetafileBitmap : public ::testing::TestWithParam<TBitmapCase> {};

// Colours are given in picture order, top row first. MakeDib24 stores the rows in either order, so
// both variants must look the same on screen.
TDibParts Quad(bool bottomUp = true) {
    return MakeDib24(2, 2, {Red, Green, Blue, White}, bottomUp);
}

TEmfBuilder Emf8() {
    TEmfBuilder b(48, 48);
    b.Anisotropic(6, 6, 48, 48);
    return b;
}

// Writes each value as a 16-bit word, low byte first, and puts the bitmap straight after them.
// These WMF records carry no offsets, so the pixel data must directly follow the bitmap header.
std::string Param16(std::initializer_list<int> values, const TDibParts& dib) {
    std::string s;
    for (int v : values) s += {char(v & 0xFF), char((v >> 8) & 0xFF)};
    return s + dib.Info + dib.Bits;
}

// Six units at 12 per inch are half an inch, or 48 pixels at 96 dpi, which gives the same 8 pixels
// per unit as Emf8.
TWmfBuilder Wmf8() { return TWmfBuilder(0, 0, 6, 6, 12); }

TEST_P(MetafileBitmap, PlacesTheBitmap) {
    const TBitmapCase& c = GetParam();
    const TDIB dib = Decode(c.Build(Quad()));
    ASSERT_EQ(dib.Width(), 48);
    // With Cells = 2 the square runs from 8 to 40 and each source pixel covers 16 pixels; with
    // Cells = 1 it runs from 8 to 24 and each covers 8.
    const int cell = 8 * c.Cells;  // half the placed square, in pixels
    const int x0 = 8;
    ExpectPixels(dib, {{x0 + cell / 2, x0 + cell / 2, Red},
                       {x0 + cell + cell / 2, x0 + cell / 2, Green},
                       {x0 + cell / 2, x0 + cell + cell / 2, Blue},
                       {x0 + 2 * cell - 1, x0 + 2 * cell - 1, White},
                       {x0 - 1, x0, 0},
                       {x0 + 2 * cell, x0 + 2 * cell, 0}});
}

// The source-copy raster operation 0x00CC0020 as two words, which WMF parameters store low word
// first.
constexpr int SrcCopyLow = 0x0020, SrcCopyHigh = 0x00CC;

INSTANTIATE_TEST_SUITE_P(
    Records, MetafileBitmap,
    ::testing::Values(
        TBitmapCase{"EmfStretchDIBits", 2,
                    [](const TDibParts& d) {
                        return Emf8().StretchDIBits(1, 1, 4, 4, 0, 0, 2, 2, d).Finish();
                    }},
        TBitmapCase{"EmfStretchDIBitsTopDown", 2,
                    [](const TDibParts&) {
                        // Ignores the shared bitmap and builds one with a negative height, so its
                        // first stored row is the top one.
                        return Emf8().StretchDIBits(1, 1, 4, 4, 0, 0, 2, 2, Quad(false)).Finish();
                    }},
        TBitmapCase{"EmfBitBlt", 1,
                    [](const TDibParts& d) {
                        // A plain blit has no source size: Blt leaves the two -1 values out when
                        // stretch is false. The 2 x 2 bitmap then covers 2 x 2 logical units,
                        // hence Cells = 1.
                        return Emf8().Blt(1, 1, 2, 2, 0, 0, -1, -1, d, false).Finish();
                    }},
        TBitmapCase{"EmfStretchBlt", 2,
                    [](const TDibParts& d) {
                        return Emf8().Blt(1, 1, 4, 4, 0, 0, 2, 2, d, true).Finish();
                    }},
        TBitmapCase{"WmfStretchDib", 2,
                    [](const TDibParts& d) {
                        // WMF stores arguments in the reverse of the GDI call order: raster
                        // operation, colour usage, source height and width, source y and x, then
                        // the target's height, width, y and x.
                        return Wmf8()
                            .Record(
                                0x0F43,
                                Param16({SrcCopyLow, SrcCopyHigh, 0, 2, 2, 0, 0, 4, 4, 1, 1}, d))
                            .Finish();
                    }},
        TBitmapCase{"WmfDibStretchBlt", 2,
                    [](const TDibParts& d) {
                        // Same order as the record above, but without the colour usage word.
                        return Wmf8()
                            .Record(0x0B41,
                                    Param16({SrcCopyLow, SrcCopyHigh, 2, 2, 0, 0, 4, 4, 1, 1}, d))
                            .Finish();
                    }},
        TBitmapCase{"WmfDibBitBlt", 1,
                    [](const TDibParts& d) {
                        // There is one size for both source and target here, so after the source
                        // position come 2, 2 for the size and 1, 1 for the target.
                        return Wmf8()
                            .Record(0x0940, Param16({SrcCopyLow, SrcCopyHigh, 0, 0, 2, 2, 1, 1}, d))
                            .Finish();
                    }}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Metafile, StretchDIBitsSourceRowsCountFromTheBottom) {
    // The source square (0,0)-(1,1) of a bottom-up bitmap is its bottom-left pixel.
    const TDIB dib = Decode(Emf8().StretchDIBits(1, 1, 2, 2, 0, 0, 1, 1, Quad()).Finish());
    ExpectPixels(dib, {{16, 16, Blue}, {8, 8, Blue}, {23, 23, Blue}, {24, 24, 0}});
}

TEST(Metafile, ShowcaseRenders) {
    const TDIB dib = Decode(ShowcaseEmf());
    SavePicture(dib, "metafile_showcase");
    EXPECT_EQ(dib.Width(), 232);
    EXPECT_EQ(dib.Height(), 160);
    // The last two probes are the centres of the two stars: winding fill paints the right one
    // white, and alternate fill leaves the background visible in the left one.
    ExpectPixels(
        dib,
        {{32, 30, RGB(220, 0, 0)}, {9, 9, Yellow}, {88, 134, White}, {32, 134, RGB(20, 30, 90)}});
}

TEST(Metafile, WmfReusesTheLowestFreeObjectSlot) {
    TWmfBuilder b(0, 0, 48, 48, 48);  // 1 logical unit = 2 pixels
    // Objects get slots in order of creation: red brush 0, green brush 1, null pen 2.
    b.Brush(ColorRef(255, 0, 0)).Brush(ColorRef(0, 255, 0)).Pen(5, 0, 0).Select(2);
    b.Record(0x01F0, {0});         // delete the red brush: slot 0 is free again
    b.Brush(ColorRef(0, 0, 255));  // takes slot 0
    // Selecting 0 must now find the blue brush. With slots handed out only in sequence, blue would
    // sit in slot 3.
    b.Select(0).Rectangle(0, 0, 12, 12);
    // Parameters are reversed again: end point (36,24), start point (48,36), then bottom, right,
    // top and left. The centre is at pixel (72,72), so the filled quarter holds (84,60).
    b.Select(1).Record(0x081A, {24, 36, 36, 48, 48, 48, 24, 24});  // pie: right to top
    const TDIB dib = Decode(b.Finish());
    ASSERT_EQ(dib.Width(), 96);
    ExpectPixels(dib, {{12, 12, Blue}, {84, 60, Green}, {60, 84, 0}, {60, 60, 0}});
}
