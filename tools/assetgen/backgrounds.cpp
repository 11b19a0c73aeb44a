// The level backgrounds: seamless tiles, muted so that the red and white discs stand out.
#include <cmath>
#include <functional>

#include "art.h"
#include "file_formats.h"
#include "pictures.h"

namespace {

using TShader = std::function<TColor(int x, int y)>;

TDIB Shade(int size, const TShader& shader) {
    TDIB dib(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) dib.SetPixel(x, y, shader(x, y));
    return dib;
}

double Smooth(double e0, double e1, double v) {
    double t = std::clamp((v - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

TDIB Sky() {
    const int s = 256;
    TTileNoise n(11, s);
    return Shade(s, [&](int x, int y) {
        const double v = n.Fractal(x, y, 4, 5);
        const TColor base = Mix(RGB(92, 146, 212), RGB(132, 180, 232), n.At(x, y, 2));
        return Mix(base, RGB(236, 242, 250), Smooth(0.52, 0.72, v) * 0.8);
    });
}

TDIB Clouds() {
    const int s = 256;
    TTileNoise n(23, s);
    return Shade(s, [&](int x, int y) {
        const double v = n.Fractal(x, y, 4, 5);
        const double shadow = n.Fractal(x + 6, y + 9, 4, 5);
        const double cloud = Smooth(0.47, 0.64, v);
        TColor c = Mix(RGB(58, 108, 178), RGB(250, 250, 252), cloud);
        return Mix(c, RGB(160, 170, 190), Smooth(0.5, 0.7, shadow) * cloud * 0.45);
    });
}

TDIB Wood() {
    const int s = 256, plank = 64;
    TTileNoise n(37, s);
    // Each plank has its own tint and a butt joint at its own height.
    const double tint[4] = {1.0, 0.9, 1.06, 0.95};
    const int joint[4] = {40, 170, 100, 230};
    return Shade(s, [&](int x, int y) {
        const int p = x / plank, px = x % plank;
        const double warp = n.Fractal(x, y, 8, 3) * 6;
        const double rings = 0.5 + 0.5 * std::sin((px + warp) * 0.55 + p * 2.1);
        const double fibre = n.At(x, y, 64) * 0.25;
        TColor c = Mix(RGB(120, 74, 40), RGB(164, 108, 58), rings * 0.7 + fibre);
        c = Scale(c, tint[p]);
        if (px == 0 || px == plank - 1) c = Scale(c, 0.45);
        if (px == 1) c = Scale(c, 1.15);
        if (y == joint[p]) c = Scale(c, 0.5);
        return c;
    });
}

TDIB Brick() {
    const int s = 256, bw = 64, bh = 32;
    TTileNoise n(41, s);
    TRng rng(5);
    double tone[8][4];
    for (auto& row : tone)
        for (double& t : row) t = 0.82 + 0.3 * rng.Real();
    return Shade(s, [&](int x, int y) {
        const int row = y / bh;
        const int shifted = (x + (row % 2) * (bw / 2)) % s;
        const int col = shifted / bw, bx = shifted % bw, by = y % bh;
        const double grain = n.Fractal(x, y, 32, 3);
        if (bx < 3 || by < 3) return Mix(RGB(150, 146, 136), RGB(186, 182, 170), grain);
        TColor c = Mix(RGB(136, 66, 44), RGB(170, 96, 62), grain);
        c = Scale(c, tone[row][col]);
        if (bx == 3 || by == 3) c = Scale(c, 1.15);
        if (bx == bw - 1 || by == bh - 1) c = Scale(c, 0.8);
        return c;
    });
}

TDIB Grass() {
    const int s = 256;
    TTileNoise n(53, s);
    return Shade(s, [&](int x, int y) {
        const double blades = n.AtXY(x, y, 128, 16);
        const double blades2 = n.AtXY(x + 1, y + 40, 64, 8);
        const double patch = n.Fractal(x, y, 4, 3);
        TColor c = Mix(RGB(46, 104, 36), RGB(98, 156, 58), blades * 0.6 + blades2 * 0.4);
        return Mix(c, RGB(120, 150, 60), Smooth(0.55, 0.8, patch) * 0.3);
    });
}

TDIB Water() {
    const int s = 256;
    TTileNoise n(67, s);
    return Shade(s, [&](int x, int y) {
        const double w1 = n.Fractal(x, y, 4, 3);
        const double w2 = n.Fractal(x + 31, y + 77, 4, 3);
        const double caustic = std::abs(std::sin(2 * M_PI * (w1 * 2 + y / 64.0)));
        const double caustic2 = std::abs(std::sin(2 * M_PI * (w2 * 2 + x / 128.0)));
        const double light = std::pow(1 - std::min(caustic, caustic2), 6);
        TColor c = Mix(RGB(20, 74, 126), RGB(34, 110, 160), w1);
        return Mix(c, RGB(170, 220, 236), light * 0.8);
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
    for (int i = 0; i < 140; ++i) {
        const int x = rng.Int(s), y = rng.Int(s);
        const double b = 0.35 + 0.65 * rng.Real();
        const TColor star = Mix(RGB(200, 210, 255), RGB(255, 246, 214), rng.Real());
        dib.SetPixel(x, y, Mix(dib.Pixel(x, y), star, b));
        if (b > 0.85) {  // bright stars get a small cross of light
            for (int d : {-1, 1}) {
                const int xs = (x + d + s) % s, ys = (y + d + s) % s;
                dib.SetPixel(xs, y, Mix(dib.Pixel(xs, y), star, 0.45));
                dib.SetPixel(x, ys, Mix(dib.Pixel(x, ys), star, 0.45));
            }
        }
    }
    return dib;
}

TDIB Fabric() {
    const int s = 192;
    // A tartan: the same band sequence across and down, woven over and under.
    auto band = [](int v) {
        const int k = v % 48;
        if (k < 18) return RGB(34, 62, 110);
        if (k < 22) return RGB(200, 180, 90);
        if (k < 40) return RGB(38, 96, 60);
        return RGB(22, 30, 48);
    };
    return Shade(s, [&](int x, int y) {
        const bool warp = ((x + y) / 2) % 2 == 0;
        TColor c = Mix(band(x), band(y), 0.5);
        c = Mix(c, warp ? band(x) : band(y), 0.45);
        return Scale(c, ((x + y) % 2) ? 1.0 : 0.9);
    });
}

TDIB Metal() {
    const int s = 128, cell = 32;
    TTileNoise n(83, s);
    return Shade(s, [&](int x, int y) {
        const double brush = n.AtXY(x, y, 2, 64) * 0.6 + n.At(x, y, 64) * 0.4;
        TColor c = Mix(RGB(118, 124, 132), RGB(160, 166, 174), brush);
        // Raised diamonds, lit from the top left.
        const int cx = x % cell - cell / 2, cy = y % cell - cell / 2;
        const int alt = ((x / cell) + (y / cell)) % 2;
        const double u = alt ? (cx + cy) : (cx - cy);
        const double v = alt ? (cx - cy) : (cx + cy);
        if (std::abs(u) < 12 && std::abs(v) < 4) {
            const double light = (v < -1.5) ? 1.3 : (v > 1.5 ? 0.62 : 1.08);
            c = Scale(c, light);
        }
        return c;
    });
}

TDIB Sand() {
    const int s = 256;
    TTileNoise n(97, s);
    TRng rng(13);
    TDIB dib = Shade(s, [&](int x, int y) {
        const double warp = n.Fractal(x, y, 4, 3);
        const double ripple = 0.5 + 0.5 * std::sin(2 * M_PI * (y / 32.0 + warp * 1.5));
        TColor c = Mix(RGB(188, 160, 112), RGB(222, 196, 146), ripple * 0.7 + warp * 0.3);
        return c;
    });
    for (int i = 0; i < 2500; ++i) {
        const int x = rng.Int(s), y = rng.Int(s);
        dib.SetPixel(x, y, Scale(dib.Pixel(x, y), 0.82 + rng.Real() * 0.3));
    }
    return dib;
}

TDIB Cobbles() {
    const int s = 256;
    TRng rng(29);
    TTileNoise n(31, s);
    struct TCell {
        double X, Y, Tone;
    };
    std::vector<TCell> cells;
    for (int i = 0; i < 36; ++i)
        cells.push_back({rng.Real() * s, rng.Real() * s, 0.75 + 0.35 * rng.Real()});
    return Shade(s, [&](int x, int y) {
        double best = 1e9, second = 1e9;
        double tone = 1;
        for (const TCell& c : cells) {
            double dx = std::abs(x - c.X), dy = std::abs(y - c.Y);
            dx = std::min(dx, s - dx);
            dy = std::min(dy, s - dy);
            const double d = std::sqrt(dx * dx + dy * dy);
            if (d < best) {
                second = best;
                best = d;
                tone = c.Tone;
            } else if (d < second) {
                second = d;
            }
        }
        const double edge = second - best;
        const double grain = n.Fractal(x, y, 16, 3);
        TColor stone = Scale(Mix(RGB(116, 112, 104), RGB(150, 146, 136), grain), tone);
        if (edge < 3) return Mix(RGB(52, 48, 44), stone, edge / 3 * 0.5);
        if (edge < 6) return Scale(stone, 0.85 + 0.05 * edge);
        return stone;
    });
}

TDIB Wallpaper() {
    const int s = 128;
    TCanvas canvas(s, s);
    cairo_t* cr = canvas.Cr();
    SetColor(cr, 214, 200, 168);
    cairo_paint(cr);
    // Thin stripes and a small flower in each quarter, drawn wrapped round the tile.
    for (int x = 0; x < s; x += 32) {
        SetColor(cr, 196, 180, 146);
        cairo_rectangle(cr, x + 15, 0, 2, s);
        cairo_fill(cr);
    }
    for (int qy = 0; qy < 2; ++qy)
        for (int qx = 0; qx < 2; ++qx) {
            const double cx = 32 + 64 * qx + (qy ? 32 : 0), cy = 32 + 64 * qy;
            for (int ox = -1; ox <= 1; ++ox)
                for (int oy = -1; oy <= 1; ++oy) {
                    const double x = cx + ox * s, y = cy + oy * s;
                    for (int k = 0; k < 5; ++k) {
                        const double a = k * 2 * M_PI / 5;
                        Ellipse(cr, x + 6 * std::cos(a), y + 6 * std::sin(a), 4, 4);
                        SetColor(cr, 150, 96, 92);
                        cairo_fill(cr);
                    }
                    Ellipse(cr, x, y, 3, 3);
                    SetColor(cr, 226, 190, 100);
                    cairo_fill(cr);
                }
        }
    return canvas.Over(RGB(214, 200, 168));
}

TDIB Snow() {
    const int s = 256;
    TTileNoise n(101, s);
    TRng rng(17);
    TDIB dib = Shade(s, [&](int x, int y) {
        const double drift = n.Fractal(x, y, 4, 4);
        return Mix(RGB(200, 214, 234), RGB(244, 248, 252), Smooth(0.3, 0.7, drift));
    });
    for (int i = 0; i < 300; ++i) {
        const int x = rng.Int(s), y = rng.Int(s);
        dib.SetPixel(x, y, RGB(255, 255, 255));
    }
    return dib;
}

TArtPicture Stored(const std::string& name, TDIB picture, bool jpeg) {
    TArtPicture p;
    p.Name = name;
    p.Kind = jpeg ? 2 : 1;
    p.Data = jpeg ? Jpeg(picture, 90) : Bmp24(picture);
    p.Picture = std::move(picture);
    return p;
}

}  // namespace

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
