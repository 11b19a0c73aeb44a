// JPEG pictures through libjpeg. libjpeg reports fatal errors by calling error_exit, which
// must not return; ours jumps back to the decoder, which then cleans up and fails.
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <vector>

// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include "resources/picture_decoders.h"

namespace {

constexpr JDIMENSION MaxJpegSide = 16384;
// A progressive stream may have any number of scans; a damaged one can repeat them without end.
constexpr int MaxJpegScans = 1000;
// libjpeg keeps whole-image coefficient buffers for progressive streams; this bounds them.
constexpr long MaxJpegMemory = 512l * 1024 * 1024;

struct TJpegErrors {
    jpeg_error_mgr Manager;
    jmp_buf Jump;
    char Message[JMSG_LENGTH_MAX];
};

TJpegErrors& ErrorsOf(j_common_ptr cinfo) { return *reinterpret_cast<TJpegErrors*>(cinfo->err); }

void FailJpeg(j_common_ptr cinfo) {
    TJpegErrors& errors = ErrorsOf(cinfo);
    cinfo->err->format_message(cinfo, errors.Message);
    longjmp(errors.Jump, 1);
}

// Warnings are silent, except those that mean the data ran out, broke off or is corrupt:
// libjpeg would pad such a picture with grey or garbage, and it is damaged data.
void OnJpegMessage(j_common_ptr cinfo, int level) {
    if (level >= 0) return;
    const int code = cinfo->err->msg_code;
    if (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER || code == JWRN_HUFF_BAD_CODE)
        FailJpeg(cinfo);
}

void OnJpegProgress(j_common_ptr cinfo) {
    auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (d->input_scan_number > MaxJpegScans) {
        std::snprintf(ErrorsOf(cinfo).Message, JMSG_LENGTH_MAX, "too many scans");
        longjmp(ErrorsOf(cinfo).Jump, 1);
    }
}

TColor CmykToRgb(const JSAMPLE* p, bool inverted) {
    int c = p[0], m = p[1], y = p[2], k = p[3];
    // Adobe writers store the channels inverted (255 = no ink).
    if (!inverted) {
        c = 255 - c;
        m = 255 - m;
        y = 255 - y;
        k = 255 - k;
    }
    return RGB(uint8_t(c * k / 255), uint8_t(m * k / 255), uint8_t(y * k / 255));
}

void StoreRow(const j_decompress_ptr cinfo, const JSAMPLE* row, TDIB& out, int y) {
    const int w = int(cinfo->output_width);
    const int n = cinfo->output_components;
    for (int x = 0; x < w; ++x) {
        const JSAMPLE* p = row + size_t(x) * n;
        TColor c;
        if (n == 1)
            c = RGB(p[0], p[0], p[0]);
        else if (n == 3)
            c = RGB(p[0], p[1], p[2]);
        else
            c = CmykToRgb(p, cinfo->saw_Adobe_marker);
        out.SetPixel(x, y, c);
    }
}

bool ChooseOutput(j_decompress_ptr cinfo, char* message) {
    switch (cinfo->jpeg_color_space) {
        case JCS_GRAYSCALE:
            cinfo->out_color_space = JCS_GRAYSCALE;
            return true;
        case JCS_YCbCr:
        case JCS_RGB:
            cinfo->out_color_space = JCS_RGB;
            return true;
        case JCS_CMYK:
        case JCS_YCCK:
            cinfo->out_color_space = JCS_CMYK;
            return true;
        default:
            std::snprintf(message, JMSG_LENGTH_MAX, "unsupported JPEG colour space");
            return false;
    }
}

bool CheckSize(j_decompress_ptr cinfo, char* message, int64_t maxPixels) {
    const JDIMENSION w = cinfo->image_width, h = cinfo->image_height;
    const int64_t most = std::min(maxPixels, kMaxPicturePixels);
    if (w == 0 || h == 0 || w > MaxJpegSide || h > MaxJpegSide || int64_t(w) * h > most) {
        std::snprintf(message, JMSG_LENGTH_MAX, "JPEG size %ux%u is out of range", unsigned(w),
                      unsigned(h));
        return false;
    }
    return true;
}

// Everything between setjmp and the last libjpeg call lives in the caller, so a jump back
// skips no destructor.
bool RunDecoder(j_decompress_ptr cinfo, TJpegErrors& errors, const std::string& bytes,
                std::vector<JSAMPLE>& row, TDIB& picture, int64_t maxPixels) {
    if (setjmp(errors.Jump)) return false;
    jpeg_create_decompress(cinfo);
    cinfo->mem->max_memory_to_use = MaxJpegMemory;
    jpeg_mem_src(cinfo, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(cinfo, TRUE) != JPEG_HEADER_OK) {
        std::snprintf(errors.Message, JMSG_LENGTH_MAX, "no JPEG picture in the data");
        return false;
    }
    if (!CheckSize(cinfo, errors.Message, maxPixels) || !ChooseOutput(cinfo, errors.Message))
        return false;
    jpeg_start_decompress(cinfo);
    row.resize(size_t(cinfo->output_width) * cinfo->output_components);
    picture.SetSize(int(cinfo->output_width), int(cinfo->output_height), 24);
    while (cinfo->output_scanline < cinfo->output_height) {
        const int y = int(cinfo->output_scanline);
        JSAMPROW rows[1] = {row.data()};
        if (jpeg_read_scanlines(cinfo, rows, 1) != 1) {
            std::snprintf(errors.Message, JMSG_LENGTH_MAX, "JPEG data ended early");
            return false;
        }
        StoreRow(cinfo, row.data(), picture, y);
    }
    jpeg_finish_decompress(cinfo);
    return true;
}

}  // namespace

bool DecodeJpeg(const std::string& bytes, TDIB& out, std::string* error, int64_t maxPixels) {
    if (bytes.size() < 4 || static_cast<unsigned char>(bytes[0]) != 0xFF ||
        static_cast<unsigned char>(bytes[1]) != 0xD8) {
        if (error) *error = "not a JPEG stream";
        return false;
    }
    jpeg_decompress_struct cinfo{};
    TJpegErrors errors{};
    jpeg_progress_mgr progress{};
    std::vector<JSAMPLE> row;
    TDIB picture;
    cinfo.err = jpeg_std_error(&errors.Manager);
    errors.Manager.error_exit = FailJpeg;
    errors.Manager.emit_message = OnJpegMessage;
    progress.progress_monitor = OnJpegProgress;
    cinfo.progress = &progress;
    const bool ok = RunDecoder(&cinfo, errors, bytes, row, picture, maxPixels);
    jpeg_destroy_decompress(&cinfo);
    if (!ok) {
        if (error) *error = std::string("JPEG: ") + errors.Message;
        return false;
    }
    out = std::move(picture);
    return true;
}
