#include <SDL.h>

#include "platform/bmp.h"

bool DecodeBmp(const std::string& bytes, TDIB& out) {
    if (bytes.size() < 26 || bytes.size() > size_t(INT32_MAX)) return false;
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
        const Uint32* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgb->pixels) + y * rgb->pitch);
        for (int x = 0; x < rgb->w; ++x) out.SetPixel(x, y, row[x] & 0xFFFFFF);
    }
    SDL_FreeSurface(rgb);
    return true;
}
