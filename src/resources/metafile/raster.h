#pragma once
#include <cstdint>
#include <memory>

#include "platform/dib.h"
#include "resources/metafile/geometry.h"

// What a fill or a line puts into each pixel: one colour, a hatch pattern over the background
// colour (or over nothing), or a tiled bitmap.
struct TPaint {
    enum TKind { pkSolid, pkHatch, pkPattern };
    TKind Kind = pkSolid;
    TColor Color = 0;
    int Hatch = 0;
    bool OpaqueBackground = false;
    TColor Background = 0;
    std::shared_ptr<const TDIB> Pattern;

    // False where the paint leaves the pixel as it is.
    bool At(int x, int y, TColor& c) const;
};

// Whole pixels [Left, Right) x [Top, Bottom).
struct TIntRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool Empty() const { return Right <= Left || Bottom <= Top; }
};

enum TFillRule { frAlternate, frWinding };

// Scanline rasteriser into a bitmap. A pixel belongs to a shape when its centre does; a
// one-pixel line covers the pixels it passes through. All work is counted against a budget,
// so that no input can keep it busy for long; once spent, drawing stops.
class TRaster {
public:
    TRaster(TDIB& target, int64_t budget);

    TDIB& Target() { return FTarget; }
    const TIntRect& Clip() const { return FClip; }
    // The clip is always within the bitmap.
    void SetClip(const TIntRect& clip);
    void ResetClip();

    bool Spend(int64_t work);
    bool Exhausted() const { return FBudget <= 0; }

    // Each figure is taken as closed.
    void Fill(const TFigures& figures, TFillRule rule, const TPaint& paint);
    // One-pixel line from a to b, without the pixel of b.
    void ThinLine(TPointD a, TPointD b, const TPaint& paint);
    // Lines of the given width in pixels with round ends and joins.
    void WideStroke(const TFigures& figures, double width, const TPaint& paint);
    void Plot(int x, int y, const TPaint& paint);

private:
    void Span(int y, int x0, int x1, const TPaint& paint);

    TDIB& FTarget;
    TIntRect FClip;
    int64_t FBudget;
};
