// The level backgrounds: seamless tiles in deep, quiet tones. They stay dark and calm so that
// the display's light texts, the red and white discs, the target pictures and the sight's light
// ring stand out on every one of them; each keeps its own hue and pattern.
#include <cmath>
#include <functional>

#include "art.h"
#include "file_formats.h"
#include "pictures.h"

namespace {

using TShader = std::function<TColor(int x, int y)>;

// Calls the shader once per pixel, row by row. The tile is seamless only if the shader itself
// repeats every size pixels in both directions.
TDIB Shade(int size, const TShader& shader) {
    TDIB dib(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) dib.SetPixel(x, y, shader(x, y));
    return dib;
}

// An S-shaped step from 0 at e0 to 1 at e1, which must differ. Smooth(0.55, 0.75, 0.6) has t =
// 0.25 and returns about 0.16.
double Smooth(double e0, double e1, double v) {
    double t = std::clamp((v - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

TDIB Sky() {
    // An evening sky: deep blue with a few soft, faint veils of cloud.
    const int s = 256;
    TTileNoise n(11, s);
    return Shade(s, [&](int x, int y) {
        // Four octaves starting at 4 cells give features of 64, 32, 16 and 8 pixels.
        const double v = n.Fractal(x, y, 4, 4);
        const TColor base = Mix(RGB(22, 44, 96), RGB(34, 62, 124), n.At(x, y, 2));
        // The veil covers at most 55 percent, so the base blue shows through even the thickest
        // cloud.
        return Mix(base, RGB(70, 92, 146), Smooth(0.55, 0.75, v) * 0.55);
    });
}

TDIB Clouds() {
    // A cloudy dusk: slate clouds drifting over a darker blue.
    const int s = 256;
    TTileNoise n(23, s);
    return Shade(s, [&](int x, int y) {
        const double v = n.Fractal(x, y, 4, 4);
        // The same noise sampled at an offset acts as the shadow of the clouds. The noise is
        // periodic, so the shift does not break the tiling.
        const double shadow = n.Fractal(x + 6, y + 9, 4, 4);
        const double cloud = Smooth(0.46, 0.66, v);
        TColor c = Mix(RGB(20, 32, 66), RGB(70, 80, 106), cloud);
        // Multiplying by cloud confines the shading to cloud pixels and leaves the open sky alone.
        return Mix(c, RGB(38, 44, 66), Smooth(0.5, 0.7, shadow) * cloud * 0.5);
    });
}

TDIB Wood() {
    // Walnut planks with a soft grain.
    const int s = 256, plank = 64;
    TTileNoise n(37, s);
    // Each plank has its own tint and a butt joint at its own height.
    const double tint[4] = {1.0, 0.9, 1.06, 0.95};
    const int joint[4] = {40, 170, 100, 230};
    return Shade(s, [&](int x, int y) {
        // 256 / 64 gives planks 0 to 3, which index both tables. A different size or plank width
        // needs tables of matching length.
        const int p = x / plank, px = x % plank;
        const double warp = n.Fractal(x, y, 8, 3) * 6;
        // The noise bends the rings by up to 6 pixels, and the phase p * 2.1 stops neighbouring
        // planks from showing the same grain.
        const double rings = 0.5 + 0.5 * std::sin((px + warp) * 0.55 + p * 2.1);
        const double fibre = n.At(x, y, 64) * 0.25;
        TColor c = Mix(RGB(62, 36, 20), RGB(92, 56, 30), rings * 0.6 + fibre);
        c = Scale(c, tint[p]);
        // The last column of one plank and the first of the next form a groove two pixels wide. It
        // also falls on the tile's own edge, at columns 255 and 0.
        if (px == 0 || px == plank - 1) c = Scale(c, 0.5);
        if (px == 1) c = Scale(c, 1.12);
        if (y == joint[p]) c = Scale(c, 0.55);
        return c;
    });
}

TDIB Brick() {
    // Dark red bricks in sooty mortar.
    const int s = 256, bw = 64, bh = 32;
    TTileNoise n(41, s);
    TRng rng(5);
    // One tone per brick, 8 rows by 4 columns, drawn before shading so that all pixels of a brick
    // agree.
    double tone[8][4];
    for (auto& row : tone)
        for (double& t : row) t = 0.85 + 0.22 * rng.Real();
    return Shade(s, [&](int x, int y) {
        const int row = y / bh;
        // Odd rows move by half a brick, and the modulo joins the brick cut by the tile edge. In
        // row 1, x = 240 gives 272 % 256 = 16 and x = 0 gives 32, both in column 0, so they share
        // a tone.
        const int shifted = (x + (row % 2) * (bw / 2)) % s;
        const int col = shifted / bw, bx = shifted % bw, by = y % bh;
        const double grain = n.Fractal(x, y, 32, 3);
        // Mortar takes the first three pixels on the left and top of a cell; the lighter edge
        // below therefore starts at 3.
        if (bx < 3 || by < 3) return Mix(RGB(34, 30, 30), RGB(48, 44, 42), grain);
        TColor c = Mix(RGB(86, 34, 24), RGB(110, 48, 32), grain);
        c = Scale(c, tone[row][col]);
        if (bx == 3 || by == 3) c = Scale(c, 1.12);
        if (bx == bw - 1 || by == bh - 1) c = Scale(c, 0.8);
        return c;
    });
}

TDIB Grass() {
    // Deep green grass in the evening.
    const int s = 256;
    TTileNoise n(53, s);
    return Shade(s, [&](int x, int y) {
        // 128 cells across and 16 down make cells 2 pixels wide and 16 high, which draws the noise
        // out into upright blades. The second layer is twice as large.
        const double blades = n.AtXY(x, y, 128, 16);
        const double blades2 = n.AtXY(x + 1, y + 40, 64, 8);
        const double patch = n.Fractal(x, y, 4, 3);
        TColor c = Mix(RGB(16, 46, 18), RGB(36, 80, 30), blades * 0.6 + blades2 * 0.4);
        return Mix(c, RGB(44, 72, 26), Smooth(0.55, 0.8, patch) * 0.35);
    });
}

TDIB Water() {
    // Deep water with faint light netting on it.
    const int s = 256;
    TTileNoise n(67, s);
    return Shade(s, [&](int x, int y) {
        const double w1 = n.Fractal(x, y, 4, 3);
        const double w2 = n.Fractal(x + 31, y + 77, 4, 3);
        // The added y term makes 256 / 64 = 4 whole turns down the tile, and the x term below
        // makes 2 across, so the waves meet at the edges.
        const double caustic = std::abs(std::sin(2 * M_PI * (w1 * 2 + y / 64.0)));
        const double caustic2 = std::abs(std::sin(2 * M_PI * (w2 * 2 + x / 128.0)));
        // Light peaks where either sine crosses zero. The sixth power thins it to lines: at a
        // minimum of 0.5 only about 0.016 is left.
        const double light = std::pow(1 - std::min(caustic, caustic2), 6);
        TColor c = Mix(RGB(10, 42, 76), RGB(16, 60, 98), w1);
        return Mix(c, RGB(56, 112, 140), light * 0.55);
    });
}

TDIB NightSky() {
    const int s = 256;
    TTileNoise n(71, s);
    TDIB dib = Shade(s, [&](int x, int y) {
        const double haze = Smooth(0.45, 0.85, n.Fractal(x, y, 2, 5));
        return Mix(RGB(8, 12, 40), RGB(44, 34, 86), haze * 0.7);
    });
    TRng rng(9);
    // Stars are blended one after another onto the finished sky, so overlapping ones build on each
    // other. The order of the random draws fixes the whole pattern.
    for (int i = 0; i < 140; ++i) {
        const int x = rng.Int(s), y = rng.Int(s);
        const double b = 0.35 + 0.65 * rng.Real();
        const TColor star = Mix(RGB(200, 210, 255), RGB(255, 246, 214), rng.Real());
        dib.SetPixel(x, y, Mix(dib.Pixel(x, y), star, b));
        // b runs from 0.35 to 1, so roughly 23 percent of the stars, about 32 of 140, pass this
        // limit.
        if (b > 0.85) {  // bright stars get a small cross of light
            for (int d : {-1, 1}) {
                // Adding s before the modulo keeps the index from going negative: x = 0 with d =
                // -1 lands on column 255.
                const int xs = (x + d + s) % s, ys = (y + d + s) % s;
                dib.SetPixel(xs, y, Mix(dib.Pixel(xs, y), star, 0.45));
                dib.SetPixel(x, ys, Mix(dib.Pixel(x, ys), star, 0.45));
            }
        }
    }
    return dib;
}

TDIB Fabric() {
    // 192 is four repeats of the 48-pixel band sequence, so the tartan closes at the edges. 256
    // would cut a band short.
    const int s = 192;
    // A dark tartan: the same band sequence across and down, woven over and under.
    auto band = [](int v) {
        const int k = v % 48;
        if (k < 18) return RGB(24, 40, 76);
        if (k < 22) return RGB(96, 82, 40);
        if (k < 40) return RGB(22, 58, 36);
        return RGB(14, 18, 30);
    };
    return Shade(s, [&](int x, int y) {
        // Marks diagonal stripes two pixels wide, repeating every 4 pixels, which also divides
        // 192.
        const bool warp = ((x + y) / 2) % 2 == 0;
        TColor c = Mix(band(x), band(y), 0.5);
        // The thread on top ends up with 0.5 * 0.55 + 0.45 = 72.5 percent of the colour, the one
        // beneath with the rest.
        c = Mix(c, warp ? band(x) : band(y), 0.45);
        return Scale(c, ((x + y) % 2) ? 1.0 : 0.92);
    });
}

TDIB Metal() {
    // A gunmetal tread plate.
    const int s = 128, cell = 32;
    TTileNoise n(83, s);
    return Shade(s, [&](int x, int y) {
        // 2 cells across and 64 down stretch the first layer into streaks 64 pixels long and 2
        // high, like brushed metal.
        const double brush = n.AtXY(x, y, 2, 64) * 0.6 + n.At(x, y, 64) * 0.4;
        TColor c = Mix(RGB(44, 50, 58), RGB(62, 68, 78), brush);
        // Raised diamonds, lit from the top left.
        const int cx = x % cell - cell / 2, cy = y % cell - cell / 2;
        // Alternate cells swap the two diagonal axes, turning their diamond by 90 degrees. The
        // tile has four cells a side, an even number, so the alternation survives the wrap.
        const int alt = ((x / cell) + (y / cell)) % 2;
        const double u = alt ? (cx + cy) : (cx - cy);
        const double v = alt ? (cx - cy) : (cx + cy);
        // u and v are diagonal sums not divided by the root of two, so the limits 12 and 4 mean
        // about 8.5 and 2.8 pixels from the centre.
        if (std::abs(u) < 12 && std::abs(v) < 4) {
            const double light = (v < -1.5) ? 1.3 : (v > 1.5 ? 0.65 : 1.08);
            c = Scale(c, light);
        }
        return c;
    });
}

TDIB Sand() {
    // Dunes at sunset: ochre ripples in the shade.
    const int s = 256;
    TTileNoise n(97, s);
    TRng rng(13);
    TDIB dib = Shade(s, [&](int x, int y) {
        const double warp = n.Fractal(x, y, 4, 3);
        // y / 32 makes 8 whole ripples down the tile, so top and bottom meet. The noise shifts
        // them by up to one and a half ripples.
        const double ripple = 0.5 + 0.5 * std::sin(2 * M_PI * (y / 32.0 + warp * 1.5));
        return Mix(RGB(70, 48, 26), RGB(98, 68, 38), ripple * 0.7 + warp * 0.3);
    });
    for (int i = 0; i < 2500; ++i) {
        const int x = rng.Int(s), y = rng.Int(s);
        // Grains scale the pixel by 0.85 to 1.10; a spot hit twice is scaled twice.
        dib.SetPixel(x, y, Scale(dib.Pixel(x, y), 0.85 + rng.Real() * 0.25));
    }
    return dib;
}

TDIB Cobbles() {
    // Wet cobbles at night.
    const int s = 256;
    TRng rng(29);
    TTileNoise n(31, s);
    struct TCell {
        double X, Y, Tone;
    };
    std::vector<TCell> cells;
    for (int i = 0; i < 36; ++i)
        cells.push_back({rng.Real() * s, rng.Real() * s, 0.8 + 0.3 * rng.Real()});
    return Shade(s, [&](int x, int y) {
        double best = 1e9, second = 1e9;
        double tone = 1;
        for (const TCell& c : cells) {
            double dx = std::abs(x - c.X), dy = std::abs(y - c.Y);
            // Takes the shorter way round the tile, so stones continue across the edges: from x =
            // 2 to a centre at 250 the distance is 8, not 248.
            dx = std::min(dx, s - dx);
            dy = std::min(dy, s - dy);
            const double d = std::sqrt(dx * dx + dy * dy);
            if (d < best) {
                // The old best has to move to second before it is overwritten, as the stone's edge
                // is found from both.
                second = best;
                best = d;
                tone = c.Tone;
            } else if (d < second) {
                second = d;
            }
        }
        // Zero where two centres are equally near, growing towards the inside of a stone.
        const double edge = second - best;
        const double grain = n.Fractal(x, y, 16, 3);
        TColor stone = Scale(Mix(RGB(48, 50, 54), RGB(66, 68, 72), grain), tone);
        if (edge < 3) return Mix(RGB(20, 20, 22), stone, edge / 3 * 0.5);
        // The factor climbs from 1.0 at edge 3 to 1.15 just below 6, then drops back to 1, which
        // leaves a bright rim round the stone.
        if (edge < 6) return Scale(stone, 0.85 + 0.05 * edge);
        return stone;
    });
}

TDIB Wallpaper() {
    // A dark green wallpaper with thin stripes and small muted flowers.
    const int s = 128;
    const TColor paper = RGB(24, 50, 44);
    TCanvas canvas(s, s);
    cairo_t* cr = canvas.Cr();
    SetColor(cr, RedOf(paper), GreenOf(paper), BlueOf(paper));
    cairo_paint(cr);
    // Thin stripes and a small flower in each quarter, drawn wrapped round the tile.
    for (int x = 0; x < s; x += 32) {
        SetColor(cr, 32, 62, 54);
        cairo_rectangle(cr, x + 15, 0, 2, s);
        cairo_fill(cr);
    }
    for (int qy = 0; qy < 2; ++qy)
        for (int qx = 0; qx < 2; ++qx) {
            // The centres are (32, 32), (96, 32), (64, 96) and (128, 96). The last sits on the
            // right edge, and its copy at x = 0 supplies the other half.
            const double cx = 32 + 64 * qx + (qy ? 32 : 0), cy = 32 + 64 * qy;
            for (int ox = -1; ox <= 1; ++ox)
                for (int oy = -1; oy <= 1; ++oy) {
                    const double x = cx + ox * s, y = cy + oy * s;
                    for (int k = 0; k < 5; ++k) {
                        const double a = k * 2 * M_PI / 5;
                        Ellipse(cr, x + 6 * std::cos(a), y + 6 * std::sin(a), 4, 4);
                        SetColor(cr, 92, 46, 50);
                        cairo_fill(cr);
                    }
                    Ellipse(cr, x, y, 3, 3);
                    SetColor(cr, 120, 96, 48);
                    cairo_fill(cr);
                }
        }
    // The paper was painted opaque first, so blending over the same colour only converts the
    // canvas.
    return canvas.Over(paper);
}

TDIB Snow() {
    // Snow under the moon: long low drifts lit from above, and flakes falling over them.
    const int s = 256;
    TTileNoise n(101, s);
    TRng rng(17);
    auto height = [&](int x, int y) {
        // Cells 128 pixels wide and about 43 high give long, low drifts. Although 6 does not
        // divide 256, the lattice still wraps after exactly 6 cells.
        return n.AtXY(x, y, 2, 6) * 0.7 + n.AtXY(x, y, 4, 12) * 0.3;
    };
    TDIB dib = Shade(s, [&](int x, int y) {
        // The height difference over six rows stands for the slope. Rows above 0 or past 255 are
        // valid because the noise wraps.
        const double slope = height(x, y - 3) - height(x, y + 3);
        // Level snow gets 0.5, and a difference of 0.125 either way already reaches full light or
        // shade.
        const double lit = std::clamp(0.5 + slope * 4, 0.0, 1.0);
        return Mix(RGB(30, 44, 66), RGB(64, 84, 108), lit);
    });
    for (int i = 0; i < 220; ++i) {
        const int x = rng.Int(s), y = rng.Int(s);
        const double b = 0.4 + 0.4 * rng.Real();
        const TColor flake = RGB(220, 232, 246);
        dib.SetPixel(x, y, Mix(dib.Pixel(x, y), flake, b));
        // Every fourth flake, 55 of the 220, grows to two by two pixels, with the added pixels
        // fainter and wrapped at the edges.
        if (i % 4 == 0) {  // a few bigger flakes
            const int xs = (x + 1) % s, ys = (y + 1) % s;
            dib.SetPixel(xs, y, Mix(dib.Pixel(xs, y), flake, b * 0.6));
            dib.SetPixel(x, ys, Mix(dib.Pixel(x, ys), flake, b * 0.6));
            dib.SetPixel(xs, ys, Mix(dib.Pixel(xs, ys), flake, b * 0.6));
        }
    }
    return dib;
}

TArtPicture Stored(const std::string& name, TDIB picture, bool jpeg) {
    TArtPicture p;
    p.Name = name;
    p.Kind = jpeg ? 2 : 1;
    p.Data = jpeg ? Jpeg(picture, 90) : Bmp24(picture);
    // The move comes last because the encoders above still need the picture.
    p.Picture = std::move(picture);
    return p;
}

}  // namespace

// Sizes and seeds are constants, so the set does not vary between runs. The flag picks JPEG, which
// is lossy, so the encoded data of those tiles can differ slightly from the Picture kept beside
// it.
std::vector<TArtPicture> MakeBackgrounds() {
    std::vector<TArtPicture> list;
    list.push_back(Stored("sky", Sky(), true));
    list.push_back(Stored("clouds", Clouds(), true));
    list.push_back(Stored("wood", Wood(), false));
    list.push_back(Stored("brick", Brick(), false));
    list.push_back(Stored("grass", Grass(), true));
    list.push_back(Stored("water", Water(), true));
    list.push_back(Stored("night", NightSky(), false));
    list.push_back(Stored("fabric", Fabric(), false));
    list.push_back(Stored("metal", Metal(), true));
    list.push_back(Stored("sand", Sand(), true));
    list.push_back(Stored("cobbles", Cobbles(), true));
    list.push_back(Stored("wallpaper", Wallpaper(), false));
    list.push_back(Stored("snow", Snow(), true));
    return list;
}
