// Writes the icon of Zop as PNG files, drawn as the game draws its windows' icon, with the
// transparent rounded corners of the SVG icon.
// Usage: zop_make_icon SIZE OUT.png [SIZE OUT.png ...]
// A size written "maskable:SIZE" gives the web app's maskable icon: the icon drawn smaller in
// the middle, on its own sky, so that a launcher's round or squircle mask keeps all of it.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/png_writer.h"
#include "resources/window_icon.h"

namespace {

constexpr const char* kMaskable = "maskable:";

int Clamp(int v, int hi) { return v < 0 ? 0 : v > hi ? hi : v; }

// A launcher may cut everything outside the middle circle of 80 % of the side: the icon is
// drawn smaller in the middle, its edge pixels carried on to the border.
TDirectDrawSurface DrawMaskableIcon(int size) {
    const TDirectDrawSurface icon = DrawWindowIcon(size * 7 / 10);
    const int at = (size - icon.Width()) / 2, last = icon.Width() - 1;
    TDirectDrawSurface out(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            out.SetPixel(x, y, icon.GetPixel(Clamp(x - at, last), Clamp(y - at, last)));
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc % 2 == 0) {
        std::fprintf(stderr, "usage: %s SIZE OUT.png [SIZE OUT.png ...]\n", argv[0]);
        return 2;
    }
    for (int k = 1; k + 1 < argc; k += 2) {
        const bool maskable = std::strncmp(argv[k], kMaskable, std::strlen(kMaskable)) == 0;
        const int size = std::atoi(argv[k] + (maskable ? std::strlen(kMaskable) : 0));
        // A maskable icon is opaque to its edges: the launcher's mask gives it its shape.
        const bool written =
            size >= 16 && size <= 1024 &&
            (maskable ? WritePng(argv[k + 1], DrawMaskableIcon(size))
                      : WritePng(argv[k + 1], DrawWindowIcon(size), WindowIconCoverage(size)));
        if (!written) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[k + 1]);
            return 1;
        }
    }
    return 0;
}
