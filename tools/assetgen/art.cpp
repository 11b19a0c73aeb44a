/*
 * Wraps cairo drawing and supplies the procedural colour tools the picture makers build on. A
 * TCanvas is drawn on through its context and then read back pixel by pixel into a TDIB, either
 * cut out against a key colour or blended over a background. The path helpers only add to the
 * current path, while the gradient helpers replace the source, so callers combine them before
 * filling. TTileNoise and TRng depend on nothing but their seeds and arguments, so pictures made
 * from them come out the same again.
 */
#include "art.h"

#include <algorithm>
#include <cmath>

// The surface must be created before the context that draws on it. A new ARGB32 surface starts
// fully transparent, so untouched pixels later read as alpha 0.
TCanvas::TCanvas(int width, int height)
    : FWidth(width),
      FHeight(height),
      FSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      FCr(cairo_create(FSurface)) {}

TCanvas::~TCanvas() {
    cairo_destroy(FCr);
    cairo_surface_destroy(FSurface);
}

namespace {

// Straight (not premultiplied) colour and alpha of one canvas pixel.
void ReadPixel(cairo_surface_t* s, int x, int y, int& r, int& g, int& b, int& a) {
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    // Cairo stores a pixel as a native 32-bit word with alpha in the top byte. Rows are stride
    // bytes apart, which may be more than width * 4.
    const uint32_t p = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
    a = int(p >> 24);
    r = int((p >> 16) & 255);
    g = int((p >> 8) & 255);
    b = int(p & 255);
    // Undoes the premultiplication with rounding: a stored 64 at alpha 128 gives (64 * 255 + 64) /
    // 128 = 128. Alpha 0 is left out to avoid dividing by zero, and 255 needs no change.
    if (a > 0 && a < 255) {
        r = std::min(255, (r * 255 + a / 2) / a);
        g = std::min(255, (g * 255 + a / 2) / a);
        b = std::min(255, (b * 255 + a / 2) / a);
    }
}

}  // namespace

TDIB TCanvas::Keyed(TColor key) const {
    // Pending drawing must reach the memory before the pixels are read directly.
    cairo_surface_flush(FSurface);
    TDIB dib(FWidth, FHeight);
    for (int y = 0; y < FHeight; ++y)
        for (int x = 0; x < FWidth; ++x) {
            int r, g, b, a;
            ReadPixel(FSurface, x, y, r, g, b, a);
            TColor c = key;
            if (a >= 128) {
                c = RGB(uint8_t(r), uint8_t(g), uint8_t(b));
                // Flipping the lowest bit of red and blue moves ink off the key with no visible
                // change. With a black key, black ink becomes (1, 0, 1) here.
                if (c == key) c = RGB(uint8_t(r ^ 1), uint8_t(g), uint8_t(b ^ 1));
                // With any other key, black ink passes the test above and is lifted to (1, 1, 1).
                if (c == clBlack) c = RGB(1, 1, 1);
            }
            dib.SetPixel(x, y, c);
        }
    return dib;
}

TDIB TCanvas::Over(TColor background) const {
    cairo_surface_flush(FSurface);
    TDIB dib(FWidth, FHeight);
    for (int y = 0; y < FHeight; ++y)
        for (int x = 0; x < FWidth; ++x) {
            int r, g, b, a;
            ReadPixel(FSurface, x, y, r, g, b, a);
            // Mix applies the alpha weight itself, which is why ReadPixel has to return straight
            // colour. At alpha 0 the result is exactly the background.
            dib.SetPixel(x, y, Mix(background, RGB(uint8_t(r), uint8_t(g), uint8_t(b)), a / 255.0));
        }
    return dib;
}

void SetColor(cairo_t* cr, int r, int g, int b, double alpha) {
    cairo_set_source_rgba(cr, r / 255.0, g / 255.0, b / 255.0, alpha);
}

// Adds a unit circle under a scaled matrix. Restoring the matrix before returning keeps a later
// stroke evenly wide, and the new sub-path prevents a line from the previous point. Both radii
// must be non-zero, or the matrix cannot be inverted.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

// Only the corners are drawn; cairo_arc joins each one to the current point with a straight line,
// which forms the sides. The radius should not exceed half the shorter side.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - radius, y + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, x + radius, y + h - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void FillStroke(cairo_t* cr, int r, int g, int b, int or_, int og, int ob, double width) {
    SetColor(cr, r, g, b);
    cairo_fill_preserve(cr);
    SetColor(cr, or_, og, ob);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

namespace {
void AddStop(cairo_pattern_t* p, double at, TColor c) {
    cairo_pattern_add_color_stop_rgb(p, at, RedOf(c) / 255.0, GreenOf(c) / 255.0,
                                     BlueOf(c) / 255.0);
}
}  // namespace

void LinearSource(cairo_t* cr, double x0, double y0, double x1, double y1, TColor a, TColor b) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    AddStop(p, 0, a);
    AddStop(p, 1, b);
    cairo_set_source(cr, p);
    // The context holds its own reference to the pattern, so the local one can be dropped at once.
    cairo_pattern_destroy(p);
}

void RadialSource(cairo_t* cr, double cx, double cy, double r, TColor inner, TColor outer) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    AddStop(p, 0, inner);
    AddStop(p, 1, outer);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

double TTileNoise::Gradient(int ix, int iy, int cellsX, int cellsY, double dx, double dy) const {
    // Wrapping the lattice index is what makes the noise tile. The second modulo handles
    // negatives: -1 with 4 cells becomes 3.
    ix = ((ix % cellsX) + cellsX) % cellsX;
    iy = ((iy % cellsY) + cellsY) % cellsY;
    // The cell counts are part of the hash, so octaves of different fineness do not share
    // gradients.
    uint32_t h = FSeed ^ (uint32_t(ix) * 374761393u) ^ (uint32_t(iy) * 668265263u) ^
                 (uint32_t(cellsX * 131 + cellsY) * 2246822519u);
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    const double angle = (h & 0xFFFF) * (2 * M_PI / 65536.0);
    return std::cos(angle) * dx + std::sin(angle) * dy;
}

double TTileNoise::AtXY(double x, double y, int cellsX, int cellsY) const {
    const double fx = x * cellsX / FPeriod, fy = y * cellsY / FPeriod;
    const int ix = int(std::floor(fx)), iy = int(std::floor(fy));
    const double dx = fx - ix, dy = fy - iy;
    // This fade curve has zero slope and curvature at 0 and 1, so cell borders do not show. For x
    // = 100, period 256 and 4 cells, fx is 1.5625, so ix is 1 and dx 0.5625.
    const double tx = dx * dx * dx * (dx * (dx * 6 - 15) + 10);
    const double ty = dy * dy * dy * (dy * (dy * 6 - 15) + 10);
    const double a = Gradient(ix, iy, cellsX, cellsY, dx, dy);
    const double b = Gradient(ix + 1, iy, cellsX, cellsY, dx - 1, dy);
    const double c = Gradient(ix, iy + 1, cellsX, cellsY, dx, dy - 1);
    const double d = Gradient(ix + 1, iy + 1, cellsX, cellsY, dx - 1, dy - 1);
    const double v = (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
    // The raw noise stays within about 0.71 either side of zero, so the scaled value can pass the
    // ends slightly and is clamped. At a lattice point it is exactly 0.5.
    return std::clamp(0.5 + v * 0.75, 0.0, 1.0);
}

double TTileNoise::Fractal(double x, double y, int cells, int octaves) const {
    double sum = 0, weight = 1, total = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += At(x, y, cells << o) * weight;
        total += weight;
        weight *= 0.5;
    }
    // Dividing by the summed weights, 1.75 for three octaves, keeps the result in [0, 1]. At least
    // one octave is required.
    return sum / total;
}

// A xorshift step. Zero would repeat forever, but a non-zero state never reaches it because the
// steps are reversible.
uint32_t TRng::Next() {
    FState ^= FState << 13;
    FState ^= FState >> 17;
    FState ^= FState << 5;
    return FState;
}

TColor Mix(TColor a, TColor b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    auto ch = [t](int x, int y) { return uint8_t(std::lround(x + (y - x) * t)); };
    return RGB(ch(RedOf(a), RedOf(b)), ch(GreenOf(a), GreenOf(b)), ch(BlueOf(a), BlueOf(b)));
}

// Channels are clamped separately, so 200 scaled by 1.3 gives 255, not a wrapped 260.
TColor Scale(TColor c, double f) {
    auto ch = [f](int x) { return uint8_t(std::clamp(std::lround(x * f), 0L, 255L)); };
    return RGB(ch(RedOf(c)), ch(GreenOf(c)), ch(BlueOf(c)));
}
