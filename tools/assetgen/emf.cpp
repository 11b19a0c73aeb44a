/*
 * Writes a vector picture as an enhanced metafile and draws the same shapes as a bitmap. EmfBytes
 * gathers the drawing records first and builds the header afterwards, because the header states
 * the total size and record count. RasterizeVector goes through the same shape list with cairo,
 * filling and outlining in list order, so later shapes cover earlier ones in both results.
 */
#include "emf.h"

#include <algorithm>
#include <climits>

#include "art.h"
#include "file_formats.h"

namespace {

// The reference device: 1920 x 1440 pixels on 508 x 381 mm, exactly 96 dots per inch.
constexpr int kDeviceWidth = 1920, kDeviceHeight = 1440;
constexpr int kDeviceMmWidth = 508, kDeviceMmHeight = 381;

// Red goes in the lowest byte, so (200, 50, 50) becomes 0x3232C8.
uint32_t ColorRef(TColor c) { return uint32_t(RedOf(c)) | GreenOf(c) << 8 | BlueOf(c) << 16; }

struct TEmfOut {
    std::string Body;
    uint32_t Records = 0;

    // The stored size includes the 8 bytes of type and size. Metafile records are aligned to four
    // bytes, so params must have a length divisible by four.
    void Record(uint32_t type, const std::string& params) {
        PutLE(Body, type, 4);
        PutLE(Body, uint32_t(8 + params.size()), 4);
        Body += params;
        ++Records;
    }
};

std::string Ints(std::initializer_list<int32_t> values) {
    std::string s;
    for (int32_t v : values) PutLE(s, uint32_t(v), 4);
    return s;
}

// Points are flat x, y pairs, preceded by their inclusive bounds and their number. In the short
// form every coordinate must fit a signed 16-bit value; a pair still fills four bytes, which keeps
// the record aligned.
std::string PolygonParams(const std::vector<int>& pts, bool wide) {
    int l = INT_MAX, t = INT_MAX, r = INT_MIN, b = INT_MIN;
    for (size_t i = 0; i + 1 < pts.size(); i += 2) {
        l = std::min(l, pts[i]);
        r = std::max(r, pts[i]);
        t = std::min(t, pts[i + 1]);
        b = std::max(b, pts[i + 1]);
    }
    std::string s = Ints({l, t, r, b, int32_t(pts.size() / 2)});
    for (int v : pts) PutLE(s, uint32_t(v), wide ? 4 : 2);
    return s;
}

std::string Header(const TVectorPicture& p, uint32_t totalBytes, uint32_t records) {
    // Frame in 0.01 mm at 96 dpi, so that the nominal size comes out as Width x Height pixels.
    const int frameRight = (p.Width * 2540 + 48) / 96, frameBottom = (p.Height * 2540 + 48) / 96;
    // The bounds are inclusive pixels, hence the minus one, while the frame is a size in
    // hundredths of a millimetre.
    std::string s = Ints({0, 0, p.Width - 1, p.Height - 1, 0, 0, frameRight, frameBottom});
    PutLE(s, 0x464D4520, 4);  // " EMF"
    PutLE(s, 0x10000, 4);
    PutLE(s, totalBytes, 4);
    PutLE(s, records, 4);
    PutLE(s, 5, 2);  // handles 1..4 and the reserved 0
    PutLE(s, 0, 2);
    s += Ints({0, 0, 0, kDeviceWidth, kDeviceHeight, kDeviceMmWidth, kDeviceMmHeight});
    s += Ints({0, 0, 0});                                        // no pixel format, no OpenGL
    s += Ints({kDeviceMmWidth * 1000, kDeviceMmHeight * 1000});  // micrometres
    return s;
}

}  // namespace

std::string EmfBytes(const TVectorPicture& p) {
    TEmfOut out;
    int brush = 1, pen = 2;  // alternates with 3 and 4, so the old pair can be deleted
    bool first = true;
    for (const TVectorShape& shape : p.Shapes) {
        out.Record(kEmrCreateBrushIndirect, Ints({brush, 0, int32_t(ColorRef(shape.Fill)), 0}));
        out.Record(kEmrCreatePen, Ints({pen, 0, 1, 0, int32_t(ColorRef(shape.Pen))}));
        out.Record(kEmrSelectObject, Ints({brush}));
        out.Record(kEmrSelectObject, Ints({pen}));
        // The previous pair is deleted only once the new one is selected, since GDI objects should
        // not be deleted while in use. The first shape has no predecessor.
        if (!first) {
            out.Record(kEmrDeleteObject, Ints({brush == 1 ? 3 : 1}));
            out.Record(kEmrDeleteObject, Ints({pen == 2 ? 4 : 2}));
        }
        first = false;
        // A polygon reads all its points; the ellipse and rectangle need four values: left, top,
        // right and bottom.
        const std::vector<int>& v = shape.Points;
        switch (shape.Kind) {
            case TVectorShape::skPolygon:
                out.Record(p.WidePoints ? kEmrPolygon : kEmrPolygon16,
                           PolygonParams(v, p.WidePoints));
                break;
            case TVectorShape::skEllipse:
                out.Record(kEmrEllipse, Ints({v[0], v[1], v[2], v[3]}));
                break;
            case TVectorShape::skRectangle:
                out.Record(kEmrRectangle, Ints({v[0], v[1], v[2], v[3]}));
                break;
        }
        brush = brush == 1 ? 3 : 1;
        pen = pen == 2 ? 4 : 2;
    }
    if (!first) {
        // The numbers have already been switched for a next shape, so the same expression names
        // the last pair. After one shape they stand at 3 and 4, and 1 and 2 are deleted.
        out.Record(kEmrDeleteObject, Ints({brush == 1 ? 3 : 1}));
        out.Record(kEmrDeleteObject, Ints({pen == 2 ? 4 : 2}));
    }
    // No palette entries, their offset, and the record's size repeated at its end: 8 + 12 = 20.
    out.Record(kEmrEof, Ints({0, 16, 20}));
    // The 100 must equal the length that Header returns; a field added there changes this number
    // and the total.
    const uint32_t headerBytes = 8 + 100;
    const uint32_t total = headerBytes + uint32_t(out.Body.size());
    std::string file;
    PutLE(file, kEmrHeader, 4);
    PutLE(file, headerBytes, 4);
    // TEmfOut counted only the body, so one is added for the header record.
    file += Header(p, total, out.Records + 1);
    return file + out.Body;
}

TDIB RasterizeVector(const TVectorPicture& p) {
    TCanvas canvas(p.Width, p.Height);
    cairo_t* cr = canvas.Cr();
    // Without antialiasing a pixel is either fully painted or left transparent, so no blended edge
    // colours reach the keyed bitmap.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    for (const TVectorShape& shape : p.Shapes) {
        const std::vector<int>& v = shape.Points;
        if (shape.Kind == TVectorShape::skPolygon) {
            for (size_t i = 0; i + 1 < v.size(); i += 2)
                cairo_line_to(cr, v[i] + 0.5, v[i + 1] + 0.5);
            cairo_close_path(cr);
        } else if (shape.Kind == TVectorShape::skEllipse) {
            // Right and bottom are exclusive. A box from 0 to 10 gets centre 5 and radius 4.5, so
            // its outline covers pixels 0 to 9. The box must be more than one pixel in each
            // direction for Ellipse to have a usable scale.
            Ellipse(cr, (v[0] + v[2]) / 2.0, (v[1] + v[3]) / 2.0, (v[2] - v[0] - 1) / 2.0,
                    (v[3] - v[1] - 1) / 2.0);
        } else {
            cairo_rectangle(cr, v[0] + 0.5, v[1] + 0.5, v[2] - v[0] - 1, v[3] - v[1] - 1);
        }
        FillStroke(cr, RedOf(shape.Fill), GreenOf(shape.Fill), BlueOf(shape.Fill), RedOf(shape.Pen),
                   GreenOf(shape.Pen), BlueOf(shape.Pen), 1.0);
    }
    // Black marks the transparent pixels, so shapes drawn in pure black come out as (1, 0, 1) and
    // stay visible.
    return canvas.Keyed(clBlack);
}
