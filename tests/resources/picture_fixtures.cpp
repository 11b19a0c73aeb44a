/*
 * Builds the test pictures in memory: JPEG streams through libjpeg, and EMF and WMF files byte by
 * byte. The two metafile builders work alike. Drawing calls append finished records to a string,
 * and Finish puts a header in front and an end record behind, because the header needs the final
 * size and record figures. Finish works on copies, so it leaves the builder as it was. Tests patch
 * the results at fixed offsets and probe exact pixels, so a change to a layout, a coordinate or a
 * colour here has to be matched there.
 */
#include "picture_fixtures.h"

#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

void PutU16(std::string& s, uint16_t v) {
    s.push_back(char(v));
    s.push_back(char(v >> 8));
}

// Low half first, so together with PutU16 the value comes out little-endian on any host.
void PutU32(std::string& s, uint32_t v) {
    PutU16(s, uint16_t(v));
    PutU16(s, uint16_t(v >> 16));
}

// Copies the bits so that a float can travel through the integer field lists of the records.
int32_t FloatBits(float f) {
    int32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

constexpr uint32_t SrcCopy = 0x00CC0020;

}  // namespace

// Flat colours, red and green over blue and white, keep the quadrant centres close to their values
// after lossy compression. With an odd size the right and bottom parts get the extra column or
// row.
TDIB JpegQuadrants(int width, int height) {
    TDIB dib(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool right = x >= width / 2, bottom = y >= height / 2;
            dib.SetPixel(x, y,
                         !bottom ? (right ? RGB(0, 200, 0) : RGB(220, 0, 0))
                                 : (right ? RGB(255, 255, 255) : RGB(0, 0, 210)));
        }
    return dib;
}

std::string EncodeJpeg(const TDIB& picture, bool progressive, TJpegColours colours, int quality) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr errors{};
    // The error manager must be in place before the compressor is created, since creation already
    // reports problems through it. The standard one ends the process on a fatal error, so there is
    // no error path below.
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer libjpeg allocates the memory itself and enlarges it as needed. The caller
    // owns the result and has to free it.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = JDIMENSION(picture.Width());
    cinfo.image_height = JDIMENSION(picture.Height());
    // Both tables are indexed by the colour kind, so their order must match the enum, and a new
    // kind needs an entry in each.
    const int components[] = {3, 1, 4};
    const J_COLOR_SPACE spaces[] = {JCS_RGB, JCS_GRAYSCALE, JCS_CMYK};
    cinfo.input_components = components[colours];
    cinfo.in_color_space = spaces[colours];
    // Reads the input colour space to choose the stored one, so it must follow the lines above. It
    // also resets the other parameters, which is why quality and progression are set afterwards.
    // For CMYK input it turns on the Adobe marker.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    if (progressive) jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<JSAMPLE> row(size_t(picture.Width()) * cinfo.input_components);
    // libjpeg advances next_scanline itself with each row written, so the loop needs no counter of
    // its own.
    while (cinfo.next_scanline < cinfo.image_height) {
        const int y = int(cinfo.next_scanline);
        for (int x = 0; x < picture.Width(); ++x) {
            const TColor c = picture.Pixel(x, y);
            JSAMPLE* p = row.data() + size_t(x) * cinfo.input_components;
            if (colours == jcGrey) {
                p[0] = JSAMPLE((RedOf(c) * 299 + GreenOf(c) * 587 + BlueOf(c) * 114) / 1000);
            } else if (colours == jcCmyk) {
                // No black ink; inverted, 255 is no ink.
                p[0] = RedOf(c), p[1] = GreenOf(c), p[2] = BlueOf(c), p[3] = 255;
            } else {
                p[0] = RedOf(c), p[1] = GreenOf(c), p[2] = BlueOf(c);
            }
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    // Flushes the last data and stores the final buffer address and size, so neither may be used
    // before this call.
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::string out(reinterpret_cast<const char*>(buffer), size);
    // Destroying the compressor does not release the output buffer. It came from malloc inside
    // libjpeg, so it goes back through free.
    free(buffer);
    return out;
}

// Returns the 40-byte bitmap header and the pixel rows separately, because EMF records hold an
// offset and a size for each. The list must contain width * height colours, top row first.
TDibParts MakeDib24(int width, int height, const std::vector<TColor>& pixels, bool bottomUp) {
    TDibParts dib;
    PutU32(dib.Info, 40);
    PutU32(dib.Info, uint32_t(width));
    // A negative height marks rows stored from the top down.
    PutU32(dib.Info, uint32_t(bottomUp ? height : -height));
    PutU16(dib.Info, 1);
    PutU16(dib.Info, 24);
    for (int i = 0; i < 6; ++i) PutU32(dib.Info, 0);
    // Rows are padded to a multiple of 4 bytes: a width of 2 needs 6 bytes and takes (6 + 3) / 4 *
    // 4 = 8.
    const int stride = (width * 3 + 3) / 4 * 4;
    for (int row = 0; row < height; ++row) {
        const int y = bottomUp ? height - 1 - row : row;
        std::string line;
        for (int x = 0; x < width; ++x) {
            const TColor c = pixels[size_t(y) * width + x];
            // 24-bit bitmaps store blue first.
            line += {char(BlueOf(c)), char(GreenOf(c)), char(RedOf(c))};
        }
        line.resize(size_t(stride), '\0');
        dib.Bits += line;
    }
    return dib;
}

// --- EMF ---

TEmfBuilder::TEmfBuilder(int width, int height) : FWidth(width), FHeight(height) {
    Frame(0, 0, int32_t(std::lround(width * 2540.0 / 96)),
          int32_t(std::lround(height * 2540.0 / 96)));
}

// Replaces the frame derived by the constructor and leaves the pixel bounds alone, which lets a
// test make the two disagree. It takes effect in Finish, so it may come at any point before that.
TEmfBuilder& TEmfBuilder::Frame(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    FFrame[0] = left, FFrame[1] = top, FFrame[2] = right, FFrame[3] = bottom;
    return *this;
}

// Both overloads and the drawing helpers end up here. The body is padded to 4 bytes, and the
// stored size covers the padding and the 8 bytes of type and size, so a 30-byte body gives a size
// of 40. The count feeds the header.
TEmfBuilder& TEmfBuilder::Record(uint32_t type, const std::string& body) {
    std::string padded = body;
    padded.resize((padded.size() + 3) / 4 * 4, '\0');
    PutU32(FRecords, type);
    PutU32(FRecords, uint32_t(8 + padded.size()));
    FRecords += padded;
    ++FCount;
    return *this;
}

TEmfBuilder& TEmfBuilder::Record(uint32_t type, std::initializer_list<int32_t> fields) {
    std::string body;
    for (int32_t f : fields) PutU32(body, uint32_t(f));
    return Record(type, body);
}

// Creates the brush under a handle chosen by the caller and selects it at once, unlike the WMF
// builder, where selecting is a separate call. Finish declares 64 handles, so numbers should stay
// below that.
TEmfBuilder& TEmfBuilder::Brush(uint32_t handle, uint32_t colorRef, uint32_t style,
                                uint32_t hatch) {
    Record(39, {int32_t(handle), int32_t(style), int32_t(colorRef), int32_t(hatch)});
    return Select(handle);
}

TEmfBuilder& TEmfBuilder::Pen(uint32_t handle, uint32_t style, int32_t width, uint32_t colorRef) {
    // The width is stored as a point, of which x counts; the 0 after it is the unused y.
    Record(38, {int32_t(handle), int32_t(style), width, 0, int32_t(colorRef)});
    return Select(handle);
}

TEmfBuilder& TEmfBuilder::Select(uint32_t handle) { return Record(37, {int32_t(handle)}); }

// The high bit marks a stock object, which exists without being created.
TEmfBuilder& TEmfBuilder::NullPen() { return Select(0x80000008); }

TEmfBuilder& TEmfBuilder::Anisotropic(int32_t windowW, int32_t windowH, int32_t viewW,
                                      int32_t viewH) {
    // The mode has to come first, because GDI ignores extents while a fixed mapping mode is
    // active.
    Record(17, {8});
    Record(9, {windowW, windowH});
    return Record(11, {viewW, viewH});
}

TEmfBuilder& TEmfBuilder::Rectangle(int32_t l, int32_t t, int32_t r, int32_t b) {
    return Record(43, {l, t, r, b});
}

TEmfBuilder& TEmfBuilder::Ellipse(int32_t l, int32_t t, int32_t r, int32_t b) {
    return Record(42, {l, t, r, b});
}

// Writes zero bounds, the point count and the points. The record type and the coordinate width
// depend on the same flag and must agree: type 86 holds 16-bit points, type 3 holds 32-bit ones.
TEmfBuilder& TEmfBuilder::Polygon(const std::vector<std::pair<int, int>>& points,
                                  bool shortPoints) {
    std::string body;
    for (int i = 0; i < 4; ++i) PutU32(body, 0);  // bounds
    PutU32(body, uint32_t(points.size()));
    for (auto [x, y] : points) {
        if (shortPoints) {
            PutU16(body, uint16_t(x));
            PutU16(body, uint16_t(y));
        } else {
            PutU32(body, uint32_t(x));
            PutU32(body, uint32_t(y));
        }
    }
    return Record(shortPoints ? 86 : 3, body);
}

TEmfBuilder& TEmfBuilder::StretchDIBits(int32_t x, int32_t y, int32_t cx, int32_t cy, int32_t sx,
                                        int32_t sy, int32_t scx, int32_t scy,
                                        const TDibParts& dib) {
    std::string body;
    for (int32_t f :
         {0, 0, 0, 0, x, y, sx, sy, scx, scy, 80, int32_t(dib.Info.size()),
          int32_t(80 + dib.Info.size()), int32_t(dib.Bits.size()), 0, int32_t(SrcCopy), cx, cy})
        PutU32(body, uint32_t(f));
    return Record(81, body + dib.Info + dib.Bits);
}

TEmfBuilder& TEmfBuilder::Blt(int32_t x, int32_t y, int32_t cx, int32_t cy, int32_t sx, int32_t sy,
                              int32_t scx, int32_t scy, const TDibParts& dib, bool stretch) {
    // The plain record has 8 + 23 * 4 = 100 bytes before the bitmap, and the stretching one has
    // two more fields, which makes 108. Adding a field below means changing these numbers, as the
    // bitmap offsets are built on them.
    const int32_t fixed = stretch ? 108 : 100;
    // The two ones among the fields are the diagonal of the source transform, which is thereby the
    // identity.
    const int32_t one = FloatBits(1.0f);
    std::string body;
    for (int32_t f : {0,
                      0,
                      0,
                      0,
                      x,
                      y,
                      cx,
                      cy,
                      int32_t(SrcCopy),
                      sx,
                      sy,
                      one,
                      0,
                      0,
                      one,
                      0,
                      0,
                      0,
                      0,
                      fixed,
                      int32_t(dib.Info.size()),
                      int32_t(fixed + dib.Info.size()),
                      int32_t(dib.Bits.size())})
        PutU32(body, uint32_t(f));
    // The source size exists only in the stretching record; otherwise scx and scy go unused.
    if (stretch) {
        PutU32(body, uint32_t(scx));
        PutU32(body, uint32_t(scy));
    }
    return Record(stretch ? 77 : 76, body + dib.Info + dib.Bits);
}

// The end record is 20 bytes long and repeats its size in its last field. The header is 88 bytes,
// which fixes the start of the first record. Its bounds include the last pixel, hence width - 1,
// and its record count adds 2 for the header and the end record. The reference device is 960
// pixels over 254 mm, which is 10 inches.
std::string TEmfBuilder::Finish() const {
    std::string records = FRecords;
    PutU32(records, 14);  // EMR_EOF: no palette entries
    PutU32(records, 20);
    PutU32(records, 0);
    PutU32(records, 16);
    PutU32(records, 20);
    std::string h;
    PutU32(h, 1);
    PutU32(h, 88);
    for (int32_t v : {0, 0, FWidth - 1, FHeight - 1}) PutU32(h, uint32_t(v));
    for (int32_t v : FFrame) PutU32(h, uint32_t(v));
    PutU32(h, 0x464D4520);
    PutU32(h, 0x10000);
    PutU32(h, uint32_t(88 + records.size()));
    PutU32(h, FCount + 2);
    PutU16(h, 64);  // handles
    PutU16(h, 0);
    for (int i = 0; i < 3; ++i) PutU32(h, 0);                  // description, palette
    for (uint32_t v : {960u, 960u, 254u, 254u}) PutU32(h, v);  // 96 dpi reference device
    return h + records;
}

// --- WMF ---

TWmfBuilder::TWmfBuilder(int16_t left, int16_t top, int16_t right, int16_t bottom, uint16_t inch)
    : FBox{left, top, right, bottom}, FInch(inch) {}

// WMF sizes count 16-bit words: 3 for the size and function fields plus the parameters, so a
// rectangle with 8 bytes of them takes 7. An odd body gets a zero byte, as records must end on a
// word. The largest size is kept for the header.
TWmfBuilder& TWmfBuilder::Record(uint16_t function, const std::string& params) {
    std::string padded = params;
    if (padded.size() % 2) padded.push_back('\0');
    const uint32_t words = uint32_t(3 + padded.size() / 2);
    PutU32(FRecords, words);
    PutU16(FRecords, function);
    FRecords += padded;
    FMaxRecordWords = std::max(FMaxRecordWords, words);
    return *this;
}

TWmfBuilder& TWmfBuilder::Record(uint16_t function, std::initializer_list<int16_t> params) {
    std::string s;
    for (int16_t p : params) PutU16(s, uint16_t(p));
    return Record(function, s);
}

// Counts the object for the header and does not select it. The file stores no slot number; the
// player assigns the lowest free one, so callers work out the index for Select themselves.
TWmfBuilder& TWmfBuilder::Brush(uint32_t colorRef, uint16_t style) {
    ++FObjects;
    // The colour is split into two words, low word first.
    return Record(0x02FC, {int16_t(style), int16_t(colorRef & 0xFFFF), int16_t(colorRef >> 16), 0});
}

TWmfBuilder& TWmfBuilder::Pen(uint16_t style, int16_t width, uint32_t colorRef) {
    ++FObjects;
    return Record(0x02FA,
                  {int16_t(style), width, 0, int16_t(colorRef & 0xFFFF), int16_t(colorRef >> 16)});
}

TWmfBuilder& TWmfBuilder::Select(uint16_t index) { return Record(0x012D, {int16_t(index)}); }

// The point list keeps its natural order, count first and then x before y, unlike the reversed
// arguments of Rectangle.
TWmfBuilder& TWmfBuilder::Polygon(const std::vector<std::pair<int, int>>& points) {
    std::string s;
    PutU16(s, uint16_t(points.size()));
    for (auto [x, y] : points) {
        PutU16(s, uint16_t(x));
        PutU16(s, uint16_t(y));
    }
    return Record(0x0324, s);
}

TWmfBuilder& TWmfBuilder::Rectangle(int16_t l, int16_t t, int16_t r, int16_t b) {
    return Record(0x041B, {b, r, t, l});
}

// Puts three parts together: the 22-byte placeable header with box and units per inch, the 18-byte
// standard header, and the records with the end record. The size in the standard header is in
// words, 9 for that header plus the records, and leaves out the placeable part.
std::string TWmfBuilder::Finish() const {
    std::string records = FRecords;
    PutU32(records, 3);  // META_EOF
    PutU16(records, 0);
    std::string p;
    PutU32(p, 0x9AC6CDD7);
    PutU16(p, 0);
    for (int16_t v : FBox) PutU16(p, uint16_t(v));
    PutU16(p, FInch);
    PutU32(p, 0);
    uint16_t sum = 0;
    // The checksum is the XOR of the ten words before it. The casts to uint8_t stop a byte above
    // 0x7F from being sign-extended into the upper half.
    for (size_t i = 0; i < 20; i += 2) sum ^= uint16_t(uint8_t(p[i]) | uint8_t(p[i + 1]) << 8);
    PutU16(p, sum);
    std::string h;
    PutU16(h, 1);
    PutU16(h, 9);
    PutU16(h, 0x0300);
    PutU32(h, uint32_t(9 + records.size() / 2));
    PutU16(h, FObjects);
    PutU32(h, FMaxRecordWords);
    PutU16(h, 0);
    return p + h + records;
}

// --- Sample pictures ---

std::string SampleEmf() {
    TEmfBuilder b(96, 72);
    // Ten logical units make one pixel, so the rectangle below lands on (10,10)-(40,30).
    b.Anisotropic(960, 720, 96, 72);
    b.Brush(1, ColorRef(255, 0, 0)).NullPen().Rectangle(100, 100, 400, 300);
    b.Brush(2, ColorRef(0, 0, 255)).Polygon({{500, 100}, {900, 100}, {700, 500}}, true);
    b.Pen(3, 0, 0, ColorRef(255, 255, 255)).Brush(4, ColorRef(0, 255, 0));
    b.Ellipse(100, 400, 400, 700);
    return b.Finish();
}

std::string SampleWmf() {
    TWmfBuilder b(0, 0, 1440, 1080, 1440);
    // Window origin and extent take y before x, hence 1080 ahead of 1440.
    b.Record(0x020B, {0, 0}).Record(0x020C, {1080, 1440});
    // Slots follow creation order: yellow brush 0, null pen 1, and below them magenta brush 2 and
    // cyan pen 3. Inserting an object here shifts the numbers after it.
    b.Brush(ColorRef(255, 255, 0)).Select(0).Pen(5, 0, 0).Select(1);
    b.Polygon({{750, 150}, {1350, 150}, {1050, 750}});
    b.Brush(ColorRef(255, 0, 255)).Select(2).Pen(0, 0, ColorRef(0, 255, 255)).Select(3);
    b.Rectangle(150, 150, 600, 450);
    return b.Finish();
}

namespace {

std::vector<std::pair<int, int>> Star(int cx, int cy, int r) {
    std::vector<std::pair<int, int>> points;
    for (int k = 0; k < 5; ++k) {
        // Starts at the top, because y grows downwards, and moves on by 144 degrees, two fifths of
        // a turn. Joining every second corner makes the lines cross, which is what sets the two
        // fill rules apart.
        const double a = (-90 + 144.0 * k) * M_PI / 180;
        points.push_back(
            {int(std::lround(cx + r * std::cos(a))), int(std::lround(cy + r * std::sin(a)))});
    }
    return points;
}

// Record body for 16-bit polylines and Bezier curves: zero bounds, the count, then the points.
std::string PointList16(std::initializer_list<std::pair<int, int>> points) {
    std::string s;
    for (int i = 0; i < 4; ++i) PutU32(s, 0);
    PutU32(s, uint32_t(points.size()));
    for (auto [x, y] : points) {
        PutU16(s, uint16_t(x));
        PutU16(s, uint16_t(y));
    }
    return s;
}

}  // namespace

// Puts many record types into one picture in device pixels, for looking at and as a larger sample
// for the damage tests. Selected objects and modes carry over from row to row, so the order of the
// calls matters.
std::string ShowcaseEmf() {
    TEmfBuilder b(232, 160);
    // Background: a pattern blit without a bitmap.
    b.Brush(1, ColorRef(20, 30, 90));
    // The bitmap sizes of 0 mean there is no source; the raster operation copies the current brush
    // over the whole picture.
    b.Record(76, {0, 0, 0, 0, 0,   0, 232, 160, 0x00F00021, 0, 0, FloatBits(1), 0, 0, FloatBits(1),
                  0, 0, 0, 0, 100, 0, 100, 0});
    // Row 1: thick outline, rounded rectangle, hatched ellipse, stretched bitmap.
    b.Pen(2, 0, 4, ColorRef(255, 255, 0)).Brush(3, ColorRef(220, 0, 0)).Rectangle(8, 8, 56, 52);
    b.Pen(4, 0, 0, ColorRef(255, 255, 255)).Brush(5, ColorRef(0, 170, 0));
    b.Record(44, {64, 8, 112, 52, 20, 20});
    // A transparent background mode leaves the gaps between the hatch lines unpainted, so the blue
    // shows through.
    b.Record(18, {1}).Brush(6, ColorRef(0, 255, 255), 2, 5).Ellipse(120, 8, 168, 52);
    std::vector<TColor> checker;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            checker.push_back((x + y) % 2 ? RGB(255, 255, 255) : RGB(255, 128, 0));
    b.StretchDIBits(176, 8, 48, 44, 0, 0, 4, 4, MakeDib24(4, 4, checker));
    // Row 2: pie, chord, wide arc, wide polyline.
    b.Brush(7, ColorRef(255, 140, 0)).Record(47, {8, 60, 56, 104, 56, 82, 32, 60});
    // From the right side counterclockwise to the left side, so this closes off the upper part of
    // its ellipse.
    b.Brush(8, ColorRef(160, 60, 200)).Record(46, {64, 60, 112, 104, 112, 70, 64, 70});
    b.Pen(9, 0, 3, ColorRef(255, 255, 255)).Record(45, {120, 60, 168, 104, 168, 82, 120, 82});
    b.Pen(10, 0, 5, ColorRef(0, 200, 255));
    b.Record(87, PointList16({{180, 100}, {190, 64}, {200, 100}, {210, 64}, {220, 100}}));
    // Row 3: one star with each fill rule, a Bezier path, a polygon with a hole.
    b.NullPen().Brush(11, ColorRef(255, 255, 255));
    b.Record(19, {1}).Polygon(Star(32, 134, 22));
    b.Record(19, {2}).Polygon(Star(88, 134, 22));
    b.Pen(12, 0, 2, ColorRef(255, 255, 255)).Brush(13, ColorRef(255, 100, 180));
    b.Record(59, {}).Record(27, {124, 150});
    // Three points make one curve, since the current position set by the move serves as the start.
    b.Record(88, PointList16({{124, 110}, {166, 110}, {166, 150}}));
    b.Record(61, {}).Record(60, {}).Record(63, {0, 0, 0, 0});
    // The fill mode was left at winding by the second star. Both squares of the next shape run the
    // same way round, so only alternate filling leaves the inner one open.
    b.NullPen().Brush(14, ColorRef(120, 220, 120)).Record(19, {1});
    std::string poly;
    // Four bounds, then 2 polygons, 8 points in total and 4 points for each.
    for (int32_t v : {0, 0, 0, 0, 2, 8, 4, 4}) PutU32(poly, uint32_t(v));
    for (int32_t v :
         {176, 112, 224, 112, 224, 156, 176, 156, 188, 124, 212, 124, 212, 144, 188, 144})
        PutU32(poly, uint32_t(v));
    b.Record(8, poly);
    return b.Finish();
}
