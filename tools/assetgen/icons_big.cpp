// The figures of the difficulties, the title lettering and the cups.
#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <stdexcept>

#include "icons.h"

namespace icons {

namespace {

void Outline(cairo_t* cr, double width = 1.1) {
    SetColor(cr, 30, 24, 30);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Fills the current path and then outlines it. The path is empty on return, so the shapes in
// Person can follow one another without cairo_new_path.
void Fill(cairo_t* cr, TColor c, double outline = 1.0) {
    SetColor(cr, RedOf(c), GreenOf(c), BlueOf(c));
    cairo_fill_preserve(cr);
    Outline(cr, outline);
}

}  // namespace

// Returns one face shared by the whole program, so callers must not destroy it. If the font cannot
// be opened the exception leaves the static unset, and the next call tries again.
cairo_font_face_t* LetteringFace() {
    // Loaded once from the font file itself, so the lettering never depends on font settings.
    static cairo_font_face_t* face = [] {
        FT_Library library;
        FT_Face ft;
        if (FT_Init_FreeType(&library) || FT_New_Face(library, ZOP_FONT_BOLD, 0, &ft))
            throw std::runtime_error("cannot open the font " ZOP_FONT_BOLD);
        // The cairo face keeps using the FreeType face, so neither that nor its library is
        // released here.
        return cairo_ft_font_face_create_for_ft_face(ft, 0);
    }();
    return face;
}

TDIB Person(int width, int kind) {
    TCanvas c(width, 32);
    cairo_t* cr = c.Cr();
    // The child stands left of the middle to make room for the balloon, whose right edge is at x
    // 27 whatever the width.
    const double cx = kind == 1 ? 11 : width / 2.0;
    const TColor skin = RGB(250, 206, 170);
    if (kind == 1) {  // the child holds a balloon
        cairo_move_to(cr, cx + 6, 20);
        // The string stops at y 12, the balloon's lowest point (6.5 + 5.5).
        cairo_line_to(cr, 22, 12);
        SetColor(cr, 200, 200, 200);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        Ellipse(cr, 22.5, 6.5, 4.5, 5.5);
        Fill(cr, RGB(250, 80, 120), 0.9);
    }
    if (kind == 2) {  // the cape behind the hero
        // Painted before the figure so that the body and limbs cover it.
        cairo_move_to(cr, cx - 5, 11);
        cairo_line_to(cr, cx + 5, 11);
        cairo_line_to(cr, cx + 10, 30);
        cairo_line_to(cr, cx - 10, 30);
        cairo_close_path(cr);
        Fill(cr, RGB(210, 30, 40), 0.9);
    }
    const double headR = kind == 1 ? 5.5 : 4.5;
    const double headY = kind == 1 ? 7.5 : 5.5;
    // The body hangs from the chin, at y 13 for the child and 10 for the others.
    const double bodyTop = headY + headR, bodyBottom = kind == 1 ? 23 : 21;
    const TColor shirt = kind == 0   ? RGB(60, 110, 200)
                         : kind == 1 ? RGB(250, 190, 40)
                                     : RGB(40, 90, 210);
    const TColor trousers = kind == 0   ? RGB(70, 70, 90)
                            : kind == 1 ? RGB(70, 150, 220)
                                        : RGB(40, 90, 210);
    // Legs, arms, body, head.
    for (int side : {-1, 1}) {
        // The height makes the legs end at y 30 for every kind: 22 + 8 for the child, 20 + 10
        // otherwise. They start one pixel inside the body, which is painted later and hides the
        // joint.
        cairo_rectangle(cr, cx + side * 2.5 - 2, bodyBottom - 1, 4, 31 - bodyBottom);
        Fill(cr, trousers, 0.8);
        RoundedRect(cr, cx + side * 2.5 - 2.5, 29, 5, 2.5, 1);
        Fill(cr, kind == 2 ? RGB(210, 30, 40) : RGB(90, 60, 40), 0.6);
        cairo_save(cr);
        cairo_translate(cr, cx + side * 6, bodyTop + 1);
        // Turns the arm about its shoulder, and the sign of side makes both swing outwards. At
        // 0.25 radians the hand moves out about 2.5 pixels, at the hero's 0.9 about 7.8.
        cairo_rotate(cr, side * (kind == 2 ? -0.9 : -0.25));
        RoundedRect(cr, -1.5, 0, 3, 10, 1.5);
        cairo_restore(cr);
        Fill(cr, shirt, 0.8);
    }
    RoundedRect(cr, cx - 5, bodyTop, 10, bodyBottom - bodyTop, 2.5);
    Fill(cr, shirt, 0.9);
    if (kind == 2) {  // a belt and an emblem
        cairo_rectangle(cr, cx - 5, bodyBottom - 3, 10, 2);
        Fill(cr, RGB(250, 210, 40), 0.5);
        cairo_move_to(cr, cx, bodyTop + 1.5);
        cairo_line_to(cr, cx + 3, bodyTop + 4);
        cairo_line_to(cr, cx, bodyTop + 6.5);
        cairo_line_to(cr, cx - 3, bodyTop + 4);
        cairo_close_path(cr);
        Fill(cr, RGB(250, 210, 40), 0.5);
    }
    Ellipse(cr, cx, headY, headR, headR);
    Fill(cr, skin, 0.9);
    if (kind == 0) {  // hair
        cairo_arc(cr, cx, headY, headR, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        Fill(cr, RGB(110, 70, 40), 0.6);
    } else if (kind == 1) {  // a cap
        // The cap is half a disc set one pixel above the head's centre; the line to the right, 3
        // pixels past the head, becomes the peak when the path closes.
        cairo_arc(cr, cx, headY - 1, headR, M_PI, 2 * M_PI);
        cairo_line_to(cr, cx + headR + 3, headY - 1);
        cairo_close_path(cr);
        Fill(cr, RGB(220, 50, 50), 0.6);
    } else {  // a mask
        cairo_rectangle(cr, cx - headR, headY - 1.5, 2 * headR, 2.5);
        SetColor(cr, 30, 40, 120);
        cairo_fill(cr);
    }
    SetColor(cr, 30, 24, 30);
    for (int side : {-1, 1}) {
        // The eyes come after the mask, which would otherwise cover them.
        Ellipse(cr, cx + side * 1.8, headY + 0.3, 0.7, 0.8);
        cairo_fill(cr);
    }
    // With y pointing down, angles between 0 and pi give the lower part of the circle, so the
    // mouth smiles.
    cairo_arc(cr, cx, headY + 1.5, 2, 0.3, M_PI - 0.3);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    return c.Keyed(clBlack);
}

TDIB Title() {
    const int w = 400, h = 149;
    TCanvas c(w, h);
    cairo_t* cr = c.Cr();
    cairo_set_font_face(cr, LetteringFace());
    cairo_set_font_size(cr, 150);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The letters Z and P with a bull's-eye for the O, all with a shadow and a white rim.
    auto letters = [&](double dx, double dy) {
        // Builds the whole outline anew at an offset, because each use below ends by consuming the
        // path.
        cairo_new_path(cr);
        cairo_move_to(cr, 14 + dx, 130 + dy);
        cairo_text_path(cr, "Z");
        cairo_move_to(cr, 276 + dx, 130 + dy);
        cairo_text_path(cr, "P");
        Ellipse(cr, 200 + dx, 75 + dy, 64, 64);
    };
    // The shadow is stroked as well as filled, which makes it 5 pixels fatter than the letters all
    // round.
    letters(7, 6);
    SetColor(cr, 40, 20, 50);
    cairo_set_line_width(cr, 10);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    // Two strokes on one path: the white reaches 3 pixels beyond the edge and the dark one 6, so a
    // dark border of 3 remains outside the white. The gold and the rings painted later hide the
    // inner halves.
    letters(0, 0);
    SetColor(cr, 36, 16, 40);
    cairo_set_line_width(cr, 12);
    cairo_stroke_preserve(cr);
    SetColor(cr, 255, 255, 255);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 14, 130);
    cairo_text_path(cr, "Z");
    cairo_move_to(cr, 276, 130);
    cairo_text_path(cr, "P");
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, 16, 0, 134);
    cairo_pattern_add_color_stop_rgb(gold, 0, 1.0, 0.93, 0.45);
    cairo_pattern_add_color_stop_rgb(gold, 0.5, 1.0, 0.62, 0.1);
    cairo_pattern_add_color_stop_rgb(gold, 1, 0.78, 0.25, 0.05);
    cairo_set_source(cr, gold);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this only gives up the local one.
    cairo_pattern_destroy(gold);
    const double rings[5] = {64, 51, 38, 25, 12};
    // Painted from the largest ring inwards, red on even steps and white on odd ones, so the
    // bull's-eye is red.
    for (int k = 0; k < 5; ++k) {
        Ellipse(cr, 200, 75, rings[k], rings[k]);
        if (k % 2)
            SetColor(cr, 250, 250, 250);
        else
            RadialSource(cr, 185, 55, 90, RGB(255, 80, 70), RGB(180, 10, 20));
        cairo_fill(cr);
    }
    // A shine on the letters' upper edges.
    cairo_move_to(cr, 14, 130);
    cairo_text_path(cr, "Z");
    cairo_move_to(cr, 276, 130);
    cairo_text_path(cr, "P");
    // Limits the pale rectangle to the inside of the letters. The clip stays in force, so anything
    // drawn after it would be cut as well.
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, w, 40);
    SetColor(cr, 255, 255, 255, 0.25);
    cairo_fill(cr);
    return c.Keyed(clBlack);
}

TDIB Cup(int width, int height, TColor key) {
    TCanvas c(width, height);
    cairo_t* cr = c.Cr();
    // Drawn on a 200 x 180 grid and scaled to the picture.
    cairo_scale(cr, width / 200.0, height / 180.0);
    const double px = 200.0 / width;  // one pixel of the picture, in grid units
    // Outline widths are chosen in pixels and converted to grid units, because the scale also
    // applies to strokes. At width 50 a pixel is 4 units and lw is 1.6, so the bowl's 2.5 * lw is
    // 4 units, or one pixel.
    const double lw = (width >= 100 ? 1.0 : 0.4) * px;
    // Fills the current path with a metallic gradient and outlines it. Callers pass the shape's
    // left and right edges, so the highlight sits 30% across: x 76 for the bowl from 40 to 160.
    auto gold = [&](double x0, double x1) {
        cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
        cairo_pattern_add_color_stop_rgb(p, 0, 0.75, 0.5, 0.08);
        cairo_pattern_add_color_stop_rgb(p, 0.3, 1.0, 0.92, 0.5);
        cairo_pattern_add_color_stop_rgb(p, 0.55, 0.95, 0.72, 0.18);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.6, 0.36, 0.04);
        cairo_set_source(cr, p);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(p);
        Outline(cr, 2.5 * lw);
    };
    for (int side : {-1, 1}) {  // handles
        // One curve is stroked 16 and then 10 units wide, leaving 3 units of dark edge on each
        // side. The bowl, painted next, covers the inner ends.
        cairo_new_path(cr);
        cairo_move_to(cr, 100 + side * 52, 30);
        cairo_curve_to(cr, 100 + side * 96, 26, 100 + side * 92, 86, 100 + side * 40, 96);
        cairo_set_line_width(cr, 16);
        SetColor(cr, 30, 24, 30);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 10);
        SetColor(cr, 230, 170, 40);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, 40, 14);  // bowl
    cairo_line_to(cr, 160, 14);
    cairo_curve_to(cr, 160, 80, 140, 104, 108, 112);
    cairo_line_to(cr, 92, 112);
    cairo_curve_to(cr, 60, 104, 40, 80, 40, 14);
    cairo_close_path(cr);
    gold(40, 160);
    // The mouth of the bowl, exactly as wide as its upper edge.
    Ellipse(cr, 100, 14, 60, 8);
    SetColor(cr, 150, 96, 14);
    cairo_fill_preserve(cr);
    Outline(cr, 2 * lw);
    cairo_rectangle(cr, 90, 110, 20, 26);  // stem
    gold(90, 110);
    Ellipse(cr, 100, 124, 16, 6);
    gold(84, 116);
    cairo_move_to(cr, 60, 150);  // base
    cairo_line_to(cr, 140, 150);
    cairo_line_to(cr, 128, 136);
    cairo_line_to(cr, 72, 136);
    cairo_close_path(cr);
    gold(60, 140);
    cairo_rectangle(cr, 50, 150, 100, 26);
    LinearSource(cr, 0, 150, 0, 176, RGB(120, 70, 40), RGB(70, 36, 20));
    cairo_fill_preserve(cr);
    Outline(cr, 2.5 * lw);
    cairo_rectangle(cr, 72, 156, 56, 14);
    gold(72, 128);
    // A star on the bowl.
    for (int k = 0; k < 10; ++k) {
        // Tips at radius 22 and notches at 9, starting straight up at (100, 34). The path is empty
        // after gold, so the first cairo_line_to only sets the starting point.
        const double a = -M_PI / 2 + k * M_PI / 5, r = k % 2 ? 9 : 22;
        cairo_line_to(cr, 100 + r * std::cos(a), 56 + r * std::sin(a));
    }
    cairo_close_path(cr);
    SetColor(cr, 255, 244, 190);
    cairo_fill_preserve(cr);
    SetColor(cr, 170, 110, 20);
    cairo_set_line_width(cr, 2 * lw);
    cairo_stroke(cr);
    return c.Keyed(key);
}

}  // namespace icons
