// Writes the desktop icon of Zop as PNG files, drawn as the game draws its windows' icon, with
// the transparent rounded corners of the SVG icon.
// Usage: zop_make_icon SIZE OUT.png [SIZE OUT.png ...]
#include <cstdio>
#include <cstdlib>

#include "platform/png_writer.h"
#include "resources/window_icon.h"

int main(int argc, char** argv) {
    if (argc < 3 || argc % 2 == 0) {
        std::fprintf(stderr, "usage: %s SIZE OUT.png [SIZE OUT.png ...]\n", argv[0]);
        return 2;
    }
    for (int k = 1; k + 1 < argc; k += 2) {
        int size = std::atoi(argv[k]);
        if (size < 16 || size > 1024 ||
            !WritePng(argv[k + 1], DrawWindowIcon(size), WindowIconCoverage(size))) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[k + 1]);
            return 1;
        }
    }
    return 0;
}
