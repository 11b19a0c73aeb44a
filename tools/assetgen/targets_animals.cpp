// Target pictures of animals, and the classic post.
#include <cmath>

#include "target_art.h"

namespace target_art {

// Draws the classic post and the animals with cairo, painting back to front on a TCanvas and
// returning the result of Keyed(clBlack). The usual step is to build a path, choose a source, fill
// with cairo_fill_preserve and hand the kept path to Outline, whose stroke also clears it for the
// next part. Outline leaves the ink colour and its line width set, so a later fill or stroke must
// choose its own. Each animal's stick is painted first, so that the parts overlapping it cover it;
// Duck and Drake share DrawDuck.
void Outline(cairo_t* cr, double width) {
    SetColor(cr, kInkR, kInkG, kInkB);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// The stick is 5 wide around cx and its shading runs only across it, so the length does not change
// the look. Call it before drawing the figure, or it will lie on top.
void Stick(cairo_t* cr, double cx, double top, double bottom) {
    cairo_rectangle(cr, cx - 2.5, top, 5, bottom - top);
    LinearSource(cr, cx - 2.5, 0, cx + 2.5, 0, RGB(176, 120, 64), RGB(110, 70, 34));
    cairo_fill_preserve(cr);
    Outline(cr, 1);
}

namespace {

// Sizes and offsets are shares of r, so the eye scales as a whole. The pupil sits 0.2 r to the
// right with radius 0.55 r, reaching 0.75 r, so it stays inside the white; the glint in turn stays
// inside the pupil. The gaze is to the right unless the caller has mirrored the canvas.
void Eye(cairo_t* cr, double x, double y, double r) {
    Ellipse(cr, x, y, r, r);
    SetColor(cr, 250, 250, 250);
    cairo_fill_preserve(cr);
    Outline(cr, 1);
    Ellipse(cr, x + r * 0.2, y, r * 0.55, r * 0.55);
    SetColor(cr, 20, 16, 14);
    cairo_fill(cr);
    Ellipse(cr, x + r * 0.35, y - r * 0.3, r * 0.2, r * 0.2);
    SetColor(cr, 255, 255, 255);
    cairo_fill(cr);
}

// A duck facing right (mirror = false) or left, body colour, head colour.
TDIB DrawDuck(TColor body, TColor head, TColor wing, bool mirror) {
    const int w = 58, h = 62;
    TCanvas c(w, h);
    cairo_t* cr = c.Cr();
    // Together the two calls map x to w - x, so the beak tip at 57 lands at 1. Cairo applies the
    // later call to the points first; in the other order x would become -(x + w), off the canvas.
    if (mirror) {
        cairo_translate(cr, w, 0);
        cairo_scale(cr, -1, 1);
    }
    Stick(cr, 27, 38, h);
    // Body with a raised tail.
    cairo_move_to(cr, 6, 22);
    cairo_curve_to(cr, 10, 30, 12, 24, 20, 26);
    cairo_curve_to(cr, 30, 24, 40, 26, 46, 30);
    cairo_curve_to(cr, 50, 40, 40, 46, 26, 46);
    cairo_curve_to(cr, 12, 46, 4, 38, 6, 22);
    cairo_close_path(cr);
    LinearSource(cr, 0, 22, 0, 46, Scale(body, 1.1), Scale(body, 0.8));
    cairo_fill_preserve(cr);
    Outline(cr);
    // Wing.
    cairo_move_to(cr, 16, 32);
    cairo_curve_to(cr, 22, 27, 32, 28, 36, 33);
    cairo_curve_to(cr, 30, 40, 20, 40, 16, 32);
    cairo_close_path(cr);
    SetColor(cr, RedOf(wing), GreenOf(wing), BlueOf(wing));
    cairo_fill_preserve(cr);
    Outline(cr, 1);
    // Head and beak.
    Ellipse(cr, 42, 16, 9, 9);
    SetColor(cr, RedOf(head), GreenOf(head), BlueOf(head));
    cairo_fill_preserve(cr);
    Outline(cr);
    cairo_move_to(cr, 49, 15);
    // The beak's root at x = 48 to 49 lies inside the head, whose right edge is at 51, so no gap
    // can open between them.
    cairo_curve_to(cr, 54, 14, 57, 16, 57, 18);
    cairo_curve_to(cr, 54, 21, 51, 21, 48, 20);
    cairo_close_path(cr);
    SetColor(cr, 244, 140, 30);
    cairo_fill_preserve(cr);
    Outline(cr, 1);
    Eye(cr, 44, 13, 2.6);
    return c.Keyed(clBlack);
}

}  // namespace

TDIB ClassicPost() {
    // The post is itself the support, so Stick is not used: the shaft runs down to y = h, with a
    // bulge between y = 11 and 16 as its collar.
    const int w = 20, h = 58;
    TCanvas c(w, h);
    cairo_t* cr = c.Cr();
    // A turned wooden post with a brass knob: the plain stand of a fairground target.
    cairo_move_to(cr, 7, h);
    cairo_line_to(cr, 7.5, 16);
    cairo_curve_to(cr, 5, 15, 5, 12, 7.5, 11);
    cairo_line_to(cr, 12.5, 11);
    cairo_curve_to(cr, 15, 12, 15, 15, 12.5, 16);
    cairo_line_to(cr, 13, h);
    cairo_close_path(cr);
    LinearSource(cr, 5, 0, 15, 0, RGB(190, 132, 72), RGB(104, 62, 28));
    cairo_fill_preserve(cr);
    Outline(cr, 1);
    // The knob spans y = 1.5 to 11.5 and must come after the shaft, whose flat top at 11 it
    // overlaps by half a pixel.
    Ellipse(cr, 10, 6.5, 5, 5);
    // The light centre lies up and to the left of the knob's own centre (10, 6.5), which makes it
    // look round.
    RadialSource(cr, 8.5, 5, 6, RGB(255, 240, 160), RGB(190, 140, 30));
    cairo_fill_preserve(cr);
    Outline(cr, 1);
    return c.Keyed(clBlack);
}

TDIB Duck() { return DrawDuck(RGB(250, 214, 40), RGB(250, 214, 40), RGB(226, 180, 24), false); }

// Only the colours and the mirroring differ from Duck, so a change to the shape in DrawDuck alters
// both birds.
TDIB Drake() { return DrawDuck(RGB(236, 232, 222), RGB(40, 130, 70), RGB(150, 110, 80), true); }

TDIB Owl() {
    const int w = 44, h = 66;
    TCanvas c(w, h);
    cairo_t* cr = c.Cr();
    Stick(cr, 22, 46, h);
    // Body with ear tufts.
    cairo_move_to(cr, 8, 10);
    cairo_line_to(cr, 14, 14);
    cairo_line_to(cr, 30, 14);
    cairo_line_to(cr, 36, 10);
    cairo_curve_to(cr, 42, 22, 42, 38, 34, 46);
    cairo_curve_to(cr, 28, 50, 16, 50, 10, 46);
    cairo_curve_to(cr, 2, 38, 2, 22, 8, 10);
    cairo_close_path(cr);
    LinearSource(cr, 0, 10, 0, 50, RGB(150, 100, 58), RGB(104, 66, 36));
    cairo_fill_preserve(cr);
    Outline(cr);
    // Belly with feather marks.
    Ellipse(cr, 22, 37, 10, 10);
    SetColor(cr, 226, 200, 150);
    cairo_fill(cr);
    SetColor(cr, 150, 104, 60);
    cairo_set_line_width(cr, 1.2);
    for (int row = 0; row < 3; ++row)
        for (int k = -1; k <= 1; ++k) {
            // The middle row is moved right by 3, half the spacing of 6, so the marks interlock
            // like tiles: row 0 has x = 14.5, 20.5 and 26.5, row 1 has 17.5, 23.5 and 29.5.
            const double x = 22 + k * 6 + (row % 2) * 3 - 1.5, y = 32 + row * 5;
            cairo_move_to(cr, x - 2, y);
            cairo_curve_to(cr, x - 1, y + 2, x + 1, y + 2, x + 2, y);
            cairo_stroke(cr);
        }
    // Face disc, big eyes, beak.
    for (int side : {-1, 1}) {
        // The discs are centred at x = 15 and 29 with radius 7, so they just touch on the owl's
        // middle line at 22.
        Ellipse(cr, 22 + side * 7, 22, 7, 7);
        SetColor(cr, 236, 216, 170);
        cairo_fill_preserve(cr);
        Outline(cr, 1);
        Ellipse(cr, 22 + side * 7, 22, 4.2, 4.2);
        SetColor(cr, 250, 190, 30);
        cairo_fill(cr);
        Ellipse(cr, 22 + side * 7, 22, 2.2, 2.2);
        SetColor(cr, 18, 14, 12);
        cairo_fill(cr);
        // The 0.8 is not multiplied by side, so both glints sit on the right of their pupils, as
        // if lit from one place.
        Ellipse(cr, 22 + side * 7 + 0.8, 21, 0.8, 0.8);
        SetColor(cr, 255, 255, 255);
        cairo_fill(cr);
    }
    cairo_move_to(cr, 20, 26);
    cairo_line_to(cr, 24, 26);
    cairo_line_to(cr, 22, 31);
    cairo_close_path(cr);
    SetColor(cr, 240, 160, 40);
    cairo_fill_preserve(cr);
    Outline(cr, 1);
    // Feet on the stick's top.
    for (int side : {-1, 1}) {
        Ellipse(cr, 22 + side * 5, 47, 3.5, 2);
        SetColor(cr, 240, 170, 50);
        cairo_fill_preserve(cr);
        Outline(cr, 1);
    }
    return c.Keyed(clBlack);
}

TDIB Hare() {
    const int w = 46, h = 78;
    TCanvas c(w, h);
    cairo_t* cr = c.Cr();
    Stick(cr, 23, 58, h);
    const TColor fur = RGB(178, 150, 118), dark = RGB(130, 104, 78);
    // Ears.
    for (int side : {-1, 1}) {
        // The save and restore pair keeps the move and turn to one ear; without it the second ear
        // would be placed relative to the first.
        cairo_save(cr);
        cairo_translate(cr, 23 + side * 6, 22);
        // About 10 degrees. With y growing downwards a positive angle turns clockwise, so each ear
        // leans away from the middle.
        cairo_rotate(cr, side * 0.18);
        // The ear is drawn around its pivot at the origin and reaches 2 below it, so that the head
        // painted later hides the root.
        Ellipse(cr, 0, -11, 4.5, 13);
        SetColor(cr, RedOf(fur), GreenOf(fur), BlueOf(fur));
        cairo_fill_preserve(cr);
        Outline(cr);
        Ellipse(cr, 0, -10, 2, 9);
        SetColor(cr, 236, 170, 170);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // Sitting body, then the head.
    Ellipse(cr, 23, 46, 15, 14);
    LinearSource(cr, 0, 32, 0, 60, fur, dark);
    cairo_fill_preserve(cr);
    Outline(cr);
    Ellipse(cr, 23, 48, 8, 9);
    SetColor(cr, 236, 224, 206);
    cairo_fill(cr);
    Ellipse(cr, 23, 28, 10, 9);
    SetColor(cr, RedOf(fur), GreenOf(fur), BlueOf(fur));
    cairo_fill_preserve(cr);
    Outline(cr);
    Eye(cr, 19, 26, 2.4);
    Eye(cr, 27, 26, 2.4);
    Ellipse(cr, 23, 31, 2, 1.5);
    SetColor(cr, 200, 90, 100);
    cairo_fill(cr);
    SetColor(cr, kInkR, kInkG, kInkB);
    cairo_set_line_width(cr, 0.8);
    for (int side : {-1, 1}) {  // whiskers
        // Each cairo_move_to starts a separate line, so all four whiskers gather in one path and
        // the single stroke after the loop draws them unconnected.
        cairo_move_to(cr, 23 + side * 3, 32);
        cairo_line_to(cr, 23 + side * 11, 31);
        cairo_move_to(cr, 23 + side * 3, 33);
        cairo_line_to(cr, 23 + side * 11, 34);
    }
    cairo_stroke(cr);
    // Front paws.
    for (int side : {-1, 1}) {
        Ellipse(cr, 23 + side * 5, 58, 4, 2.6);
        SetColor(cr, 226, 210, 190);
        cairo_fill_preserve(cr);
        Outline(cr, 1);
    }
    return c.Keyed(clBlack);
}

TDIB Fish() {
    const int w = 60, h = 52;
    TCanvas c(w, h);
    cairo_t* cr = c.Cr();
    Stick(cr, 30, 30, h);
    // Tail, body, fins.
    cairo_move_to(cr, 14, 17);
    cairo_line_to(cr, 3, 7);
    cairo_line_to(cr, 5, 17);
    cairo_line_to(cr, 3, 28);
    cairo_close_path(cr);
    SetColor(cr, 240, 120, 40);
    cairo_fill_preserve(cr);
    Outline(cr, 1);
    cairo_move_to(cr, 24, 7);
    // The fin comes before the body, which then covers its lower edge; painted later, its outline
    // would cross the fish's back.
    cairo_curve_to(cr, 30, 1, 38, 2, 40, 6);
    cairo_line_to(cr, 30, 9);
    cairo_close_path(cr);
    SetColor(cr, 240, 120, 40);
    cairo_fill_preserve(cr);
    Outline(cr, 1);
    // The body's left edge is at x = 11, so it also overlaps the tail's root at 14 and joins the
    // two.
    Ellipse(cr, 33, 17, 22, 11);
    LinearSource(cr, 0, 6, 0, 28, RGB(255, 190, 60), RGB(232, 110, 30));
    cairo_fill_preserve(cr);
    Outline(cr);
    // Scales.
    SetColor(cr, 210, 100, 30);
    cairo_set_line_width(cr, 1);
    for (int k = 0; k < 4; ++k)
        for (int r = -1; r <= 1; ++r) {
            const double x = 22 + k * 6, y = 17 + r * 5;
            // From -90 to 90 degrees the arc is the right half of a circle, so each scale bulges
            // towards the head.
            cairo_arc(cr, x, y, 3, -M_PI / 2, M_PI / 2);
            // cairo_arc draws a line from the current point to its start. Dropping the current
            // point here stops the scales from being strung together.
            cairo_new_sub_path(cr);
        }
    cairo_stroke(cr);
    Eye(cr, 47, 14, 3.2);
    cairo_move_to(cr, 52, 20);
    cairo_curve_to(cr, 50, 22, 48, 22, 46, 21);
    // The mouth is an open curve that is never filled, so Outline alone draws it.
    Outline(cr, 1.2);
    return c.Keyed(clBlack);
}

TDIB Bear() {
    const int w = 44, h = 70;
    TCanvas c(w, h);
    cairo_t* cr = c.Cr();
    Stick(cr, 22, 52, h);
    const TColor fur = RGB(160, 106, 60);
    // Expects the part's path to be set already and uses it up. The gradient is fixed to the
    // canvas from y = 0 to 54, not to the part, so all the fur shares one light from above.
    auto furFill = [&](double lw) {
        LinearSource(cr, 0, 0, 0, 54, Scale(fur, 1.15), Scale(fur, 0.8));
        cairo_fill_preserve(cr);
        Outline(cr, lw);
    };
    Ellipse(cr, 22, 40, 13, 13);  // body
    furFill(1.4);
    Ellipse(cr, 22, 42, 7, 7);
    SetColor(cr, 224, 180, 130);
    cairo_fill(cr);
    for (int side : {-1, 1}) {  // arms and feet
        Ellipse(cr, 22 + side * 12, 38, 4, 6);
        furFill(1.2);
        Ellipse(cr, 22 + side * 7, 51, 5, 3.5);
        furFill(1.2);
    }
    for (int side : {-1, 1}) {  // ears
        Ellipse(cr, 22 + side * 9, 9, 5, 5);
        furFill(1.2);
        Ellipse(cr, 22 + side * 9, 9, 2.5, 2.5);
        SetColor(cr, 224, 170, 130);
        cairo_fill(cr);
    }
    // The head follows the ears and the body so that it covers the ears' inner edges and the neck.
    Ellipse(cr, 22, 19, 11, 10);  // head
    furFill(1.4);
    Ellipse(cr, 22, 23, 5, 4);
    SetColor(cr, 230, 196, 150);
    cairo_fill(cr);
    Ellipse(cr, 22, 21.5, 2, 1.5);
    SetColor(cr, 30, 20, 16);
    cairo_fill(cr);
    Eye(cr, 18, 17, 2);
    Eye(cr, 26, 17, 2);
    // A blue bow tie.
    cairo_move_to(cr, 22, 29);
    cairo_line_to(cr, 16, 26);
    cairo_line_to(cr, 16, 32);
    cairo_close_path(cr);
    // The second triangle meets the first at the knot (22, 29), and both are filled and outlined
    // as one path.
    cairo_move_to(cr, 22, 29);
    cairo_line_to(cr, 28, 26);
    cairo_line_to(cr, 28, 32);
    cairo_close_path(cr);
    SetColor(cr, 60, 120, 210);
    cairo_fill_preserve(cr);
    Outline(cr, 1);
    return c.Keyed(clBlack);
}

TDIB Frog() {
    const int w = 50, h = 50;
    TCanvas c(w, h);
    cairo_t* cr = c.Cr();
    Stick(cr, 25, 34, h);
    const TColor skin = RGB(90, 180, 60);
    for (int side : {-1, 1}) {  // back legs
        // The legs are centred at x = 10 and 40, and the body painted next, from 8 to 42, hides
        // their inner parts.
        Ellipse(cr, 25 + side * 15, 30, 8, 5);
        SetColor(cr, 70, 150, 48);
        cairo_fill_preserve(cr);
        Outline(cr, 1.2);
    }
    Ellipse(cr, 25, 24, 17, 12);
    LinearSource(cr, 0, 12, 0, 36, Scale(skin, 1.15), Scale(skin, 0.75));
    cairo_fill_preserve(cr);
    Outline(cr);
    Ellipse(cr, 25, 28, 10, 6);
    SetColor(cr, 210, 230, 140);
    cairo_fill(cr);
    for (int side : {-1, 1}) {  // eyes on top of the head
        Ellipse(cr, 25 + side * 8, 12, 6, 6);
        SetColor(cr, RedOf(skin), GreenOf(skin), BlueOf(skin));
        cairo_fill_preserve(cr);
        Outline(cr, 1.2);
        // Eye is not mirrored by side, so both pupils look to the right.
        Eye(cr, 25 + side * 8, 11.5, 3.6);
    }
    cairo_move_to(cr, 15, 22);
    cairo_curve_to(cr, 20, 27, 30, 27, 35, 22);
    Outline(cr, 1.4);
    for (int side : {-1, 1}) {  // front feet
        Ellipse(cr, 25 + side * 7, 35, 4, 2.5);
        SetColor(cr, 70, 150, 48);
        cairo_fill_preserve(cr);
        Outline(cr, 1);
    }
    return c.Keyed(clBlack);
}

}  // namespace target_art
