// Placeable Windows metafiles: the headers, the record walk, state and object records.
#include "resources/metafile/wmf_player.h"

#include <cmath>

#include "resources/metafile/dib_placement.h"
#include "resources/metafile/metafile_players.h"

namespace {

constexpr uint32_t PlaceableKey = 0x9AC6CDD7;
// The standard metafile header starts right after these bytes.
constexpr size_t PlaceableSize = 22;
// Limits how far Add can grow the table, whose indices are 16-bit words in the records.
constexpr size_t MaxObjects = 65535;

// Parameter i of a record (16-bit words after the size and function fields).
int16_t Param(const TByteReader& r, size_t i) { return r.I16(6 + 2 * i); }

// Reads a pair stored y first, as the window and viewport records have it.
TPointD YX(const TByteReader& r, size_t i) {
    return {double(Param(r, i + 1)), double(Param(r, i))};
}

struct TWmfPicture {
    int Width = 0, Height = 0;
    TRectD Box;  // the bounding box in logical units
};

// Turns the bounding box into pixels at 96 per inch: 2880 units at 1440 to the inch make 192
// pixels. The box keeps its direction while the size is absolute, so a box with its edges swapped
// still has a size.
bool MeasureWmf(const TByteReader& r, int maxSide, TWmfPicture& pic, std::string* error) {
    pic.Box = {double(r.I16(6)), double(r.I16(8)), double(r.I16(10)), double(r.I16(12))};
    const uint16_t inch = r.U16(14);
    const double w = std::fabs(pic.Box.Right - pic.Box.Left) * 96 / inch;
    const double h = std::fabs(pic.Box.Bottom - pic.Box.Top) * 96 / inch;
    // With inch 0 the divisions above gave infinity or NaN, so this must return before the
    // conversion to int.
    if (inch == 0 || std::round(w) < 1 || std::round(h) < 1) {
        if (error) *error = "metafile has no size";
        return false;
    }
    if (std::round(w) > maxSide || std::round(h) > maxSide) {
        if (error) *error = "metafile is too large";
        return false;
    }
    pic.Width = int(std::round(w));
    pic.Height = int(std::round(h));
    return true;
}

// The player starts with the bounding box mapped onto the whole picture, as a program
// showing a placeable metafile sets up its window and viewport.
void MapBoxToPicture(TMetaCanvas& canvas, const TWmfPicture& pic) {
    TDcState& s = canvas.State();
    // In GDI, extents count only in the isotropic and anisotropic modes, so the mode is set before
    // them.
    s.MapMode = mmAnisotropic;
    s.WindowOrg = {pic.Box.Left, pic.Box.Top};
    canvas.SetWindowExt({pic.Box.Right - pic.Box.Left, pic.Box.Bottom - pic.Box.Top});
    canvas.SetViewportExt({double(pic.Width), double(pic.Height)});
}

// Walks the records; false when one runs past the end, or the data ends before the end
// record and before the length the header gives.
bool WalkWmf(const TByteReader& file, size_t offset, uint64_t declaredEnd, TWmfPlayer& player,
             TMetaCanvas& canvas, std::string* error) {
    // Running out of budget is not an error: the walk ends with true and the picture keeps what
    // was drawn so far.
    while (!canvas.Exhausted()) {
        // Too few bytes remain for a size and a function. A missing end record is accepted if the
        // file is at least as long as its header says.
        if (offset + 6 > file.Size()) {
            if (declaredEnd <= file.Size()) return true;
            if (error) *error = "metafile is cut short";
            return false;
        }
        // Sizes count 16-bit words. Widening before doubling keeps 0x80000000 from wrapping to 0,
        // which would pass for the end.
        const uint64_t size = uint64_t(file.U32(offset)) * 2;
        const uint16_t function = file.U16(offset + 4);
        // A record of size 0 would never move the offset on, so it ends the walk as well.
        if (size == 0 || function == wmfEof) return true;
        // The subtraction cannot wrap, as at least six bytes were found above.
        if (size < 6 || size > file.Size() - offset) {
            if (error) *error = "metafile record runs past the end";
            return false;
        }
        // Each record gets its own reader starting at its size field, so offsets in the handlers
        // count from there and reads are checked against the record, not the file.
        player.Play(function, TByteReader(file.Slice(offset, size_t(size))));
        offset += size_t(size);
    }
    return true;
}

}  // namespace

bool IsPlaceableWmf(std::string_view bytes) {
    const TByteReader r(bytes);
    return r.Has(0, PlaceableSize) && r.U32(0) == PlaceableKey;
}

// Draws into a bitmap of its own and moves it to out only at the end, so a failure leaves out
// untouched. The key is not tested here; IsPlaceableWmf does that.
bool PlayWmf(std::string_view bytes, TDIB& out, std::string* error, const TMetafileLimits& limits) {
    const TByteReader file(bytes);
    const size_t at = PlaceableSize;
    const uint16_t type = file.U16(at), headerWords = file.U16(at + 2);
    // The standard header has at least nine words, 18 bytes. It may state more, and the records
    // start after the stated length.
    if (!file.Has(at, 18) || (type != 1 && type != 2) || headerWords < 9 ||
        !file.Has(at, headerWords * 2u)) {
        if (error) *error = file.Has(at, 18) ? "bad metafile header" : "metafile is cut short";
        return false;
    }
    TWmfPicture pic;
    if (!MeasureWmf(file, limits.MaxSide, pic, error)) return false;
    TDIB picture(pic.Width, pic.Height, 24);
    TMetaCanvas canvas(picture, TAffine(), {96 / 25.4, 96 / 25.4}, limits.WorkBudget);
    MapBoxToPicture(canvas, pic);
    TWmfPlayer player(canvas, file.U16(at + 10));
    // The length in the header is in words and leaves out the placeable header: 1000 words end at
    // byte 22 + 2000 = 2022.
    const uint64_t declaredEnd = at + uint64_t(file.U32(at + 6)) * 2;
    if (!WalkWmf(file, at + headerWords * 2u, declaredEnd, player, canvas, error)) return false;
    out = std::move(picture);
    return true;
}

// Each handler returns true for functions it knows, which stops the chain. A function unknown to
// all four is skipped without an error.
void TWmfPlayer::Play(uint16_t function, const TByteReader& r) {
    PlayState(function, r) || PlayObject(function, r) || PlayShape(function, r) ||
        PlayBitmap(function, r);
}

// A record too short for its parameters changes nothing but still counts as handled, so it is not
// offered to the other handlers.
bool TWmfPlayer::PlayState(uint16_t function, const TByteReader& r) {
    TDcState& s = FCanvas.State();
    const bool has1 = r.Has(6, 2), has2 = r.Has(6, 4), has4 = r.Has(6, 8);
    switch (function) {
        case wmfSetWindowOrg:
            if (has2) s.WindowOrg = YX(r, 0);
            break;
        case wmfSetWindowExt:
            if (has2) FCanvas.SetWindowExt(YX(r, 0));
            break;
        case wmfSetViewportOrg:
            if (has2) s.ViewportOrg = YX(r, 0);
            break;
        case wmfSetViewportExt:
            if (has2) FCanvas.SetViewportExt(YX(r, 0));
            break;
        case wmfOffsetWindowOrg:
            if (has2) s.WindowOrg = {s.WindowOrg.X + Param(r, 1), s.WindowOrg.Y + Param(r, 0)};
            break;
        case wmfOffsetViewportOrg:
            if (has2)
                s.ViewportOrg = {s.ViewportOrg.X + Param(r, 1), s.ViewportOrg.Y + Param(r, 0)};
            break;
        case wmfScaleWindowExt:
            // The words are stored as y denominator, y numerator, x denominator, x numerator, and
            // are passed on in reverse.
            if (has4) FCanvas.ScaleWindowExt(Param(r, 3), Param(r, 2), Param(r, 1), Param(r, 0));
            break;
        case wmfScaleViewportExt:
            if (has4) FCanvas.ScaleViewportExt(Param(r, 3), Param(r, 2), Param(r, 1), Param(r, 0));
            break;
        case wmfSetMapMode:
            // A mode outside the GDI range is ignored and the current one stays.
            if (has1 && Param(r, 0) >= mmText && Param(r, 0) <= mmAnisotropic)
                s.MapMode = Param(r, 0);
            break;
        case wmfSetBkMode:
            // 2 is GDI's OPAQUE; any other value makes the background transparent.
            if (has1) s.OpaqueBk = Param(r, 0) == 2;
            break;
        case wmfSetPolyFillMode:
            if (has1) s.FillRule = Param(r, 0) == 2 ? frWinding : frAlternate;
            break;
        case wmfSetBkColor:
            if (has2) s.BkColor = ColorFromColorRef(r.U32(6));
            break;
        case wmfSetTextColor:
            if (has2) s.TextColor = ColorFromColorRef(r.U32(6));
            break;
        case wmfSaveDC:
            FCanvas.SaveDC();
            break;
        case wmfRestoreDC:
            // Kept signed, since GDI counts a negative number back from the current state.
            if (has1) FCanvas.RestoreDC(Param(r, 0));
            break;
        case wmfIntersectClipRect:
            if (has4)
                FCanvas.IntersectClipRect({double(Param(r, 3)), double(Param(r, 2)),
                                           double(Param(r, 1)), double(Param(r, 0))});
            break;
        default:
            return false;
    }
    return true;
}

// Later records refer to objects by slot, so each creating record must add something, even an
// object that is never drawn with; otherwise the following indices would shift. The table can grow
// past the size in the header, and once it is full the object is dropped.
void TWmfPlayer::Add(const TGdiObject& object) {
    for (auto& slot : FObjects)
        if (!slot) {
            slot = object;
            return;
        }
    if (FObjects.size() < MaxObjects) FObjects.push_back(object);
}

// The grey brush is set up first and returned on every failure, so the caller always has an object
// for the slot.
TGdiObject TWmfPlayer::PatternBrush(const TByteReader& r) {
    TGdiObject o;
    o.Kind = TGdiObject::okBrush;
    o.Brush.Color = 0x808080;
    TDIB dib;
    bool bottomUp;
    int w, h;
    // The bitmap follows two words, the style and the colour usage, at bytes 6 and 8.
    const size_t infoSize = DibInfoSize(r, 10);
    // Style 3 carries an old device-dependent bitmap, which is drawn as a grey brush.
    if (Param(r, 0) == 3 || infoSize == 0 ||
        !DibDimensions(r.Slice(10, infoSize), w, h, bottomUp) ||
        int64_t(w) * h > FPatternPixelsLeft || !ReadDib(r, 10, dib, bottomUp))
        return o;
    // The allowance covers the whole metafile, and deleting a brush does not give it back. Four
    // patterns of 1024 x 1024 use it up, and a fifth would come out grey.
    FPatternPixelsLeft -= int64_t(w) * h;
    o.Brush.Style = TGdiBrush::bsPattern;
    o.Brush.Pattern = std::make_shared<TDIB>(std::move(dib));
    return o;
}

bool TWmfPlayer::PlayObject(uint16_t function, const TByteReader& r) {
    TGdiObject o;
    switch (function) {
        case wmfSelectObject: {
            const size_t i = r.U16(6);
            if (!r.Has(6, 2) || i >= FObjects.size() || !FObjects[i]) break;
            // The state gets the pen or brush itself, not its slot, so deleting the object later
            // leaves the selection in place. Other kinds change nothing.
            if (FObjects[i]->Kind == TGdiObject::okPen) FCanvas.State().Pen = FObjects[i]->Pen;
            if (FObjects[i]->Kind == TGdiObject::okBrush)
                FCanvas.State().Brush = FObjects[i]->Brush;
            break;
        }
        case wmfDeleteObject:
            // The slot is emptied, not erased, so the other indices hold and Add can fill it
            // again.
            if (r.Has(6, 2) && r.U16(6) < FObjects.size()) FObjects[r.U16(6)].reset();
            break;
        case wmfCreatePenIndirect:
            o.Kind = TGdiObject::okPen;
            // The width is a point of which only x is used; its y at byte 10 is skipped, so the
            // colour is at 12.
            o.Pen = MakePen(r.U16(6), Param(r, 1), ColorFromColorRef(r.U32(12)), false);
            Add(o);
            break;
        case wmfCreateBrushIndirect:
            o.Kind = TGdiObject::okBrush;
            o.Brush = MakeBrush(r.U16(6), ColorFromColorRef(r.U32(8)), r.U16(12));
            Add(o);
            break;
        case wmfDibCreatePatternBrush:
            Add(PatternBrush(r));
            break;
        case wmfCreatePalette:
        case wmfCreatePatternBrush:
        case wmfCreateFontIndirect:
        case wmfCreateRegion:
            Add(o);
            break;  // kept only for their slots
        default:
            return false;
    }
    return true;
}
