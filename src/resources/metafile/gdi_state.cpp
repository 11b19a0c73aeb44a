/*
 * Turns the style numbers, colours and stock indexes used by metafile records into pen and brush
 * values. MakePen and MakeBrush build a value from separate fields, while StockObject wraps fixed
 * pens and brushes as whole objects through two local helpers. Nothing here keeps state, and an
 * unknown number gives a default or an empty result instead of an error.
 */
#include "resources/metafile/gdi_state.h"

namespace {

constexpr uint32_t PsStyleMask = 0x0F;
constexpr uint32_t PsNull = 5;
constexpr uint32_t PsInsideFrame = 6;
constexpr uint32_t PsGeometric = 0x00010000;

TGdiObject BrushObject(TGdiBrush::TStyle style, TColor color) {
    TGdiObject o;
    o.Kind = TGdiObject::okBrush;
    o.Brush.Style = style;
    o.Brush.Color = color;
    return o;
}

// Width and Cosmetic keep the defaults of TGdiPen, so a stock pen that draws is one pixel wide.
TGdiObject PenObject(bool null, TColor color) {
    TGdiObject o;
    o.Kind = TGdiObject::okPen;
    o.Pen.Null = null;
    o.Pen.Color = color;
    return o;
}

}  // namespace

TGdiPen MakePen(uint32_t style, double width, TColor color, bool extended) {
    TGdiPen pen;
    // Masking drops the type flag in the higher bits: 0x00010006 gives kind 6.
    const uint32_t kind = style & PsStyleMask;
    pen.Null = kind == PsNull;
    pen.InsideFrame = kind == PsInsideFrame;
    pen.Color = color;
    pen.Width = width < 0 ? -width : width;
    // Plain pens are one pixel wide at width 0; extended pens only when not geometric.
    pen.Cosmetic = pen.Width == 0 || (extended && (style & PsGeometric) == 0);
    return pen;
}

TGdiBrush MakeBrush(uint32_t style, TColor color, uint32_t hatch) {
    TGdiBrush brush;
    brush.Color = color;
    // Indexes above 5 fall back to 0 before the conversion, so Hatch stays within 0 to 5.
    brush.Hatch = int(hatch <= 5 ? hatch : 0);
    // BS_NULL and BS_HATCHED; solid for BS_SOLID and for pattern styles without their bitmap.
    brush.Style = style == 1   ? TGdiBrush::bsNull
                  : style == 2 ? TGdiBrush::bsHatched
                               : TGdiBrush::bsSolid;
    return brush;
}

std::optional<TGdiObject> StockObject(uint32_t index) {
    switch (index) {
        case 0:
            return BrushObject(TGdiBrush::bsSolid, clWhite);
        case 1:
            return BrushObject(TGdiBrush::bsSolid, RGB(0xC0, 0xC0, 0xC0));
        case 2:
            return BrushObject(TGdiBrush::bsSolid, RGB(0x80, 0x80, 0x80));
        case 3:
            return BrushObject(TGdiBrush::bsSolid, RGB(0x40, 0x40, 0x40));
        case 4:
            return BrushObject(TGdiBrush::bsSolid, clBlack);
        case 5:
            return BrushObject(TGdiBrush::bsNull, clBlack);
        case 6:
            return PenObject(false, clWhite);
        case 7:
            return PenObject(false, clBlack);
        case 8:
            return PenObject(true, clBlack);
        case 18:
            return BrushObject(TGdiBrush::bsSolid, clWhite);  // DC_BRUSH
        case 19:
            return PenObject(false, clBlack);  // DC_PEN
        default:
            // Numbers 9 to 17 and those above 19 give no object, so a caller must test the result.
            return std::nullopt;
    }
}
