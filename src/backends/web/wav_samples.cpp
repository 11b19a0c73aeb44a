/*
 * Walks the chunks of a WAV file held in memory, remembers the format chunk and turns the data
 * chunk into mono floats. The format must come before the data, and the first data chunk ends the
 * walk, whether it can be used or not. On failure the output is left as it was.
 */
#include "backends/web/wav_samples.h"

namespace {

uint32_t U32(const std::string& b, size_t at) {
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 |
           uint32_t(uint8_t(b[at + 2])) << 16 | uint32_t(uint8_t(b[at + 3])) << 24;
}

uint16_t U16(const std::string& b, size_t at) {
    return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8);
}

struct TFormat {
    uint16_t Tag = 0, Channels = 0, Bits = 0;
    uint32_t Rate = 0;
};

// Eight-bit samples are unsigned with silence at 128, so 192 gives 0.5; sixteen-bit ones are
// signed, so -16384 gives -0.5.
float SampleAt(const std::string& b, size_t at, int bits) {
    if (bits == 8) return (float(uint8_t(b[at])) - 128.0f) / 128.0f;
    return float(int16_t(U16(b, at))) / 32768.0f;
}

// Relies on the caller's format check: with 1 or 2 channels of 8 or 16 bits a frame is 1 to 4
// bytes, so the division by it is sound.
bool ReadSamples(const std::string& b, size_t at, size_t size, const TFormat& f, TWavSamples& out) {
    const size_t frame = size_t(f.Channels) * (f.Bits / 8);
    out.SampleRate = int(f.Rate);
    out.Samples.clear();
    out.Samples.reserve(size / frame);
    // A cut-off frame at the end is dropped: 10 bytes of 16-bit stereo give two samples.
    for (size_t p = at; p + frame <= at + size; p += frame) {
        float sum = 0;
        for (int c = 0; c < f.Channels; ++c)
            sum += SampleAt(b, p + size_t(c) * (f.Bits / 8), f.Bits);
        // The mean, not the sum, keeps two loud channels within -1..1.
        out.Samples.push_back(sum / float(f.Channels));
    }
    return true;
}

}  // namespace

bool DecodeWav(const std::string& b, TWavSamples& out) {
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return false;
    TFormat f;
    bool haveFormat = false;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        const uint32_t size = U32(b, at + 4);
        const size_t body = at + 8;
        // The size is compared with what is left, not added to body first, so a huge size cannot
        // wrap around.
        if (size > b.size() - body) return false;
        if (b.compare(at, 4, "fmt ") == 0) {
            if (size < 16) return false;
            f.Tag = U16(b, body);
            f.Channels = U16(b, body + 2);
            f.Rate = U32(b, body + 4);
            f.Bits = U16(b, body + 14);
            haveFormat = true;
        } else if (b.compare(at, 4, "data") == 0) {
            const bool usable = haveFormat && f.Tag == 1 && (f.Channels == 1 || f.Channels == 2) &&
                                (f.Bits == 8 || f.Bits == 16) && f.Rate >= 3000 && f.Rate <= 768000;
            return usable && ReadSamples(b, body, size, f, out);
        }
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    return false;
}
