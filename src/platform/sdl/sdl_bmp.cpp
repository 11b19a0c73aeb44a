#include <SDL.h>

#include "platform/bmp.h"

namespace {

int32_t Int32At(const std::string& b, size_t at) {
    return int32_t(uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 |
                   uint32_t(uint8_t(b[at + 2])) << 16 | uint32_t(uint8_t(b[at + 3])) << 24);
}

// The picture's size from its header, before anything is allocated: a damaged header must not
// make the loader ask for gigabytes. Pictures above 16384 pixels a side or 64 Mpixel are refused.
bool SizeIsSane(const std::string& b) {
    constexpr int64_t kMaxSide = 16384, kMaxPixels = int64_t(64) << 20;
    const int32_t headerSize = Int32At(b, 14);
    int64_t w = 0, h = 0;
    if (headerSize == 12) {  // the old core header: 16-bit sizes
        w = uint16_t(uint8_t(b[18]) | uint8_t(b[19]) << 8);
        h = uint16_t(uint8_t(b[20]) | uint8_t(b[21]) << 8);
    } else {
        w = Int32At(b, 18);
        h = Int32At(b, 22);
    }
    if (w < 0) w = -w;
    if (h < 0) h = -h;
    return w <= kMaxSide && h <= kMaxSide && w * h <= kMaxPixels;
}

}  // namespace

bool DecodeBmp(const std::string& bytes, TDIB& out) {
    // The loader keeps error texts per thread; a worker thread of any host must not keep them.
    struct TThreadData {
        ~TThreadData() { SDL_TLSCleanup(); }
    } cleanUp;
    if (bytes.size() < 26 || bytes.size() > size_t(INT32_MAX) || !SizeIsSane(bytes)) return false;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!rw) return false;
    SDL_Surface* loaded = SDL_LoadBMP_RW(rw, 1);
    if (!loaded) return false;
    const int bitCount = loaded->format->BitsPerPixel;
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(loaded);
    if (!rgb) return false;
    out.SetSize(rgb->w, rgb->h, bitCount);
    for (int y = 0; y < rgb->h; ++y) {
        const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgb->pixels) +
                                                            y * rgb->pitch);
        for (int x = 0; x < rgb->w; ++x) out.SetPixel(x, y, row[x] & 0xFFFFFF);
    }
    SDL_FreeSurface(rgb);
    return true;
}
