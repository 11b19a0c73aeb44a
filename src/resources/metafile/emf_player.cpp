// Enhanced metafiles: the header, the record walk, and the records that change the state.
#include "resources/metafile/emf_player.h"

#include <algorithm>
#include <cmath>

#include "resources/metafile/dib_placement.h"
#include "resources/metafile/metafile_players.h"

namespace {

constexpr uint32_t EmfSignature = 0x464D4520;  // " EMF"
// Reaches to the end of the reference device's size in millimetres at offsets 80 to 87, the last
// header fields MeasureEmf reads.
constexpr size_t EmfHeaderMinSize = 88;
constexpr uint32_t StockFlag = 0x80000000;
constexpr double ScreenPxPerMm = 96 / 25.4;

struct TEmfPicture {
    int Width = 0, Height = 0;
    TAffine DeviceToPicture;
    TPointD DevicePxPerMm;
};

// Gives the resolution of one axis of the reference device, for example 1920 pixels over 508 mm =
// 3.78. Missing or absurd sizes fall back to 96 dpi, so the result is positive and can be divided
// by.
double PxPerMm(int32_t pixels, int32_t mm) {
    if (pixels <= 0 || mm <= 0) return ScreenPxPerMm;
    const double v = double(pixels) / mm;
    return v >= 0.01 && v <= 10000 ? v : ScreenPxPerMm;
}

// One axis of the picture: the device range [origin, origin + extent) becomes [0, pixels).
// A range that is the picture's size to within half a pixel is copied one to one.
void MapAxis(double origin, double extent, int pixels, double& scale, double& offset) {
    if (std::fabs(extent - pixels) <= 0.5) {
        scale = 1;
        // Rounding the origin keeps whole device pixels on whole picture pixels, so thin lines do
        // not fall between two.
        offset = -std::round(origin);
    } else {
        // For a range of 200 from origin 50 on 100 pixels, the scale is 0.5 and the offset -25, so
        // that 50 lands on 0 and 250 on 100.
        scale = pixels / extent;
        offset = -origin * scale;
    }
}

// The nominal size comes from the frame (0.01 mm) at 96 dpi; without a usable frame, from
// the bounds (device pixels of the reference device).
bool MeasureEmf(const TByteReader& r, int maxSide, TEmfPicture& pic, std::string* error) {
    const TRectD bounds = ReadRectL(r, 8), frame = ReadRectL(r, 24);
    pic.DevicePxPerMm = {PxPerMm(r.I32(72), r.I32(80)), PxPerMm(r.I32(76), r.I32(84))};
    double x0, y0, w, h;
    if (frame.Right > frame.Left && frame.Bottom > frame.Top) {
        // The frame is in hundredths of a millimetre, so dividing by 100 and multiplying by the
        // resolution gives device pixels, the unit the bounds already have.
        x0 = frame.Left / 100 * pic.DevicePxPerMm.X;
        y0 = frame.Top / 100 * pic.DevicePxPerMm.Y;
        w = (frame.Right - frame.Left) / 100 * pic.DevicePxPerMm.X;
        h = (frame.Bottom - frame.Top) / 100 * pic.DevicePxPerMm.Y;
    } else if (bounds.Right >= bounds.Left && bounds.Bottom >= bounds.Top) {
        x0 = bounds.Left;
        y0 = bounds.Top;
        // The bounds include their last pixel: 0 to 99 is 100 wide.
        w = bounds.Right - bounds.Left + 1;
        h = bounds.Bottom - bounds.Top + 1;
    } else {
        if (error) *error = "metafile has no size";
        return false;
    }
    // Goes from device pixels over millimetres to 96 dpi: 200 pixels on a device of twice the
    // screen's resolution become 100.
    const double pw = std::round(w * ScreenPxPerMm / pic.DevicePxPerMm.X);
    const double ph = std::round(h * ScreenPxPerMm / pic.DevicePxPerMm.Y);
    // Written as a negation so that NaN is refused too, and placed before the casts to int, which
    // need a value in range.
    if (!(pw <= maxSide && ph <= maxSide)) {
        if (error) *error = "metafile is too large";
        return false;
    }
    pic.Width = std::max(1, int(pw));
    pic.Height = std::max(1, int(ph));
    MapAxis(x0, w, pic.Width, pic.DeviceToPicture.M11, pic.DeviceToPicture.Dx);
    MapAxis(y0, h, pic.Height, pic.DeviceToPicture.M22, pic.DeviceToPicture.Dy);
    return true;
}

// Walks the records after the header; false for a record that runs past the end.
bool WalkEmf(const TByteReader& file, size_t offset, size_t end, TEmfPlayer& player,
             TMetaCanvas& canvas, std::string* error) {
    // Running out of the work budget is no error: the walk ends and the picture drawn so far is
    // kept.
    while (offset + 8 <= end && !canvas.Exhausted()) {
        const uint32_t type = file.U32(offset), size = file.U32(offset + 4);
        // A zero size has to end the walk, as the offset would never advance.
        if (size == 0 || type == emrEof) break;
        // Comparing with the bytes that remain avoids adding an unchecked size to the offset.
        if (size < 8 || size > end - offset) {
            if (error) *error = "metafile record runs past the end";
            return false;
        }
        // Each player sees just its own record, so offsets count from the record's start: type at
        // 0, size at 4, data from 8. Bitmap offsets inside a record are relative to the same
        // point.
        player.Play(type, TByteReader(file.Slice(offset, size)));
        offset += size;
    }
    return true;
}

TAffine ReadXForm(const TByteReader& r, size_t offset) {
    return {r.F32(offset),      r.F32(offset + 4),  r.F32(offset + 8),
            r.F32(offset + 12), r.F32(offset + 16), r.F32(offset + 20)};
}

TPointD ReadPointL(const TByteReader& r, size_t offset) {
    return {double(r.I32(offset)), double(r.I32(offset + 4))};
}

}  // namespace

bool ReadPoints(const TByteReader& r, size_t offset, uint64_t count, bool shortPoints,
                std::vector<TPointD>& out) {
    const size_t size = shortPoints ? 4 : 8;
    // The count is checked against the record before memory is reserved for it.
    if (!r.HasItems(offset, count, size)) return false;
    out.clear();
    out.reserve(size_t(count));
    for (size_t i = 0; i < count; ++i) {
        const size_t at = offset + i * size;
        if (shortPoints)
            out.push_back({double(r.I16(at)), double(r.I16(at + 2))});
        else
            out.push_back(ReadPointL(r, at));
    }
    return true;
}

TRectD ReadRectL(const TByteReader& r, size_t offset) {
    return {double(r.I32(offset)), double(r.I32(offset + 4)), double(r.I32(offset + 8)),
            double(r.I32(offset + 12))};
}

bool IsEmf(std::string_view bytes) {
    const TByteReader r(bytes);
    return r.Has(0, 44) && r.U32(0) == emrHeader && r.U32(40) == EmfSignature;
}

bool PlayEmf(std::string_view bytes, TDIB& out, std::string* error, const TMetafileLimits& limits) {
    const TByteReader file(bytes);
    const uint32_t headerSize = file.U32(4), total = file.U32(48);
    // Establishes 88 <= headerSize <= total <= bytes.size(), on which the header reads and the
    // walk rely. Bytes after total are ignored.
    if (headerSize < EmfHeaderMinSize || headerSize > total || total > bytes.size()) {
        if (error) *error = total > bytes.size() ? "metafile is cut short" : "bad metafile header";
        return false;
    }
    TEmfPicture pic;
    if (!MeasureEmf(file, limits.MaxSide, pic, error)) return false;
    // The canvas draws into this bitmap by reference, so it must outlive the drawing. It is moved
    // to out only at the end, which leaves out untouched on failure.
    TDIB picture(pic.Width, pic.Height, 24);
    TMetaCanvas canvas(picture, pic.DeviceToPicture, pic.DevicePxPerMm, limits.WorkBudget);
    TEmfPlayer player(canvas);
    if (!WalkEmf(file, headerSize, total, player, canvas, error)) return false;
    out = std::move(picture);
    return true;
}

void TEmfPlayer::Play(uint32_t type, const TByteReader& r) {
    // The groups are asked in turn until one claims the type; a record that none of them knows is
    // skipped.
    PlayState(type, r) || PlayObject(type, r) || PlayShape(type, r) || PlayPoly(type, r) ||
        PlayPath(type, r) || PlayRegion(type, r) || PlayBitmap(type, r);
}

bool TEmfPlayer::PlayState(uint32_t type, const TByteReader& r) {
    TDcState& s = FCanvas.State();
    // These test the data after the type and size fields. The pair below is read regardless, so
    // cases must check has8 before using it.
    const bool has16 = r.Has(8, 16), has8 = r.Has(8, 8), has4 = r.Has(8, 4);
    const TPointD pair = ReadPointL(r, 8);
    switch (type) {
        case emrSetWindowExtEx:
            // Extents go through the canvas, which ignores zeros; the origins have no forbidden
            // values and are stored directly.
            if (has8) FCanvas.SetWindowExt(pair);
            break;
        case emrSetWindowOrgEx:
            if (has8) s.WindowOrg = pair;
            break;
        case emrSetViewportExtEx:
            if (has8) FCanvas.SetViewportExt(pair);
            break;
        case emrSetViewportOrgEx:
            if (has8) s.ViewportOrg = pair;
            break;
        case emrScaleViewportExtEx:
        case emrScaleWindowExtEx:
            if (!has16) break;
            if (type == emrScaleWindowExtEx)
                FCanvas.ScaleWindowExt(r.I32(8), r.I32(12), r.I32(16), r.I32(20));
            else
                FCanvas.ScaleViewportExt(r.I32(8), r.I32(12), r.I32(16), r.I32(20));
            break;
        case emrSetMapMode:
            // A mode outside the known range leaves the current one in force.
            if (has4 && r.U32(8) >= mmText && r.U32(8) <= mmAnisotropic) s.MapMode = int(r.U32(8));
            break;
        case emrSetBkMode:
            if (has4) s.OpaqueBk = r.U32(8) == 2;
            break;
        case emrSetPolyFillMode:
            if (has4) s.FillRule = r.U32(8) == 2 ? frWinding : frAlternate;
            break;
        case emrSetTextColor:
            if (has4) s.TextColor = ColorFromColorRef(r.U32(8));
            break;
        case emrSetBkColor:
            if (has4) s.BkColor = ColorFromColorRef(r.U32(8));
            break;
        case emrSetArcDirection:
            if (has4) s.Clockwise = r.U32(8) == 2;
            break;
        case emrSaveDC:
            FCanvas.SaveDC();
            break;
        case emrRestoreDC:
            if (has4) FCanvas.RestoreDC(r.I32(8));
            break;
        case emrSetWorldTransform:
            if (r.Has(8, 24)) FCanvas.SetWorld(ReadXForm(r, 8));
            break;
        case emrModifyWorldTransform:
            // The mode follows the six floats of the transform, at 8 + 24 = 32.
            if (r.Has(8, 28)) FCanvas.ModifyWorld(ReadXForm(r, 8), int(r.U32(32)));
            break;
        case emrIntersectClipRect:
            if (has16) FCanvas.IntersectClipRect(ReadRectL(r, 8));
            break;
        default:
            return false;
    }
    return true;
}

// The result points either into stock or into the object table. It is valid only while the
// caller's stock lives and the table entry is neither erased nor replaced; null means an unknown
// handle.
const TGdiObject* TEmfPlayer::Lookup(uint32_t handle, std::optional<TGdiObject>& stock) const {
    if (handle & StockFlag) {
        stock = StockObject(handle & ~StockFlag);
        return stock ? &*stock : nullptr;
    }
    const auto it = FObjects.find(handle);
    return it != FObjects.end() ? &it->second : nullptr;
}

void TEmfPlayer::Select(uint32_t handle) {
    std::optional<TGdiObject> stock;
    const TGdiObject* o = Lookup(handle, stock);
    if (!o) return;
    // The pen or brush is copied into the state, so deleting the object afterwards does not affect
    // drawing.
    if (o->Kind == TGdiObject::okPen) FCanvas.State().Pen = o->Pen;
    if (o->Kind == TGdiObject::okBrush) FCanvas.State().Brush = o->Brush;
}

void TEmfPlayer::CreatePatternBrush(const TByteReader& r) {
    TGdiObject o;
    o.Kind = TGdiObject::okBrush;
    o.Brush.Style = TGdiBrush::bsPattern;
    const uint32_t offBmi = r.U32(16), cbBmi = r.U32(20), offBits = r.U32(24), cbBits = r.U32(28);
    int w = 0, h = 0;
    bool bottomUp;
    auto pattern = std::make_shared<TDIB>();
    // The order of the tests matters: both ranges must lie in the record before they are sliced,
    // and the size is held against the remaining pattern budget before the costly decoding.
    if (r.Has(offBmi, cbBmi) && r.Has(offBits, cbBits) &&
        DibDimensions(r.Slice(offBmi, cbBmi), w, h, bottomUp) &&
        int64_t(w) * h <= FPatternPixelsLeft &&
        DecodeDib(r.Slice(offBmi, cbBmi), r.Slice(offBits, cbBits), *pattern, bottomUp)) {
        // The budget is shared by the patterns of the whole file and is charged only for those
        // that were decoded.
        FPatternPixelsLeft -= int64_t(w) * h;
        o.Brush.Pattern = pattern;
    } else {
        // An unusable pattern becomes a solid grey brush. The handle thus still exists, and
        // selecting it does not leave the previous brush in place.
        o.Brush.Style = TGdiBrush::bsSolid;
        o.Brush.Color = 0x808080;
    }
    FObjects[r.U32(8)] = std::move(o);
}

bool TEmfPlayer::PlayObject(uint32_t type, const TByteReader& r) {
    TGdiObject o;
    switch (type) {
        case emrSelectObject:
            if (r.Has(8, 4)) Select(r.U32(8));
            break;
        case emrDeleteObject:
            // Erasing an unknown handle does nothing.
            if (r.Has(8, 4)) FObjects.erase(r.U32(8));
            break;
        case emrCreatePen:
            if (!r.Has(8, 20)) break;
            o.Kind = TGdiObject::okPen;
            // The width is stored as a point, of which only x at 16 is used; the colour therefore
            // follows at 24.
            o.Pen = MakePen(r.U32(12), r.I32(16), ColorFromColorRef(r.U32(24)), false);
            // Creating an object under a handle already in use replaces the old one.
            FObjects[r.U32(8)] = o;
            break;
        case emrExtCreatePen:
            if (!r.Has(8, 40)) break;
            o.Kind = TGdiObject::okPen;
            o.Pen = MakePen(r.U32(28), r.U32(32), ColorFromColorRef(r.U32(40)), true);
            if (r.U32(36) == 1) o.Pen.Null = true;  // a pen with a null brush draws nothing
            FObjects[r.U32(8)] = o;
            break;
        case emrCreateBrushIndirect:
            if (!r.Has(8, 16)) break;
            o.Kind = TGdiObject::okBrush;
            o.Brush = MakeBrush(r.U32(12), ColorFromColorRef(r.U32(16)), r.U32(20));
            FObjects[r.U32(8)] = o;
            break;
        case emrCreateMonoBrush:
        case emrCreateDibPatternBrushPt:
            // Both records have the same layout, with the bitmap's offsets and sizes at 16 to 31,
            // so one reader serves them.
            if (r.Has(8, 24)) CreatePatternBrush(r);
            break;
        default:
            return false;
    }
    return true;
}
