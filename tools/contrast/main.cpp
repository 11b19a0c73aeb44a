// zop-contrast: measures how well the sight and the display's texts stand out from the shipped
// backgrounds, and draws the shipped levels to look at. Run it in a game folder.
//   zop-contrast tables [--check]   contrast tables (Markdown) on standard output; with --check
//                                   the exit status is 1 when a target is missed
//   zop-contrast sheet FILE [--frame N]   every level's frame N (default 40) on one PNG
//   zop-contrast frames DIR [--frame N]   every level's frame N as a PNG of its own
//   zop-contrast styles FILE              the font's three styles over every background
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "contact_sheet.h"
#include "report.h"
#include "scene.h"
#include "style_sheet.h"

namespace {

constexpr int kDefaultFrame = 40;  // the level's name has slid in and stands at the top

int Tables(TScene& scene, bool check) {
    const std::vector<TSightRow> sights = MeasureSights(scene);
    const std::vector<TTextRow> texts = MeasureTexts(scene);
    std::printf(
        "Sight: share of grid positions where the sight's outline reaches %.0f:1 against the "
        "background under it · the contrast 95 %% of them reach\n\n%s",
        kSightTarget, SightTable(sights).c_str());
    std::printf(
        "\nDisplay: share of background offsets where every text reaches %.1f:1 (bars %.0f:1) "
        "against what touches its letters · the contrast 95 %% of them reach\n%s",
        kTextTarget, kBarTarget, TextTables(texts).c_str());
    if (!check) return 0;
    std::vector<std::string> misses = SightMisses(sights);
    for (const std::string& m : TextMisses(texts)) misses.push_back(m);
    for (const std::string& m : misses) std::fprintf(stderr, "missed: %s\n", m.c_str());
    return misses.empty() ? 0 : 1;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: zop-contrast tables [--check]\n"
                 "       zop-contrast sheet FILE [--frame N]\n"
                 "       zop-contrast frames DIR [--frame N]\n"
                 "       zop-contrast styles FILE\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    int frame = kDefaultFrame;
    bool check = false;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--frame" && i + 1 < argc)
            frame = std::atoi(argv[++i]);
        else if (a == "--check")
            check = true;
    }
    if (frame < 1) return Usage();
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // nothing is heard here
    try {
        TScene scene;
        if (mode == "tables") return Tables(scene, check);
        if (mode == "sheet" && argc >= 3) return WriteContactSheet(scene, argv[2], frame) ? 0 : 1;
        if (mode == "frames" && argc >= 3) return WriteLevelFrames(scene, argv[2], frame) ? 0 : 1;
        if (mode == "styles" && argc >= 3) return WriteStyleSheet(scene, argv[2]) ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zop-contrast: %s\n", e.what());
        return 1;
    }
    return Usage();
}
