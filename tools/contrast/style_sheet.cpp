/*
 * Builds one tall picture of text samples, a strip for each background and a black one at the end.
 * Each strip is drawn at the top of the game's frame and then copied to its place in the sheet, so
 * the frame serves as scratch space. The background has to be drawn before the texts, as it also
 * covers those of the strip before.
 */
#include "style_sheet.h"

#include <cstdio>

#include "common/encoding.h"
#include "common/text_table.h"
#include "game/game.h"
#include "platform/png_writer.h"

namespace {

// Room for the two text rows DrawStrip makes at y and y + 20: with y = 4 they start at 4 and 24.
constexpr int kStrip = 44;

void Shimmer(TGame& g, const std::string& utf8, int x, int y, TColor base, TColor band, int phase) {
    TTextRec t = MakeText(Utf8ToCp1251(utf8), tsShimmer, x, y);
    t.Color1 = base;
    t.Color2 = band;
    t.Phase = phase;
    g.DrawFontText(t);
}

void DrawStrip(TGame& g, int y) {
    // Moves on by each label's measured width plus 8, so the number sample follows the labels
    // whatever their length.
    int x = 8;
    for (int k : {5, 6, 7}) {
        const TTextRec label = MakeText(Text(k), tsPlain, x, y);
        g.DrawFontText(label);
        x += g.FontTextWidth(label) + 8;
    }
    g.DrawFontText(MakeText(Utf8ToCp1251("0123456789 Ёлки-палки!"), tsShadowed, x, y));
    Shimmer(g, "ПОБЕДА!", 8, y + 20, clRed, clWhite, 30);
    Shimmer(g, "Игра окончена", 110, y + 20, clBlue, clWhite, 60);
    g.DrawFontText(
        MakeText(Utf8ToCp1251("Таблица рекордов: Ёжик, №7 — «Ура»"), tsPlain, 270, y + 20));
}

}  // namespace

bool WriteStyleSheet(TScene& scene, const std::string& path) {
    TGame& g = scene.Game();
    TDirectDrawSurface& frame = scene.Frame();
    const int count = g.Backgrounds.Count();
    // Three backgrounds give 4 strips and a height of 176; strip 2 fills rows 88 to 131.
    TDirectDrawSurface sheet(frame.Width(), (count + 1) * kStrip);
    for (int b = 0; b <= count; ++b) {
        // The last strip is black, as the screens' texts stand on black.
        if (b < count) {
            scene.StartBackgroundLevel(b, 100, false, 0);
            g.DrawBackground();
        } else {
            frame.Fill(clBlack);
        }
        DrawStrip(g, 4);
        for (int y = 0; y < kStrip; ++y)
            for (int x = 0; x < frame.Width(); ++x)
                sheet.SetPixel(x, b * kStrip + y, frame.GetPixel(x, y));
    }
    if (WritePng(path, sheet)) return true;
    std::fprintf(stderr, "zop-contrast: cannot write %s\n", path.c_str());
    return false;
}
