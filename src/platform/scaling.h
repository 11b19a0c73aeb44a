#pragma once

// Fitting the fixed-size field into a window or a whole screen, and mapping pointer positions
// back to field pixels. Pure arithmetic, so every screen size can be checked without one.

// Where the field is drawn, in drawable (output) pixels.
struct TViewport {
    int X = 0, Y = 0, W = 0, H = 0;
    bool operator==(const TViewport&) const = default;
};

// The field's placement in an output of outW x outH pixels: proportions kept and centred
// (black bars round it). A whole-number scale is used where it comes close to filling the
// output, so pixels stay square and even; otherwise the largest proportional fit.
TViewport FitField(int outW, int outH, int fieldW, int fieldH);

// Everything needed to turn a window point into a field pixel: the viewport, the field's size
// and the drawable/window ratio (2 on a HiDPI screen that doubles pixels, 1 elsewhere).
struct TFieldMapping {
    TViewport View;
    int FieldW = 0, FieldH = 0;
    double PixelsPerPointX = 1, PixelsPerPointY = 1;
};

// The mapping for a window of winW x winH points whose drawable is outW x outH pixels.
TFieldMapping MakeFieldMapping(int winW, int winH, int outW, int outH, int fieldW, int fieldH);

// Maps window point (x, y) to the field pixel under it. The result is not clamped: a point on
// the black bars (or outside the window) gives a position outside the field, as a pointer
// beside the window does. Returns whether the point lies on the field.
bool WindowToField(const TFieldMapping& map, double x, double y, int& fx, int& fy);
