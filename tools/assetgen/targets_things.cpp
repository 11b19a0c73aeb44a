// Target pictures of things: glass, tin, clay, brass, plants.
#include <algorithm>
#include <array>
#include <cmath>

#include "target_art.h"

namespace target_art {

namespace {

// Draws the things with cairo, each on its own TCanvas from back to front, and returns the result
// of Keyed(clBlack). Parts are usually filled with the path kept and then edged by Outline, while
// lines that need a coloured core are stroked twice, wide in ink and then narrower. Some stand on
// a Stick painted first; the balloon hangs on a string and the potted plants stand on their pots.
// Highlight lays a half-clear white capsule, its corner radius half the shorter side, over the
// finished surface, so its callers draw it last.
void Highlight(cairo_t* cr, double x, double y, double w, double h) {
    RoundedRect(cr, x, y, w, h, std::min(w, h) / 2);
    SetColor(cr, 255, 255, 255, 0.55);
    cairo_fill(cr);
}

}  // namespace

TDIB Bottle() {
    const int w = 24, h = 72;
    TCanvas c(w, h);
    cairo_t* cr = c.Cr();
    Stick(cr, 12, 58, h);
    cairo_move_to(cr, 9, 4);
    // The outline is symmetric about x = 12, the stick's centre, so a change to one side needs its
    // mirror on the other: 15 pairs with 9, and 21 with 3.
    cairo_line_to(cr, 15, 4);
    cairo_line_to(cr, 15, 18);
    cairo_curve_to(cr, 15, 24, 21, 24, 21, 30);
    cairo_line_to(cr, 21, 56);
    cairo_curve_to(cr, 21, 59, 3, 59, 3, 56);
    cairo_line_to(cr, 3, 30);
    cairo_curve_to(cr, 3, 24, 9, 24, 9, 18);
    cairo_close_path(cr);
    LinearSource(cr, 3, 0, 21, 0, RGB(60, 160, 80), RGB(20, 84, 40));
    cairo_fill_preserve(cr);
    Outline(cr);
    // The cork covers y = 1 to 6, overlapping the neck's top edge at 4, so it has to follow the
    // glass.
    cairo_rectangle(cr, 8.5, 1, 7, 5);  // cork
    SetColor(cr, 196, 150, 96);
    cairo_fill_preserve(cr);
    Outline(cr, 1);
    // Half a pixel narrower than the glass on each side, which leaves the bottle's own outline
    // showing beside the label.
    cairo_rectangle(cr, 3.5, 36, 17, 12);  // label
    SetColor(cr, 240, 228, 190);
    cairo_fill_preserve(cr);
    Outline(cr, 0.8);
    SetColor(cr, 200, 60, 40);
    cairo_rectangle(cr, 6, 40, 12, 1.5);
    cairo_rectangle(cr, 6, 43.5, 9, 1.5);
    cairo_fill(cr);
    // Runs from y = 28 to 52, across the label at 36 to 48, so glass and paper seem to share one
    // shine.
    Highlight(cr, 5, 28, 2.5, 24);
    return c.Keyed(clBlack);
}

TDIB Can() {
    const int w = 32, h = 56;
    TCanvas c(w, h);
    cairo_t* cr = c.Cr();
    Stick(cr, 16, 42, h);
    cairo_rectangle(cr, 4, 8, 24, 32);
    LinearSource(cr, 4, 0, 28, 0, RGB(210, 214, 220), RGB(110, 116, 126));
    // Filled without an outline, because the sides and the curved bottom are stroked later in one
    // line over both metal and label.
    cairo_fill(cr);
    cairo_rectangle(cr, 4, 14, 24, 20);  // label
    LinearSource(cr, 4, 0, 28, 0, RGB(60, 110, 210), RGB(24, 50, 120));
    cairo_fill(cr);
    SetColor(cr, 250, 210, 60);
    Ellipse(cr, 16, 24, 6, 6);
    cairo_fill(cr);
    SetColor(cr, 60, 110, 210);
    // A smaller disc in the label's lighter blue turns the yellow one into a ring 2.5 wide.
    Ellipse(cr, 16, 24, 3.5, 3.5);
    cairo_fill(cr);
    // Rim, bottom edge, outline.
    cairo_move_to(cr, 4, 8);
    // This path is left open at the top on purpose of the rim: the ellipse drawn next spans x = 4
    // to 28 at y = 8 and meets both side lines at their ends.
    cairo_line_to(cr, 4, 40);
    cairo_curve_to(cr, 4, 44, 28, 44, 28, 40);
    cairo_line_to(cr, 28, 8);
    Outline(cr);
    Ellipse(cr, 16, 8, 12, 3.5);
    SetColor(cr, 200, 204, 212);
    cairo_fill_preserve(cr);
    Outline(cr);
    Ellipse(cr, 16, 8, 9, 2.2);
    SetColor(cr, 150, 156, 166);
    cairo_fill(cr);
    Highlight(cr, 7, 11, 2.5, 27);
    return c.Keyed(clBlack);
}

TDIB RedBalloon() {
    const int w = 36, h = 74;
    TCanvas c(w, h);
    cairo_t* cr = c.Cr();
    // String, knot, balloon.
    cairo_move_to(cr, 18, 42);
    // The string takes the stick's place and ends at y = h, the foot of the picture.
    cairo_curve_to(cr, 14, 50, 22, 56, 18, h);
    SetColor(cr, 220, 220, 220);
    cairo_set_line_width(cr, 1.2);
    // A plain stroke keeps the light grey set above; Outline would replace it with ink.
    cairo_stroke(cr);
    cairo_move_to(cr, 18, 38);
    // The knot's tip at y = 38 lies under the balloon, which reaches 40 and is painted afterwards,
    // so the two join.
    cairo_line_to(cr, 21, 44);
    cairo_line_to(cr, 15, 44);
    cairo_close_path(cr);
    SetColor(cr, 190, 30, 60);
    cairo_fill_preserve(cr);
    Outline(cr, 1);
    cairo_move_to(cr, 18, 40);
    // Control points pull the curve without being reached: those at x = 2 and 34 give a balloon
    // only about 6 to 30 wide at its broadest.
    cairo_curve_to(cr, 2, 32, 2, 2, 18, 2);
    cairo_curve_to(cr, 34, 2, 34, 32, 18, 40);
    cairo_close_path(cr);
    RadialSource(cr, 12, 12, 26, RGB(255, 120, 150), RGB(180, 20, 60));
    cairo_fill_preserve(cr);
    Outline(cr);
    Ellipse(cr, 11, 12, 3, 6);
    SetColor(cr, 255, 255, 255, 0.7);
    cairo_fill(cr);
    return c.Keyed(clBlack);
}

TDIB ClayJug() {
    const int w = 48, h = 66;
    TCanvas c(w, h);
    cairo_t* cr = c.Cr();
    Stick(cr, 24, 50, h);
    // Handle first, so the body covers its ends.
    cairo_move_to(cr, 30, 14);
    cairo_curve_to(cr, 46, 12, 46, 34, 34, 36);
    cairo_set_line_width(cr, 6);
    SetColor(cr, kInkR, kInkG, kInkB);
    // Keeping the path lets the same curve be stroked again. Clay 3.6 wide over ink 6 wide leaves
    // a dark edge of 1.2 on each side.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 3.6);
    SetColor(cr, 190, 96, 50);
    cairo_stroke(cr);
    cairo_move_to(cr, 17, 4);
    cairo_line_to(cr, 31, 4);
    cairo_line_to(cr, 29, 14);
    cairo_curve_to(cr, 44, 20, 44, 44, 30, 50);
    cairo_line_to(cr, 18, 50);
    cairo_curve_to(cr, 4, 44, 4, 20, 19, 14);
    cairo_close_path(cr);
    LinearSource(cr, 6, 0, 42, 0, RGB(222, 130, 74), RGB(140, 64, 30));
    cairo_fill_preserve(cr);
    Outline(cr);
    Ellipse(cr, 24, 4, 7, 2);
    SetColor(cr, 110, 50, 24);
    cairo_fill_preserve(cr);
    Outline(cr, 1);
    // Painted band of waves and dots.
    SetColor(cr, 250, 230, 190);
    cairo_set_line_width(cr, 1.6);
    cairo_move_to(cr, 10, 30);
    // Each curve starts where the last one ended, so seven steps of 4 carry the wave from x = 10
    // to 38. The control points at y = 27 and then 33 make each step rise first and dip after.
    for (int k = 0; k < 7; ++k) cairo_curve_to(cr, 11 + k * 4, 27, 13 + k * 4, 33, 14 + k * 4, 30);
    cairo_stroke(cr);
    for (int k = 0; k < 5; ++k) {
        // The dots reuse the band's cream colour, which must therefore still be the source when
        // this loop starts.
        Ellipse(cr, 14 + k * 5, 37, 1.2, 1.2);
        cairo_fill(cr);
    }
    Highlight(cr, 13, 19, 3, 12);
    return c.Keyed(clBlack);
}

TDIB Bell() {
    const int w = 44, h = 64;
    TCanvas c(w, h);
    cairo_t* cr = c.Cr();
    Stick(cr, 22, 44, h);
    // Drawn before the bell so that the bell's crown at y = 9 covers the bottom of the ring. The
    // two strokes, 4 and 2.2 wide, leave an ink edge of 0.9.
    cairo_arc(cr, 22, 6, 4, 0, 2 * M_PI);  // hanging loop
    cairo_set_line_width(cr, 4);
    SetColor(cr, kInkR, kInkG, kInkB);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 2.2);
    SetColor(cr, 210, 170, 60);
    cairo_stroke(cr);
    // The clapper spans y = 38 to 46 and is painted before the bell, so the lip at 36 to 40 hides
    // its top and it seems to hang from inside.
    Ellipse(cr, 22, 42, 4, 4);  // clapper
    SetColor(cr, 170, 120, 40);
    cairo_fill_preserve(cr);
    Outline(cr, 1);
    cairo_move_to(cr, 22, 9);
    cairo_curve_to(cr, 12, 9, 11, 18, 11, 26);
    cairo_curve_to(cr, 11, 32, 6, 34, 3, 38);
    cairo_line_to(cr, 41, 38);
    cairo_curve_to(cr, 38, 34, 33, 32, 33, 26);
    cairo_curve_to(cr, 33, 18, 32, 9, 22, 9);
    cairo_close_path(cr);
    LinearSource(cr, 4, 0, 40, 0, RGB(255, 224, 110), RGB(180, 120, 20));
    cairo_fill_preserve(cr);
    Outline(cr);
    // The lip is a separate bar over the bell's lower edge at y = 38, covering the sharp corners
    // where the sides flare out.
    RoundedRect(cr, 2, 36, 40, 4, 2);
    SetColor(cr, 220, 170, 50);
    cairo_fill_preserve(cr);
    Outline(cr, 1);
    Highlight(cr, 15, 14, 3, 16);
    return c.Keyed(clBlack);
}

TDIB Lantern() {
    const int w = 34, h = 74;
    TCanvas c(w, h);
    cairo_t* cr = c.Cr();
    Stick(cr, 17, 56, h);
    // With y growing downwards, the angles from pi to 2 pi pass over the top, giving an upright
    // arch with its ends at (11, 9) and (23, 9).
    cairo_arc(cr, 17, 9, 6, M_PI, 2 * M_PI);  // handle
    cairo_set_line_width(cr, 3.2);
    SetColor(cr, kInkR, kInkG, kInkB);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 1.6);
    SetColor(cr, 120, 124, 130);
    cairo_stroke(cr);
    // Glass with the flame behind it.
    cairo_rectangle(cr, 7, 18, 20, 28);
    RadialSource(cr, 17, 32, 16, RGB(255, 246, 170), RGB(240, 150, 40));
    // No outline is needed here, since the roof, bars and base painted later frame the glass.
    cairo_fill(cr);
    Ellipse(cr, 17, 33, 3, 6);
    SetColor(cr, 255, 255, 230);
    cairo_fill(cr);
    cairo_rectangle(cr, 15.5, 38, 3, 6);
    SetColor(cr, 250, 250, 240);
    cairo_fill(cr);
    // Frame: roof, bars, base.
    cairo_move_to(cr, 5, 18);
    cairo_line_to(cr, 17, 9);
    cairo_line_to(cr, 29, 18);
    cairo_close_path(cr);
    SetColor(cr, 70, 80, 92);
    cairo_fill_preserve(cr);
    Outline(cr, 1);
    // The bars are 2 wide, so x = 16 centres the middle one on 17, the lantern's axis, and it
    // passes in front of the flame.
    for (double x : {6.0, 16.0, 26.0}) {
        cairo_rectangle(cr, x, 18, 2, 28);
        SetColor(cr, 70, 80, 92);
        cairo_fill_preserve(cr);
        Outline(cr, 0.8);
    }
    cairo_rectangle(cr, 4, 46, 26, 6);
    SetColor(cr, 80, 90, 104);
    cairo_fill_preserve(cr);
    Outline(cr, 1);
    // Painted last, this strip from y = 16 to 19 hides the seam at 18 where the roof meets the
    // bars.
    cairo_rectangle(cr, 6, 16, 22, 3);
    SetColor(cr, 96, 106, 120);
    cairo_fill_preserve(cr);
    Outline(cr, 1);
    return c.Keyed(clBlack);
}

TDIB Apple() {
    const int w = 40, h = 56;
    TCanvas c(w, h);
    cairo_t* cr = c.Cr();
    Stick(cr, 20, 40, h);
    cairo_move_to(cr, 20, 12);
    // The outline starts and ends in the dip at (20, 12) and has a second notch at (20, 40), where
    // the two lower curves meet.
    cairo_curve_to(cr, 28, 4, 40, 10, 37, 26);
    cairo_curve_to(cr, 35, 38, 26, 44, 20, 40);
    cairo_curve_to(cr, 14, 44, 5, 38, 3, 26);
    cairo_curve_to(cr, 0, 10, 12, 4, 20, 12);
    cairo_close_path(cr);
    RadialSource(cr, 13, 18, 26, RGB(190, 236, 90), RGB(70, 150, 30));
    cairo_fill_preserve(cr);
    Outline(cr);
    cairo_move_to(cr, 20, 12);
    cairo_curve_to(cr, 20, 8, 21, 5, 23, 2);
    // The stalk is an open curve, so Outline's wide ink stroke is the whole drawing of it. It
    // begins in the dip and must follow the apple's fill.
    Outline(cr, 2.2);
    cairo_move_to(cr, 22, 7);
    cairo_curve_to(cr, 26, 1, 32, 2, 34, 4);
    cairo_curve_to(cr, 30, 9, 26, 9, 22, 7);
    cairo_close_path(cr);
    SetColor(cr, 40, 140, 50);
    cairo_fill_preserve(cr);
    Outline(cr, 1);
    Ellipse(cr, 11, 20, 2.5, 5);
    SetColor(cr, 255, 255, 255, 0.6);
    cairo_fill(cr);
    return c.Keyed(clBlack);
}

TDIB Mushroom() {
    const int w = 46, h = 58;
    TCanvas c(w, h);
    cairo_t* cr = c.Cr();
    Stick(cr, 23, 44, h);
    cairo_move_to(cr, 16, 44);
    // The stem's top at y = 20 is hidden by the cap, whose lower edge sags to about 24 and which
    // is painted next.
    cairo_curve_to(cr, 16, 34, 17, 26, 18, 20);
    cairo_line_to(cr, 28, 20);
    cairo_curve_to(cr, 29, 26, 30, 34, 30, 44);
    cairo_close_path(cr);
    LinearSource(cr, 16, 0, 30, 0, RGB(250, 244, 226), RGB(200, 186, 160));
    cairo_fill_preserve(cr);
    Outline(cr);
    cairo_move_to(cr, 2, 22);
    cairo_curve_to(cr, 2, 6, 14, 2, 23, 2);
    cairo_curve_to(cr, 32, 2, 44, 6, 44, 22);
    cairo_curve_to(cr, 36, 25, 10, 25, 2, 22);
    cairo_close_path(cr);
    LinearSource(cr, 0, 2, 0, 24, RGB(176, 104, 50), RGB(110, 58, 26));
    cairo_fill_preserve(cr);
    Outline(cr);
    SetColor(cr, 236, 210, 150);
    // Only the first spot names its type; the list's element type is deduced from it, and the
    // other braces convert to that. Without it the loop would not compile.
    for (auto [x, y, r] : {std::array<double, 3>{12, 13, 2.5},
                           {23, 8, 3},
                           {33, 14, 2.2},
                           {19, 17, 1.6},
                           {28, 19, 1.5}}) {
        // Flattened to 0.8 of the width, so the first spot is 2.5 by 2 in radius and seems to lie
        // on the curved cap.
        Ellipse(cr, x, y, r, r * 0.8);
        cairo_fill(cr);
    }
    return c.Keyed(clBlack);
}

TDIB Sunflower() {
    const int w = 44, h = 76;
    TCanvas c(w, h);
    cairo_t* cr = c.Cr();
    // Pot, stem, leaves, flower head.
    cairo_move_to(cr, 12, 56);
    cairo_line_to(cr, 32, 56);
    // The pot stops one pixel above the foot so that the lower half of its 1.4 wide outline, 0.7,
    // still falls on the canvas.
    cairo_line_to(cr, 29, h - 1);
    cairo_line_to(cr, 15, h - 1);
    cairo_close_path(cr);
    LinearSource(cr, 12, 0, 32, 0, RGB(216, 120, 70), RGB(150, 70, 36));
    cairo_fill_preserve(cr);
    Outline(cr);
    cairo_rectangle(cr, 10, 53, 24, 5);
    SetColor(cr, 200, 104, 60);
    cairo_fill_preserve(cr);
    Outline(cr, 1);
    cairo_move_to(cr, 22, 53);
    // The stem runs up to y = 26, inside the reach of the petals, which are painted later and
    // cover its end.
    cairo_curve_to(cr, 20, 44, 24, 36, 22, 26);
    SetColor(cr, 40, 120, 40);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int side : {-1, 1}) {
        cairo_move_to(cr, 22, 44);
        // Multiplying each offset by side mirrors the leaf about the stem at x = 22, so the tips
        // lie at 6 and 38.
        cairo_curve_to(cr, 22 + side * 6, 36, 22 + side * 14, 38, 22 + side * 16, 40);
        cairo_curve_to(cr, 22 + side * 12, 46, 22 + side * 6, 46, 22, 44);
        cairo_close_path(cr);
        SetColor(cr, 60, 150, 50);
        cairo_fill_preserve(cr);
        Outline(cr, 1);
    }
    for (int k = 0; k < 14; ++k) {
        const double a = k * 2 * M_PI / 14;
        cairo_save(cr);
        cairo_translate(cr, 22, 16);
        cairo_rotate(cr, a);
        // The petal reaches from 4 to 16 away from the flower's centre; the disc of radius 7
        // painted later covers the inner ends.
        Ellipse(cr, 0, -10, 3, 6);
        // Cairo turns points as they join the path, so the petal stays rotated although the
        // transform is undone before the fill.
        cairo_restore(cr);
        SetColor(cr, 252, 204, 40);
        cairo_fill_preserve(cr);
        Outline(cr, 0.8);
    }
    Ellipse(cr, 22, 16, 7, 7);
    SetColor(cr, 110, 62, 24);
    cairo_fill_preserve(cr);
    Outline(cr, 1);
    SetColor(cr, 70, 36, 14);
    for (int k = 0; k < 8; ++k) {
        // Eight steps of 0.8 radians make 6.4, just over a full turn of 6.28, so the seeds form a
        // nearly even ring.
        Ellipse(cr, 22 + 3.5 * std::cos(k * 0.8), 16 + 3.5 * std::sin(k * 0.8), 0.8, 0.8);
        cairo_fill(cr);
    }
    return c.Keyed(clBlack);
}

TDIB Cactus() {
    const int w = 40, h = 66;
    TCanvas c(w, h);
    cairo_t* cr = c.Cr();
    cairo_move_to(cr, 10, 48);
    cairo_line_to(cr, 30, 48);
    cairo_line_to(cr, 27, h - 1);
    cairo_line_to(cr, 13, h - 1);
    cairo_close_path(cr);
    LinearSource(cr, 10, 0, 30, 0, RGB(120, 150, 190), RGB(60, 80, 120));
    cairo_fill_preserve(cr);
    Outline(cr);
    // Works on the path set just before the call. The gradient runs across the whole plant from x
    // = 8 to 32, so the left arm comes out lighter than the right.
    auto green = [&](double lw) {
        LinearSource(cr, 8, 0, 32, 0, RGB(120, 196, 90), RGB(40, 110, 46));
        cairo_fill_preserve(cr);
        Outline(cr, lw);
    };
    RoundedRect(cr, 4, 18, 8, 18, 4);  // arms
    green(1.2);
    RoundedRect(cr, 28, 12, 8, 18, 4);
    green(1.2);
    // The links join arms to trunk and overlap both: this one spans x = 8 to 16, between an arm
    // ending at 12 and a trunk starting at 14. The trunk comes last to hide their inner ends.
    cairo_rectangle(cr, 8, 30, 8, 5);
    green(1.0);
    cairo_rectangle(cr, 24, 24, 8, 5);
    green(1.0);
    RoundedRect(cr, 14, 4, 12, 46, 6);  // trunk
    green(1.4);
    SetColor(cr, 250, 250, 220);
    cairo_set_line_width(cr, 0.8);
    for (int k = 0; k < 6; ++k) {  // spines
        // The left spines are 7 apart and the right ones 6, starting at y = 10 and 13, so the two
        // sides do not mirror each other.
        cairo_move_to(cr, 15, 10 + k * 7);
        cairo_line_to(cr, 13, 9 + k * 7);
        cairo_move_to(cr, 25, 13 + k * 6);
        cairo_line_to(cr, 27, 12 + k * 6);
    }
    cairo_stroke(cr);
    Ellipse(cr, 20, 4, 4, 3);  // flower
    SetColor(cr, 240, 90, 170);
    cairo_fill_preserve(cr);
    Outline(cr, 1);
    return c.Keyed(clBlack);
}

}  // namespace target_art
