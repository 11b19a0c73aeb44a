// Icons of the playing-field display: sights, medal, bonuses, status pictures.
#include "icons.h"

#include <array>
#include <cmath>
#include <utility>

namespace icons {

namespace {

// Close to black but not equal to clBlack, the colour many icons here hand to Keyed.
constexpr int kInk[3] = {30, 24, 30};

// Strokes the current path and leaves it empty, so the next shape starts afresh. Callers that fill
// first use cairo_fill_preserve, because a plain fill would leave nothing to outline. The colour
// and line width stay set afterwards.
void Outline(cairo_t* cr, double width = 1.2) {
    SetColor(cr, kInk[0], kInk[1], kInk[2]);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

}  // namespace

TDIB Strip(bool vertical) {
    // A bevelled gold rail with dark gaps every 16 pixels.
    const int length = 739;
    TDIB dib(vertical ? 3 : length, vertical ? length : 3);
    // Both tables run from the lit edge to the shaded one and are indexed by the position across
    // the rail.
    const TColor rows[3] = {RGB(255, 236, 150), RGB(230, 180, 50), RGB(150, 100, 20)};
    const TColor gaps[3] = {RGB(60, 60, 90), RGB(40, 40, 66), RGB(24, 24, 44)};
    for (int i = 0; i < length; ++i)
        for (int j = 0; j < 3; ++j) {
            // Each period is 11 gold pixels and 5 dark ones. 46 periods end at pixel 736, so
            // without the second test the last 3 pixels would begin a new gold dash; they stay
            // dark instead.
            const bool dash = i % 16 < 11 && i < length - 3;
            const TColor c = dash ? rows[j] : gaps[j];
            if (vertical)
                dib.SetPixel(2 - j, i, c);
            else
                dib.SetPixel(i, j, c);
        }
    return dib;
}

TDIB Sight(TColor line, bool crisp) {
    // A light line between two dark rims: the light line shows on dark ground, the rims on
    // light ground (a white ring of a disc, a bright picture). Lines lie on whole pixels: the
    // light line covers two pixels across, each rim one more on either side, and the rims also
    // close the arms' ends.
    TCanvas c(32, 32);
    cairo_t* cr = c.Cr();
    // Without antialiasing each pixel is either fully painted or untouched, so no blended shades
    // appear along the ring.
    if (crisp) cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    // Draws the ring and the four arms in one colour. The overhang lengthens every arm at both
    // ends, which is how the rim closes around the ends of the light line.
    auto draw = [&](double width, double overhang, TColor colour) {
        SetColor(cr, RedOf(colour), GreenOf(colour), BlueOf(colour));
        cairo_set_line_width(cr, width);
        cairo_arc(cr, 16, 16, 10, 0, 2 * M_PI);
        cairo_stroke(cr);
        // With overhang 0 the top arm runs from 2 to 11, with overhang 1 from 1 to 12. The other
        // arms are the same numbers mirrored in 32 or with x and y swapped.
        const double a = 2 - overhang, b = 11 + overhang;  // an arm, from the edge inward
        for (auto [x0, y0, x1, y1] : {std::array<double, 4>{16, a, 16, b},
                                      {16, 32 - a, 16, 32 - b},
                                      {a, 16, b, 16},
                                      {32 - a, 16, 32 - b, 16}}) {
            cairo_move_to(cr, x0, y0);
            cairo_line_to(cr, x1, y1);
        }
        cairo_stroke(cr);
    };
    const TColor rim = RGB(14, 18, 30);
    // The wide rim must come first: the line then covers its middle two pixels and leaves one dark
    // pixel on either side.
    draw(4, 1, rim);
    draw(2, 0, line);
    // The dark square covers pixels 14 to 17 and the light one 15 to 16, leaving a rim one pixel
    // wide. The arms' rims stop at 12, so a gap remains around the dot.
    cairo_rectangle(cr, 14, 14, 4, 4);  // the centre dot, rimmed too
    SetColor(cr, RedOf(rim), GreenOf(rim), BlueOf(rim));
    cairo_fill(cr);
    cairo_rectangle(cr, 15, 15, 2, 2);
    SetColor(cr, RedOf(line), GreenOf(line), BlueOf(line));
    cairo_fill(cr);
    return c.Keyed(clBlack);
}

TDIB Medal() {
    TCanvas c(14, 30);
    cairo_t* cr = c.Cr();
    // Ribbon in two stripes, then the gold medal with a star.
    cairo_move_to(cr, 1, 0);
    // Both stripes narrow to the same lower edge, x 5 to 9 at y 17, which makes a V. The blue one
    // is painted later and lies on top there; the disc, whose top is at 16.3, then covers the
    // joint.
    cairo_line_to(cr, 6, 0);
    cairo_line_to(cr, 9, 17);
    cairo_line_to(cr, 5, 17);
    cairo_close_path(cr);
    SetColor(cr, 210, 40, 40);
    cairo_fill(cr);
    cairo_move_to(cr, 8, 0);
    cairo_line_to(cr, 13, 0);
    cairo_line_to(cr, 9, 17);
    cairo_line_to(cr, 5, 17);
    cairo_close_path(cr);
    SetColor(cr, 40, 80, 200);
    cairo_fill(cr);
    Ellipse(cr, 7, 22.5, 6.2, 6.2);
    RadialSource(cr, 5, 20, 8, RGB(255, 244, 170), RGB(200, 140, 20));
    cairo_fill_preserve(cr);
    Outline(cr, 1);
    for (int k = 0; k < 10; ++k) {
        // Ten corners 36 degrees apart, starting straight up because y grows downwards. Even
        // corners are tips at radius 4, odd ones notches at 1.6; the first lands at (7, 18.5).
        // With the path emptied by Outline, the first cairo_line_to acts as a move.
        const double a = -M_PI / 2 + k * M_PI / 5, rr = k % 2 ? 1.6 : 4;
        cairo_line_to(cr, 7 + rr * std::cos(a), 22.5 + rr * std::sin(a));
    }
    cairo_close_path(cr);
    SetColor(cr, 170, 110, 10);
    cairo_fill(cr);
    return c.Keyed(clBlack);
}

TDIB LightBulb(TColor key) {
    TCanvas c(19, 32);
    cairo_t* cr = c.Cr();
    cairo_move_to(cr, 6, 22);
    // The glass runs from the left of the neck up over the top at (9.5, 1) and down to the right
    // of the neck, symmetric about x 9.5. Closing the path adds the neck's lower edge.
    cairo_curve_to(cr, 6, 18, 1, 16, 1, 10);
    cairo_curve_to(cr, 1, 4, 5, 1, 9.5, 1);
    cairo_curve_to(cr, 14, 1, 18, 4, 18, 10);
    cairo_curve_to(cr, 18, 16, 13, 18, 13, 22);
    cairo_close_path(cr);
    RadialSource(cr, 8, 8, 12, RGB(255, 255, 220), RGB(250, 200, 40));
    cairo_fill_preserve(cr);
    Outline(cr, 1);
    for (int k = 0; k < 3; ++k) {
        // The bands of the screw base start at y 22, 24.6 and 27.2, so the last ends at 29.8, just
        // above the contact tip drawn from 30.
        RoundedRect(cr, 5.5, 22 + k * 2.6, 8, 2.6, 1.2);
        LinearSource(cr, 5, 0, 14, 0, RGB(220, 224, 230), RGB(120, 124, 132));
        cairo_fill_preserve(cr);
        Outline(cr, 0.8);
    }
    cairo_move_to(cr, 7.5, 30);
    cairo_line_to(cr, 11.5, 30);
    cairo_line_to(cr, 9.5, 31.5);
    cairo_close_path(cr);
    SetColor(cr, 90, 80, 70);
    cairo_fill(cr);
    cairo_move_to(cr, 7, 21);  // filament
    cairo_line_to(cr, 8, 12);
    cairo_line_to(cr, 9.5, 14);
    cairo_line_to(cr, 11, 12);
    cairo_line_to(cr, 12, 21);
    SetColor(cr, 200, 120, 20);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    return c.Keyed(key);
}

TDIB Hourglass(TColor key) {
    TCanvas c(29, 32);
    cairo_t* cr = c.Cr();
    // Glass, sand above and below, wooden ends and posts.
    cairo_move_to(cr, 6, 4);
    cairo_line_to(cr, 23, 4);
    // The sides pinch the glass from 17 pixels wide at y 4 to 3 pixels at y 16 and widen it again
    // in mirror image.
    cairo_curve_to(cr, 23, 11, 16, 13, 16, 16);
    cairo_curve_to(cr, 16, 19, 23, 21, 23, 28);
    cairo_line_to(cr, 6, 28);
    cairo_curve_to(cr, 6, 21, 13, 19, 13, 16);
    cairo_curve_to(cr, 13, 13, 6, 11, 6, 4);
    cairo_close_path(cr);
    SetColor(cr, 200, 230, 250);
    cairo_fill_preserve(cr);
    Outline(cr, 1);
    cairo_move_to(cr, 9, 9);
    cairo_line_to(cr, 20, 9);
    cairo_curve_to(cr, 18, 12, 15, 13, 14.5, 15);
    cairo_curve_to(cr, 14, 13, 11, 12, 9, 9);
    cairo_close_path(cr);
    // The lower heap joins the upper one as a second subpath, so one fill colours both.
    cairo_move_to(cr, 8, 27);
    cairo_curve_to(cr, 10, 22, 19, 22, 21, 27);
    cairo_close_path(cr);
    SetColor(cr, 236, 190, 90);
    cairo_fill(cr);
    // The falling stream reuses the sand colour still set from the heaps.
    cairo_rectangle(cr, 14, 15, 1, 9);
    cairo_fill(cr);
    // The wooden ends span y 1 to 5 and 27 to 31. Painted after the glass, they hide its flat
    // edges at 4 and 28, and the posts then fit between them from 5 to 27.
    for (double y : {1.0, 27.0}) {
        RoundedRect(cr, 2, y, 25, 4, 1.5);
        LinearSource(cr, 0, y, 0, y + 4, RGB(180, 110, 50), RGB(110, 60, 24));
        cairo_fill_preserve(cr);
        Outline(cr, 1);
    }
    for (double x : {3.5, 23.5}) {
        cairo_rectangle(cr, x, 5, 2, 22);
        SetColor(cr, 140, 84, 36);
        cairo_fill_preserve(cr);
        Outline(cr, 0.8);
    }
    return c.Keyed(key);
}

TDIB Cartridges() {
    TCanvas c(25, 32);
    cairo_t* cr = c.Cr();
    for (int k = 0; k < 3; ++k) {
        // The cases start at x 1, 9 and 17, each 7 wide with a pixel between neighbours. The
        // middle one sits two pixels higher, at top 1 instead of 3.
        const double x = 1 + k * 8, top = 3 + (k == 1 ? -2 : 0);
        RoundedRect(cr, x, top, 7, 22, 1.5);  // the red case
        LinearSource(cr, x, 0, x + 7, 0, RGB(240, 70, 60), RGB(140, 20, 20));
        cairo_fill_preserve(cr);
        Outline(cr, 0.9);
        // Starts two pixels above the lower end of the case, which is 22 high, so the case's
        // rounded bottom corners disappear under the brass.
        cairo_rectangle(cr, x, top + 20, 7, 9);  // the brass head
        LinearSource(cr, x, 0, x + 7, 0, RGB(255, 230, 140), RGB(170, 120, 30));
        cairo_fill_preserve(cr);
        Outline(cr, 0.9);
        cairo_move_to(cr, x + 1.5, top + 4);
        cairo_line_to(cr, x + 1.5, top + 18);
        SetColor(cr, 255, 180, 170, 0.8);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    return c.Keyed(clBlack);
}

TDIB BigTarget() {
    TCanvas c(32, 32);
    cairo_t* cr = c.Cr();
    const double radii[4] = {10, 7.5, 5, 2.5};
    for (int k = 0; k < 4; ++k) {
        // Largest disc first, since each smaller one covers the middle of the last. Even steps are
        // red and odd ones white, so the centre, radius 2.5, comes out white.
        Ellipse(cr, 16, 16, radii[k], radii[k]);
        if (k % 2)
            SetColor(cr, 255, 255, 255);
        else
            SetColor(cr, 230, 30, 30);
        cairo_fill(cr);
    }
    Ellipse(cr, 16, 16, 10, 10);
    Outline(cr, 1);
    // Four arrows pointing outward from the corners.
    for (int k = 0; k < 4; ++k) {
        // The arrow is laid out along the x axis and turned by 45 degrees plus quarter turns. Its
        // tip, 20 from the centre, lands near (30.1, 30.1) for the first one, still inside the
        // picture. cairo fixes path points as they are added, so restoring before the fill drops
        // the rotation but keeps the turned shape.
        cairo_save(cr);
        cairo_translate(cr, 16, 16);
        cairo_rotate(cr, M_PI / 4 + k * M_PI / 2);
        cairo_move_to(cr, 12, -1.5);
        cairo_line_to(cr, 15, -1.5);
        cairo_line_to(cr, 15, -4);
        cairo_line_to(cr, 20, 0);
        cairo_line_to(cr, 15, 4);
        cairo_line_to(cr, 15, 1.5);
        cairo_line_to(cr, 12, 1.5);
        cairo_close_path(cr);
        cairo_restore(cr);
        SetColor(cr, 250, 220, 60);
        cairo_fill_preserve(cr);
        Outline(cr, 0.8);
    }
    return c.Keyed(clBlack);
}

TDIB CrossShot() {
    TCanvas c(32, 32);
    cairo_t* cr = c.Cr();
    // A sight in the middle and four small ones around it, joined by a dotted cross.
    SetColor(cr, 120, 200, 255);
    // Each step adds one dot to the level line and one to the upright line; all are filled
    // together after the loop.
    for (int k = 4; k < 28; k += 3) {
        cairo_rectangle(cr, k, 15.5, 1.5, 1.5);
        cairo_rectangle(cr, 15.5, k, 1.5, 1.5);
    }
    cairo_fill(cr);
    // Strokes one circle twice, 3 wide in dark blue and then 1.5 wide in light blue, which leaves
    // a dark edge of 0.75 on both sides. The first stroke must preserve the path for the second.
    auto ring = [&](double x, double y, double r) {
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        SetColor(cr, 20, 40, 110);
        cairo_set_line_width(cr, 3);
        cairo_stroke_preserve(cr);
        SetColor(cr, 90, 180, 255);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    };
    ring(16, 16, 6);
    for (auto [x, y] : {std::pair{16.0, 4.0}, {16.0, 28.0}, {4.0, 16.0}, {28.0, 16.0}})
        ring(x, y, 2.8);
    Ellipse(cr, 16, 16, 1.5, 1.5);
    SetColor(cr, 255, 80, 60);
    cairo_fill(cr);
    return c.Keyed(clBlack);
}

TDIB Coins(TColor key) {
    TCanvas c(32, 31);
    cairo_t* cr = c.Cr();
    // A stack of gold coins with one standing coin showing its face.
    for (int k = 0; k < 4; ++k) {
        // Built from the bottom up at y 26, 22.5, 19 and 15.5, so each coin overlaps the one below
        // it.
        const double y = 26 - k * 3.5;
        Ellipse(cr, 11, y, 9, 3.2);
        LinearSource(cr, 2, 0, 20, 0, RGB(255, 220, 90), RGB(190, 130, 20));
        cairo_fill_preserve(cr);
        Outline(cr, 0.9);
    }
    Ellipse(cr, 22, 16, 8.5, 8.5);
    RadialSource(cr, 19, 13, 11, RGB(255, 246, 170), RGB(200, 140, 20));
    cairo_fill_preserve(cr);
    Outline(cr, 1);
    Ellipse(cr, 22, 16, 6, 6);
    SetColor(cr, 210, 150, 30);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The lettering face is shared by all callers and must not be destroyed here; cairo takes its
    // own reference.
    cairo_set_font_face(cr, LetteringFace());
    cairo_set_font_size(cr, 10);
    cairo_move_to(cr, 18.8, 19.6);
    cairo_show_text(cr, "$");
    // A sparkle.
    SetColor(cr, 255, 255, 255);
    cairo_move_to(cr, 6, 2);
    // The star is centred on (6, 7): its tips are 5 pixels away and the notches between them one
    // pixel off on both axes.
    cairo_line_to(cr, 7, 6);
    cairo_line_to(cr, 11, 7);
    cairo_line_to(cr, 7, 8);
    cairo_line_to(cr, 6, 12);
    cairo_line_to(cr, 5, 8);
    cairo_line_to(cr, 1, 7);
    cairo_line_to(cr, 5, 6);
    cairo_close_path(cr);
    cairo_fill(cr);
    return c.Keyed(key);
}

TDIB Clock() {
    TCanvas c(32, 32);
    cairo_t* cr = c.Cr();
    Ellipse(cr, 16, 17, 14, 14);
    LinearSource(cr, 0, 3, 0, 31, RGB(230, 234, 240), RGB(130, 136, 150));
    cairo_fill_preserve(cr);
    Outline(cr, 1);
    Ellipse(cr, 16, 17, 11, 11);
    SetColor(cr, 252, 250, 240);
    cairo_fill(cr);
    SetColor(cr, 60, 60, 70);
    for (int k = 0; k < 12; ++k) {
        // Every third mark starts further in, at 7.5 instead of 9, and so is longer. All end at
        // 10.5, just inside the face of radius 11.
        const double a = k * M_PI / 6, r0 = k % 3 ? 9 : 7.5;
        cairo_move_to(cr, 16 + r0 * std::cos(a), 17 + r0 * std::sin(a));
        cairo_line_to(cr, 16 + 10.5 * std::cos(a), 17 + 10.5 * std::sin(a));
    }
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Both dark hands share one stroke and the colour left from the marks. The red hand needs its
    // own stroke because its colour and width differ.
    cairo_move_to(cr, 16, 17);
    cairo_line_to(cr, 16, 9);
    cairo_move_to(cr, 16, 17);
    cairo_line_to(cr, 21, 20);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    cairo_move_to(cr, 16, 17);
    cairo_line_to(cr, 10, 24);
    SetColor(cr, 220, 40, 40);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    RoundedRect(cr, 13, 0, 6, 3.5, 1);  // the winder
    SetColor(cr, 170, 176, 190);
    cairo_fill_preserve(cr);
    Outline(cr, 0.8);
    return c.Keyed(clBlack);
}

TDIB Magnet() {
    TCanvas c(32, 28);
    cairo_t* cr = c.Cr();
    // A horseshoe magnet, open side down, red with silver poles.
    cairo_new_path(cr);
    // With y pointing down, the arc from pi to 2 pi passes over the top, from (4, 13) to (28, 13).
    cairo_arc(cr, 16, 13, 12, M_PI, 2 * M_PI);
    cairo_line_to(cr, 28, 20);
    cairo_line_to(cr, 21, 20);
    cairo_line_to(cr, 21, 13);
    // The inner arc must run backwards to pass over the top as well; plain cairo_arc from 0 to pi
    // would bulge down between the legs.
    cairo_arc_negative(cr, 16, 13, 5, 0, M_PI);
    cairo_line_to(cr, 11, 20);
    cairo_line_to(cr, 4, 20);
    cairo_close_path(cr);
    LinearSource(cr, 0, 1, 0, 20, RGB(255, 90, 80), RGB(170, 20, 20));
    cairo_fill_preserve(cr);
    Outline(cr, 1);
    // The poles continue the legs, which are 7 wide and end at y 20.
    for (double x : {4.0, 21.0}) {
        cairo_rectangle(cr, x, 20, 7, 6);
        LinearSource(cr, x, 0, x + 7, 0, RGB(240, 242, 246), RGB(140, 146, 156));
        cairo_fill_preserve(cr);
        Outline(cr, 1);
    }
    cairo_arc(cr, 16, 13, 9, M_PI * 1.15, M_PI * 1.45);  // shine
    SetColor(cr, 255, 200, 190);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    return c.Keyed(clBlack);
}

TDIB Arrow(int width, int height, int direction) {
    TCanvas c(width, height);
    cairo_t* cr = c.Cr();
    // Drawn pointing up on a 16 x 32 grid, then turned into place.
    cairo_translate(cr, width / 2.0, height / 2.0);
    // Indexed by direction without a check, so only 0 to 3 are valid. Positive angles turn
    // clockwise on screen, hence the negative one for left.
    const double angle[4] = {0, M_PI, -M_PI / 2, M_PI / 2};
    cairo_rotate(cr, angle[direction]);
    // Points pass through these steps in reverse: the grid's centre moves to the origin, is
    // turned, then goes to the picture's centre. In a 32 x 16 picture pointing left, the tip (8,
    // 1) ends at (1, 8). Nothing is scaled, so the picture has to be large enough for the turned
    // grid.
    cairo_translate(cr, -8, -16);
    cairo_move_to(cr, 8, 1);
    cairo_line_to(cr, 15, 12);
    cairo_line_to(cr, 10.5, 12);
    cairo_line_to(cr, 10.5, 31);
    cairo_line_to(cr, 5.5, 31);
    cairo_line_to(cr, 5.5, 12);
    cairo_line_to(cr, 1, 12);
    cairo_close_path(cr);
    LinearSource(cr, 0, 0, 16, 0, RGB(150, 240, 140), RGB(30, 140, 50));
    cairo_fill_preserve(cr);
    Outline(cr, 1);
    return c.Keyed(clBlack);
}

TDIB Mirror() {
    TCanvas c(26, 32);
    cairo_t* cr = c.Cr();
    // The handle comes first because the frame, reaching down to y 21, covers its upper end.
    RoundedRect(cr, 10.5, 18, 5, 13, 2);  // handle
    LinearSource(cr, 10, 0, 16, 0, RGB(250, 214, 110), RGB(170, 110, 20));
    cairo_fill_preserve(cr);
    Outline(cr, 1);
    Ellipse(cr, 13, 11, 11.5, 10);
    LinearSource(cr, 2, 0, 24, 0, RGB(255, 220, 120), RGB(180, 120, 30));
    cairo_fill_preserve(cr);
    Outline(cr, 1);
    // Smaller than the frame by 3 pixels on both radii, which leaves the gold rim visible.
    Ellipse(cr, 13, 11, 8.5, 7);
    LinearSource(cr, 5, 4, 21, 18, RGB(220, 240, 255), RGB(100, 150, 200));
    cairo_fill(cr);
    cairo_move_to(cr, 8, 12);
    cairo_line_to(cr, 13, 6);
    cairo_move_to(cr, 10, 15);
    cairo_line_to(cr, 17, 7);
    SetColor(cr, 255, 255, 255);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    return c.Keyed(clBlack);
}

}  // namespace icons
