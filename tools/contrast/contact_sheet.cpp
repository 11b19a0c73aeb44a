/*
 * Plays the levels of the scenarios and saves how they look, as one sheet of small pictures or as
 * separate files. VisitLevels drives the game and passes the back buffer to a visitor, which must
 * copy or write it at once because the next level draws over it. The sheet is put together only
 * after that run, since its captions are drawn on the same back buffer.
 */
#include "contact_sheet.h"

#include <cstdio>
#include <filesystem>
#include <functional>

#include "game/game.h"
#include "platform/png_writer.h"

namespace {

constexpr int kColumns = 6;
constexpr int kGap = 8;
constexpr int kCaption = 22;

using TLevelVisitor =
    std::function<bool(const std::string& scenario, int level, const TDirectDrawSurface& f)>;

// Plays each level up to the frame asked for and hands the back buffer over.
bool VisitLevels(TScene& scene, int frame, const TLevelVisitor& visit) {
    TGame& g = scene.Game();
    g.SetBrightness(100);
    g.Difficulty = dfNormal;
    bool ok = true;
    for (const std::string& scenario : ScenarioFiles()) {
        if (!g.NewGame(scenario)) {
            std::fprintf(stderr, "zop-contrast: cannot start %s\n", scenario.c_str());
            ok = false;
            continue;
        }
        const int levels = int(g.Levels.size());
        // Levels count from 1, and StartLevel takes a uint8_t, so counting stops at 255 before the
        // number could wrap to 0.
        for (int n = 1; n <= levels && n <= 255; ++n) {
            g.StartLevel(uint8_t(n));
            for (int f = 0; f < frame; ++f) g.Frame();
            // The visitor stands left of &&, so it still runs for later levels after one has
            // failed.
            ok = visit(scenario, n, scene.Frame()) && ok;
        }
        g.State = gsMenu;
    }
    return ok;
}

// Half size: each pixel the mean of a square of four.
TDirectDrawSurface Halved(const TDirectDrawSurface& s) {
    TDirectDrawSurface h(s.Width() / 2, s.Height() / 2);
    for (int y = 0; y < h.Height(); ++y)
        for (int x = 0; x < h.Width(); ++x) {
            // Sums are divided as integers: 255, 255, 255 and 0 give 765 / 4 = 191. An odd last
            // row or column is left out.
            int r = 0, gr = 0, b = 0;
            for (int j = 0; j < 2; ++j)
                for (int i = 0; i < 2; ++i) {
                    const TColor c = s.GetPixel(2 * x + i, 2 * y + j);
                    r += RedOf(c);
                    gr += GreenOf(c);
                    b += BlueOf(c);
                }
            h.SetPixel(x, y, RGB(uint8_t(r / 4), uint8_t(gr / 4), uint8_t(b / 4)));
        }
    return h;
}

// A caption in the game's own font, drawn on the back buffer and copied out.
void DrawCaption(TScene& scene, TDirectDrawSurface& sheet, int x, int y, const std::string& text) {
    TGame& g = scene.Game();
    TDirectDrawSurface& frame = scene.Frame();
    // Destroys the frame on the back buffer. Black then serves as the transparent colour, so the
    // sheet shows between the strokes.
    frame.Fill(clBlack);
    const TTextRec t = MakeText(text, tsPlain, 0, 0);
    g.DrawFontText(t);
    for (int j = 0; j < g.GlyphHeight(); ++j)
        for (int i = 0; i < g.FontTextWidth(t); ++i)
            if (frame.GetPixel(i, j) != clBlack) sheet.SetPixel(x + i, y + j, frame.GetPixel(i, j));
}

std::string Stem(const std::string& scenario) {
    return std::filesystem::path(scenario).stem().string();
}

}  // namespace

bool WriteContactSheet(TScene& scene, const std::string& path, int frame) {
    struct TShot {
        std::string Caption;
        TDirectDrawSurface Picture;
    };
    std::vector<TShot> shots;
    bool ok = VisitLevels(scene, frame, [&](const std::string& s, int n, const auto& f) {
        shots.push_back({Stem(s) + " " + std::to_string(n), Halved(f)});
        return true;
    });
    // Also protects shots[0] below, whose size is used for the whole grid.
    if (shots.empty()) return false;
    const int w = shots[0].Picture.Width(), h = shots[0].Picture.Height();
    // Rounds up: 13 shots in 6 columns need 18 / 6 = 3 rows.
    const int rows = (int(shots.size()) + kColumns - 1) / kColumns;
    TDirectDrawSurface sheet(kColumns * (w + kGap) + kGap, rows * (h + kCaption + kGap) + kGap);
    sheet.Fill(RGB(40, 40, 48));
    for (size_t k = 0; k < shots.size(); ++k) {
        // With pictures of 320 by 240, shot 7 is in column 1 of row 1: x = 8 + 328 = 336, y = 8 +
        // 270 = 278, and its caption starts at y 520.
        const int x = kGap + int(k % kColumns) * (w + kGap);
        const int y = kGap + int(k / kColumns) * (h + kCaption + kGap);
        sheet.Draw(x, y, shots[k].Picture, false);
        DrawCaption(scene, sheet, x, y + h + 2, shots[k].Caption);
    }
    if (!WritePng(path, sheet)) {
        std::fprintf(stderr, "zop-contrast: cannot write %s\n", path.c_str());
        return false;
    }
    // Still false when a scenario could not start, although the sheet with the others was written.
    return ok;
}

bool WriteLevelFrames(TScene& scene, const std::string& dir, int frame) {
    std::error_code error;
    // With an error_code the call does not throw on failure, and a folder that already exists is
    // no error.
    std::filesystem::create_directories(dir, error);
    return VisitLevels(scene, frame, [&](const std::string& s, int n, const auto& f) {
        char name[32];
        std::snprintf(name, sizeof name, "_%02d.png", n);
        const std::string file = (std::filesystem::path(dir) / (Stem(s) + name)).string();
        if (WritePng(file, f)) return true;
        std::fprintf(stderr, "zop-contrast: cannot write %s\n", file.c_str());
        return false;
    });
}
