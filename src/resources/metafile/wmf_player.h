#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "resources/metafile/byte_reader.h"
#include "resources/metafile/canvas.h"

// Record functions of Windows metafiles (META_*).
enum TWmfRecord : uint16_t {
    wmfEof = 0x0000,
    wmfSaveDC = 0x001E,
    wmfCreatePalette = 0x00F7,
    wmfSetBkMode = 0x0102,
    wmfSetMapMode = 0x0103,
    wmfSetPolyFillMode = 0x0106,
    wmfRestoreDC = 0x0127,
    wmfSelectObject = 0x012D,
    wmfDibCreatePatternBrush = 0x0142,
    wmfDeleteObject = 0x01F0,
    wmfCreatePatternBrush = 0x01F9,
    wmfSetBkColor = 0x0201,
    wmfSetTextColor = 0x0209,
    wmfSetWindowOrg = 0x020B,
    wmfSetWindowExt = 0x020C,
    wmfSetViewportOrg = 0x020D,
    wmfSetViewportExt = 0x020E,
    wmfOffsetWindowOrg = 0x020F,
    wmfOffsetViewportOrg = 0x0211,
    wmfLineTo = 0x0213,
    wmfMoveTo = 0x0214,
    wmfCreatePenIndirect = 0x02FA,
    wmfCreateFontIndirect = 0x02FB,
    wmfCreateBrushIndirect = 0x02FC,
    wmfPolygon = 0x0324,
    wmfPolyline = 0x0325,
    wmfScaleWindowExt = 0x0410,
    wmfScaleViewportExt = 0x0412,
    wmfIntersectClipRect = 0x0416,
    wmfEllipse = 0x0418,
    wmfRectangle = 0x041B,
    wmfSetPixel = 0x041F,
    wmfPolyPolygon = 0x0538,
    wmfRoundRect = 0x061C,
    wmfPatBlt = 0x061D,
    wmfCreateRegion = 0x06FF,
    wmfArc = 0x0817,
    wmfPie = 0x081A,
    wmfChord = 0x0830,
    wmfDibBitBlt = 0x0940,
    wmfDibStretchBlt = 0x0B41,
    wmfStretchDib = 0x0F43,
};

// Plays the records of a Windows metafile onto a canvas. Objects take the lowest free slot
// of the object table, as the records that select and delete them expect.
class TWmfPlayer {
public:
    TWmfPlayer(TMetaCanvas& canvas, size_t tableSize) : FCanvas(canvas), FObjects(tableSize) {}

    void Play(uint16_t function, const TByteReader& record);

private:
    bool PlayState(uint16_t function, const TByteReader& r);
    bool PlayObject(uint16_t function, const TByteReader& r);
    bool PlayShape(uint16_t function, const TByteReader& r);
    bool PlayBitmap(uint16_t function, const TByteReader& r);

    void Add(const TGdiObject& object);
    TGdiObject PatternBrush(const TByteReader& r);
    // The bitmap that starts at offset and fills the rest of the record.
    bool ReadDib(const TByteReader& r, size_t offset, TDIB& dib, bool& bottomUp);

    TMetaCanvas& FCanvas;
    std::vector<std::optional<TGdiObject>> FObjects;
    int64_t FPatternPixelsLeft = 4 * 1024 * 1024;
};
