// The target pictures of targets.cpp: picture 0 is the classic post that levels name on
// purpose; the others are the shooting gallery's figures, some stored as metafiles.
#include <cmath>

#include "file_formats.h"
#include "pictures.h"
#include "target_art.h"

namespace target_art {

namespace {

// Builds four of the pictures as lists of flat shapes and gathers these and the cairo-drawn ones
// into one numbered list. Each vector function fills a TVectorPicture with its size and then its
// Shapes, back to front, in whole pixels with y growing downwards. MakeTargets passes each result
// through Bitmap or Metafile, which keep the encoded bytes and the picture itself together in one
// TArtPicture.
constexpr TColor kInk = RGB(kInkR, kInkG, kInkB);
constexpr TColor kWood = RGB(150, 98, 50);

// pts is a flat run of x, y, x, y, so its length must be even. Passing the fill colour as pen too
// gives a shape with no dark edge.
TVectorShape Poly(std::vector<int> pts, TColor fill, TColor pen = kInk) {
    return {TVectorShape::skPolygon, std::move(pts), fill, pen};
}
TVectorShape Oval(int l, int t, int r, int b, TColor fill, TColor pen = kInk) {
    return {TVectorShape::skEllipse, {l, t, r, b}, fill, pen};
}
TVectorShape Box(int l, int t, int r, int b, TColor fill, TColor pen = kInk) {
    return {TVectorShape::skRectangle, {l, t, r, b}, fill, pen};
}

// A regular star of n points around (cx, cy).
std::vector<int> StarPoints(double cx, double cy, double outer, double inner, int n) {
    std::vector<int> pts;
    // Corners alternate between the outer and inner radius, so n = 5 gives ten corners 36 degrees
    // apart and twenty numbers.
    for (int k = 0; k < 2 * n; ++k) {
        // Starting at -90 degrees puts the first tip straight up: for centre (24, 22) and outer
        // radius 22 it is (24, 0).
        const double a = -M_PI / 2 + k * M_PI / n;
        const double r = k % 2 ? inner : outer;
        pts.push_back(int(std::lround(cx + r * std::cos(a))));
        pts.push_back(int(std::lround(cy + r * std::sin(a))));
    }
    return pts;
}

}  // namespace

TVectorPicture Star() {
    TVectorPicture p{48, 66, true, {}};
    p.Shapes.push_back(Box(21, 38, 27, 66, kWood));
    p.Shapes.push_back(Poly(StarPoints(24, 22, 22, 9, 5), RGB(250, 200, 40)));
    p.Shapes.push_back(Poly(StarPoints(24, 23, 12, 5, 5), RGB(255, 236, 120), RGB(255, 236, 120)));
    p.Shapes.push_back(Oval(19, 17, 23, 22, RGB(40, 30, 20)));
    p.Shapes.push_back(Oval(26, 17, 30, 22, RGB(40, 30, 20)));
    return p;
}

TVectorPicture BlueBalloon() {
    TVectorPicture p{36, 74, false, {}};
    // The helpers make only closed shapes, so the string is a thin six-point polygon, bent at y =
    // 58 and ending on the picture's foot at 74.
    p.Shapes.push_back(Poly({17, 44, 19, 44, 20, 58, 17, 74, 16, 74, 18, 58}, RGB(220, 220, 220),
                            RGB(220, 220, 220)));
    p.Shapes.push_back(Poly({18, 38, 22, 46, 14, 46}, RGB(30, 70, 160)));
    p.Shapes.push_back(Oval(2, 2, 35, 42, RGB(50, 110, 220)));
    p.Shapes.push_back(Oval(7, 7, 28, 34, RGB(80, 140, 235), RGB(80, 140, 235)));
    p.Shapes.push_back(Oval(9, 9, 15, 21, RGB(200, 225, 255), RGB(200, 225, 255)));
    return p;
}

TVectorPicture House() {
    TVectorPicture p{56, 70, false, {}};
    p.Shapes.push_back(Box(25, 50, 31, 70, kWood));
    p.Shapes.push_back(Box(8, 22, 48, 52, RGB(236, 214, 160)));
    p.Shapes.push_back(Poly({2, 24, 28, 3, 54, 24}, RGB(170, 60, 40)));
    // Added after the roof so that it stands in front: the slope runs from about y = 9 to 14
    // between x = 36 and 42, and the bottom at 16 lies on it.
    p.Shapes.push_back(Box(36, 4, 42, 16, RGB(140, 130, 120)));
    p.Shapes.push_back(Box(22, 34, 32, 52, RGB(120, 76, 40)));
    p.Shapes.push_back(Box(12, 28, 20, 36, RGB(140, 200, 240)));
    p.Shapes.push_back(Box(36, 28, 44, 36, RGB(140, 200, 240)));
    p.Shapes.push_back(Oval(29, 42, 32, 45, RGB(240, 200, 60)));
    return p;
}

TVectorPicture Pennant() {
    TVectorPicture p{44, 70, false, {}};
    p.Shapes.push_back(Box(19, 5, 25, 70, RGB(190, 190, 200)));
    p.Shapes.push_back(Oval(17, 0, 27, 9, RGB(250, 210, 60)));
    p.Shapes.push_back(Poly({24, 9, 43, 19, 24, 30}, RGB(60, 170, 90)));
    p.Shapes.push_back(Poly({24, 15, 34, 19, 24, 23}, RGB(250, 240, 200), RGB(250, 240, 200)));
    return p;
}

}  // namespace target_art

namespace {

TArtPicture Bitmap(const std::string& name, TDIB picture) {
    TArtPicture p;
    p.Name = name;
    p.Kind = 1;
    // Encode before the move below, which may leave picture empty.
    p.Data = Bmp24(picture);
    p.Picture = std::move(picture);
    return p;
}

TArtPicture Metafile(const std::string& name, const TVectorPicture& vector) {
    TArtPicture p;
    p.Name = name;
    p.Kind = 0;
    p.Data = EmfBytes(vector);
    // Taken from the same shapes as the bytes, so one edit to a drawing changes both forms.
    p.Picture = RasterizeVector(vector);
    return p;
}

}  // namespace

// A picture's number is its place in this list, so post must stay first, and an entry put in the
// middle shifts the numbers of those after it.
std::vector<TArtPicture> MakeTargets() {
    using namespace target_art;
    std::vector<TArtPicture> list;
    list.push_back(Bitmap("post", ClassicPost()));
    list.push_back(Bitmap("duck", Duck()));
    list.push_back(Bitmap("drake", Drake()));
    list.push_back(Bitmap("bottle", Bottle()));
    list.push_back(Bitmap("can", Can()));
    list.push_back(Bitmap("balloon_red", RedBalloon()));
    list.push_back(Metafile("balloon_blue", BlueBalloon()));
    list.push_back(Bitmap("jug", ClayJug()));
    list.push_back(Bitmap("owl", Owl()));
    list.push_back(Bitmap("hare", Hare()));
    list.push_back(Metafile("star", Star()));
    list.push_back(Bitmap("bell", Bell()));
    list.push_back(Bitmap("lantern", Lantern()));
    list.push_back(Bitmap("fish", Fish()));
    list.push_back(Bitmap("bear", Bear()));
    list.push_back(Bitmap("frog", Frog()));
    list.push_back(Metafile("house", House()));
    list.push_back(Bitmap("apple", Apple()));
    list.push_back(Bitmap("mushroom", Mushroom()));
    list.push_back(Bitmap("sunflower", Sunflower()));
    list.push_back(Bitmap("cactus", Cactus()));
    list.push_back(Metafile("pennant", Pennant()));
    return list;
}
