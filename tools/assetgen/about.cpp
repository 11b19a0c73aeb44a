// The about box's pictures: the logo of small discs and the drawn portrait.
#include <cmath>

#include "file_formats.h"
#include "icons.h"
#include "pictures.h"

// Builds the logo in two passes: the word is drawn on a mask canvas, then sampled at grid points
// to decide where discs go on the visible canvas.
TArtPicture MakeAboutLogo() {
    const int w = 125, h = 50;
    // The word's shape, sampled on a grid: a small red disc with a white centre per cell.
    TCanvas mask(w, h);
    cairo_t* m = mask.Cr();
    cairo_set_font_face(m, icons::LetteringFace());
    cairo_set_font_size(m, 60);
    cairo_text_extents_t ext;
    cairo_text_extents(m, "ZOP", &ext);
    // Stretched to fill the picture but a small margin.
    const double sx = (w - 8) / ext.width, sy = (h - 6) / ext.height;
    // The translation comes before the scale, so the margin stays at 4 and 3 whole pixels however
    // far the letters are stretched.
    cairo_translate(m, 4, 3);
    cairo_scale(m, sx, sy);
    // Subtracting the bearings puts the top left of the ink, not the text origin, at (0, 0), which
    // makes the extents fit the scaled box exactly.
    cairo_move_to(m, -ext.x_bearing, -ext.y_bearing);
    SetColor(m, 255, 255, 255);
    cairo_show_text(m, "ZOP");
    const TDIB shape = mask.Keyed(clBlack);

    TCanvas c(w, h);
    cairo_t* cr = c.Cr();
    LinearSource(cr, 0, 0, 0, h, RGB(250, 248, 236), RGB(222, 226, 236));
    cairo_paint(cr);
    const int pitch = 5;
    // Sampling starts at 2 and steps by 5, giving 25 columns (2 to 122) and 10 rows (2 to 47).
    // Discs of radius 2.1 leave a gap of 0.8 between neighbours.
    for (int y = pitch / 2; y < h; y += pitch)
        for (int x = pitch / 2; x < w; x += pitch) {
            if (shape.Pixel(x, y) == clBlack) continue;
            Ellipse(cr, x + 0.5, y + 0.5, 2.1, 2.1);
            SetColor(cr, 210, 20, 30);
            cairo_fill(cr);
            Ellipse(cr, x + 0.5, y + 0.5, 0.9, 0.9);
            SetColor(cr, 255, 255, 255);
            cairo_fill(cr);
        }
    TArtPicture p;
    p.Name = "logo";
    p.Picture = c.Over(clWhite);
    p.Data = Bmp24(p.Picture);
    return p;
}

TArtPicture MakeAboutPortrait() {
    const int w = 75, h = 100;
    TCanvas c(w, h);
    cairo_t* cr = c.Cr();
    LinearSource(cr, 0, 0, 0, h, RGB(150, 200, 240), RGB(230, 240, 250));
    cairo_paint(cr);
    // Expects a finished path. The fill preserves it for the outline, and the stroke then clears
    // it so that the next shape starts empty.
    auto fill = [&](int r, int g, int b) {
        SetColor(cr, r, g, b);
        cairo_fill_preserve(cr);
        SetColor(cr, 50, 36, 30);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    };
    // Shoulders in a green jumper, then the head with a cap and a friendly smile.
    cairo_move_to(cr, 6, h);
    cairo_curve_to(cr, 8, 76, 22, 70, 37.5, 70);
    cairo_curve_to(cr, 53, 70, 67, 76, 69, h);
    cairo_close_path(cr);
    fill(60, 150, 90);
    // The neck goes over the jumper but under the head, whose lower edge at y = 65 hides the top
    // of it.
    cairo_rectangle(cr, 32, 60, 11, 12);
    fill(244, 200, 164);
    Ellipse(cr, 37.5, 44, 18, 21);
    fill(250, 212, 176);
    for (int side : {-1, 1}) {
        Ellipse(cr, 37.5 + side * 18, 46, 3.5, 5);
        fill(244, 200, 164);
    }
    cairo_move_to(cr, 18, 36);
    // The control points at y = 14 bring the top of the curve to 36 * 0.25 + 14 * 0.75 = 19.5,
    // just above the head's top at 23.
    cairo_curve_to(cr, 18, 14, 57, 14, 57, 36);
    cairo_close_path(cr);
    fill(200, 50, 50);
    cairo_move_to(cr, 50, 34);
    cairo_curve_to(cr, 58, 32, 66, 34, 68, 37);
    cairo_line_to(cr, 50, 37);
    cairo_close_path(cr);
    fill(170, 36, 36);
    for (int side : {-1, 1}) {
        Ellipse(cr, 37.5 + side * 7, 44, 2.6, 3.2);
        SetColor(cr, 255, 255, 255);
        cairo_fill(cr);
        Ellipse(cr, 37.5 + side * 7 + 0.6, 44.5, 1.5, 1.8);
        SetColor(cr, 60, 40, 30);
        cairo_fill(cr);
        Ellipse(cr, 37.5 + side * 11, 52, 3, 2);
        SetColor(cr, 250, 150, 140, 0.6);
        cairo_fill(cr);
    }
    cairo_move_to(cr, 37.5, 46);
    cairo_curve_to(cr, 35.5, 50, 36, 51, 38.5, 51);
    SetColor(cr, 200, 140, 110);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Cairo's angles grow from +x towards +y, which is down, so this arc runs through the lowest
    // point and curves up at both ends.
    cairo_arc(cr, 37.5, 53, 7, 0.35, M_PI - 0.35);
    SetColor(cr, 150, 60, 50);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    TArtPicture p;
    p.Name = "portrait";
    p.Kind = 2;
    p.Picture = c.Over(clWhite);
    p.Data = Jpeg(p.Picture, 92);
    return p;
}
