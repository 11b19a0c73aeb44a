/*
 * Finds which pixels a drawing covers and how strongly they contrast with what lies under or
 * beside them. A TMask built by Drawn or Picture names the pixels in frame coordinates;
 * OutlineContrast and EdgeContrast then list those pixels, part them into a dark and a light tone
 * by luminance, and take the median of the per-pixel ratios. The masks and the surfaces must
 * describe the same frame, since one pair of coordinates reads them both.
 */
#include "measure.h"

#include <algorithm>
#include <utility>

#include "luminance.h"

namespace {

using TPixels = std::vector<std::pair<int, int>>;

TPixels PixelsOf(const TMask& m) {
    TPixels pixels;
    for (int y = m.Top(); y < m.Bottom(); ++y)
        for (int x = m.Left(); x < m.Right(); ++x)
            if (m.At(x, y)) pixels.push_back({x, y});
    return pixels;
}

// The luminance that parts the dark tone of the drawn pixels from the light one; below 0 when
// their darkest and lightest pixels are too close in contrast to be two tones.
double ToneSplitOf(const TDirectDrawSurface& frame, const TPixels& pixels) {
    // Reversed start values: luminance runs from 0 to 1, so the first pixel replaces both.
    double darkest = 1, lightest = 0;
    for (auto [x, y] : pixels) {
        const double l = RelativeLuminance(frame.GetPixel(x, y));
        darkest = std::min(darkest, l);
        lightest = std::max(lightest, l);
    }
    // With no pixels the start values are still in place, so emptiness is tested first. The -1
    // lies below every luminance, so callers comparing with it put each pixel in the light tone.
    if (pixels.empty() || ContrastRatio(darkest, lightest) < 2) return -1;
    return ToneSplit(darkest, lightest);
}

// True when a pixel the mask does not hold lies within `band` pixels of (x, y).
bool NearUndrawn(const TMask& m, int x, int y, int band) {
    // A band of 2 looks at a 5 by 5 square. At() is false outside the mask's rectangle, so a drawn
    // pixel on the rectangle's border counts as near undrawn even when the drawing fills it.
    for (int dy = -band; dy <= band; ++dy)
        for (int dx = -band; dx <= band; ++dx)
            if (!m.At(x + dx, y + dy)) return true;
    return false;
}

}  // namespace

// Works in two passes: the first finds the tight bounding box, with right and bottom exclusive,
// and the second sets the bits inside it.
TMask TMask::Drawn(const TDirectDrawSurface& drawn) {
    int left = drawn.Width(), top = drawn.Height(), right = 0, bottom = 0;
    for (int y = 0; y < drawn.Height(); ++y)
        for (int x = 0; x < drawn.Width(); ++x)
            if (drawn.Row(y)[x] != clBlack) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
    // One drawn pixel is enough to make right exceed left, so this catches just the all-black
    // surface, whose box never left its start values.
    if (right <= left) return TMask(0, 0, 0, 0);
    TMask m(left, top, right - left, bottom - top);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (drawn.Row(y)[x] != clBlack) m.Set(x, y);
    return m;
}

// The mask keeps the picture's full size even when x or y is negative, so it can reach past the
// frame.
TMask TMask::Picture(const TDirectDrawSurface& picture, TColor key, int x, int y) {
    TMask m(x, y, picture.Width(), picture.Height());
    for (int j = 0; j < picture.Height(); ++j)
        for (int i = 0; i < picture.Width(); ++i)
            if (picture.Row(j)[i] != key) m.Set(x + i, y + j);
    return m;
}

bool TMask::Empty() const { return std::find(FBits.begin(), FBits.end(), 1) == FBits.end(); }

double OutlineContrast(const TDirectDrawSurface& before, const TDirectDrawSurface& after,
                       const TMask& drawn, int band) {
    TPixels outer;
    for (auto [x, y] : PixelsOf(drawn))
        if (NearUndrawn(drawn, x, y, band)) outer.push_back({x, y});
    // The split comes from the outer pixels alone, so colours deep inside the drawing cannot shift
    // it.
    const double split = ToneSplitOf(after, outer);
    std::vector<double> dark, light;
    for (auto [x, y] : outer) {
        const double l = RelativeLuminance(after.GetPixel(x, y));
        const double c = ContrastRatio(l, RelativeLuminance(before.GetPixel(x, y)));
        (l < split ? dark : light).push_back(c);
    }
    return std::max(Quantile(dark, 0.5), Quantile(light, 0.5));
}

double EdgeContrast(const TDirectDrawSurface& after, const TMask& drawn) {
    const TPixels pixels = PixelsOf(drawn);
    const double split = ToneSplitOf(after, pixels);
    // Holds the light tone only. A text's dark halo is in `drawn` but not here, so it counts as a
    // neighbour to compare with.
    TMask letters(drawn.Left(), drawn.Top(), drawn.Right() - drawn.Left(),
                  drawn.Bottom() - drawn.Top());
    for (auto [x, y] : pixels)
        if (RelativeLuminance(after.GetPixel(x, y)) >= split) letters.Set(x, y);
    std::vector<double> edge;
    for (auto [x, y] : pixels) {
        if (!letters.At(x, y)) continue;
        double sum = 0;
        int count = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx, ny = y + dy;
                // The pixel itself is a letter pixel and is skipped here too. Neighbours beyond
                // the mask's rectangle still count, as they are background the letter touches;
                // those off the frame do not.
                if (letters.At(nx, ny) || nx < 0 || ny < 0 || nx >= after.Width() ||
                    ny >= after.Height())
                    continue;
                sum += RelativeLuminance(after.GetPixel(nx, ny));
                ++count;
            }
        // Pixels wholly surrounded by letter pixels have no edge and would divide by zero. For the
        // others luminance is averaged before the ratio is taken: neighbours of 0 and 0.2 count as
        // one of 0.1.
        if (count > 0)
            edge.push_back(ContrastRatio(RelativeLuminance(after.GetPixel(x, y)), sum / count));
    }
    return Quantile(edge, 0.5);
}
