#pragma once
#include <cairo.h>

#include <cstdint>
#include <string>

#include "platform/dib.h"

// A cairo drawing on a transparent ARGB surface, turned into the game's bitmaps at the end.
class TCanvas {
public:
    TCanvas(int width, int height);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    cairo_t* Cr() const { return FCr; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }

    // Pixels covered at least half keep their colour, the rest become the key; no picture
    // pixel is left equal to the key (pure black ink turns into (1, 1, 1)).
    TDIB Keyed(TColor key) const;
    // Every pixel composed over the given colour.
    TDIB Over(TColor background) const;

private:
    int FWidth, FHeight;
    cairo_surface_t* FSurface;
    cairo_t* FCr;
};

// Drawing helpers with colours in 0..255.
void SetColor(cairo_t* cr, int r, int g, int b, double alpha = 1.0);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
// Fills the current path with a colour and strokes it with an outline colour and width.
void FillStroke(cairo_t* cr, int r, int g, int b, int or_, int og, int ob, double width);
// A linear gradient from (x0, y0) to (x1, y1) between two colours, set as the source.
void LinearSource(cairo_t* cr, double x0, double y0, double x1, double y1, TColor a, TColor b);
void RadialSource(cairo_t* cr, double cx, double cy, double r, TColor inner, TColor outer);

// Seamless value noise on a torus: the pattern repeats every `period` pixels in x and y.
class TTileNoise {
public:
    TTileNoise(uint32_t seed, int period) : FSeed(seed), FPeriod(period) {}
    // Smooth gradient noise in [0, 1] with lattice cells of period/cells pixels (cells
    // divides period); AtXY stretches it with different cell counts across and down.
    double At(double x, double y, int cells) const { return AtXY(x, y, cells, cells); }
    double AtXY(double x, double y, int cellsX, int cellsY) const;
    // Sum of octaves, from `cells` lattice cells upward, each twice as fine and half as strong.
    double Fractal(double x, double y, int cells, int octaves) const;

private:
    double Gradient(int ix, int iy, int cellsX, int cellsY, double dx, double dy) const;
    uint32_t FSeed;
    int FPeriod;
};

// A small deterministic generator for scattering details (stars, rivets, sand grains).
class TRng {
public:
    explicit TRng(uint32_t seed) : FState(seed * 2654435761u + 12345u) {}
    uint32_t Next();
    double Real() { return (Next() >> 8) * (1.0 / 16777216.0); }  // [0, 1)
    int Int(int range) { return int(Real() * range); }

private:
    uint32_t FState;
};

TColor Mix(TColor a, TColor b, double t);
TColor Scale(TColor c, double f);
