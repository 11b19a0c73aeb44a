#include "platform/scaling.h"

#include <algorithm>
#include <cmath>

namespace {

// A whole-number scale is kept while it is at least this share of the largest fit; below it
// the picture would shrink too much (1x on a 1366 x 768 laptop) and the proportional fit wins.
constexpr double kMinWholeScaleShare = 0.8;

// Floor of a / b for a positive b, also for a negative a.
int FloorDiv(double a, double b) { return int(std::floor(a / b)); }

}  // namespace

TViewport FitField(int outW, int outH, int fieldW, int fieldH) {
    if (outW <= 0 || outH <= 0 || fieldW <= 0 || fieldH <= 0) return {};
    double fit = std::min(double(outW) / fieldW, double(outH) / fieldH);
    int whole = std::min(outW / fieldW, outH / fieldH);
    int w, h;
    if (whole >= 1 && whole >= kMinWholeScaleShare * fit) {
        w = fieldW * whole;
        h = fieldH * whole;
    } else if (double(outW) / fieldW <= double(outH) / fieldH) {
        w = outW;  // width decides: bars above and below
        h = std::max(1, int(std::lround(double(fieldH) * outW / fieldW)));
        h = std::min(h, outH);
    } else {
        h = outH;  // height decides: bars left and right
        w = std::max(1, int(std::lround(double(fieldW) * outH / fieldH)));
        w = std::min(w, outW);
    }
    return {(outW - w) / 2, (outH - h) / 2, w, h};
}

TFieldMapping MakeFieldMapping(int winW, int winH, int outW, int outH, int fieldW, int fieldH) {
    TFieldMapping map;
    map.View = FitField(outW, outH, fieldW, fieldH);
    map.FieldW = fieldW;
    map.FieldH = fieldH;
    if (winW > 0 && winH > 0) {
        map.PixelsPerPointX = double(outW) / winW;
        map.PixelsPerPointY = double(outH) / winH;
    }
    return map;
}

bool WindowToField(const TFieldMapping& map, double x, double y, int& fx, int& fy) {
    const TViewport& v = map.View;
    if (v.W <= 0 || v.H <= 0) {
        fx = int(std::floor(x));
        fy = int(std::floor(y));
        return false;
    }
    // The centre of the window point, in drawable pixels from the viewport's corner; centres
    // keep the last row and column reachable when the field is shown smaller than it is.
    double px = (x + 0.5) * map.PixelsPerPointX - v.X;
    double py = (y + 0.5) * map.PixelsPerPointY - v.Y;
    fx = FloorDiv(px * map.FieldW, v.W);
    fy = FloorDiv(py * map.FieldH, v.H);
    return fx >= 0 && fx < map.FieldW && fy >= 0 && fy < map.FieldH;
}
