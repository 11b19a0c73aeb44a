#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/dib.h"
#include "resources/metafile/geometry.h"
#include "resources/metafile/raster.h"

// The drawing state that metafile records change: mapping, selected pen and brush, modes.
// Values and record semantics follow the Windows GDI that metafiles were written for.

enum TMapMode {
    mmText = 1,
    mmLoMetric = 2,
    mmHiMetric = 3,
    mmLoEnglish = 4,
    mmHiEnglish = 5,
    mmTwips = 6,
    mmIsotropic = 7,
    mmAnisotropic = 8
};

// Metafile colours are 0x00BBGGRR.
inline TColor ColorFromColorRef(uint32_t ref) {
    return RGB(uint8_t(ref), uint8_t(ref >> 8), uint8_t(ref >> 16));
}

struct TGdiPen {
    bool Null = false;
    double Width = 0;      // logical units; 0 = one pixel
    bool Cosmetic = true;  // always one pixel wide
    bool InsideFrame = false;
    TColor Color = 0;
};

struct TGdiBrush {
    enum TStyle { bsSolid, bsNull, bsHatched, bsPattern };
    TStyle Style = bsSolid;
    TColor Color = clWhite;
    int Hatch = 0;
    std::shared_ptr<const TDIB> Pattern;
};

// A pen from its style word (PS_* values), width in logical units and colour; extended pens
// (ExtCreatePen) carry the cosmetic/geometric type in their style.
TGdiPen MakePen(uint32_t style, double width, TColor color, bool extended);
// A brush from BS_* style, colour and hatch index.
TGdiBrush MakeBrush(uint32_t style, TColor color, uint32_t hatch);

// Pen or brush stored in a metafile's object table; other kinds only hold their slot.
struct TGdiObject {
    enum TKind { okOther, okPen, okBrush };
    TKind Kind = okOther;
    TGdiPen Pen;
    TGdiBrush Brush;
};

// The stock objects a metafile may select by number (WHITE_BRUSH .. DC_PEN).
std::optional<TGdiObject> StockObject(uint32_t index);

struct TDcState {
    int MapMode = mmText;
    TPointD WindowOrg{0, 0}, WindowExt{1, 1};
    TPointD ViewportOrg{0, 0}, ViewportExt{1, 1};
    TAffine World;
    TGdiPen Pen;
    TGdiBrush Brush;
    TColor BkColor = clWhite;
    bool OpaqueBk = true;
    TColor TextColor = 0;
    TFillRule FillRule = frAlternate;
    bool Clockwise = false;
    TPointD Position;
    std::optional<TIntRect> Clip;  // output pixels
};
