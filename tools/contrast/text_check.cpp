#include "text_check.h"

#include <algorithm>
#include <stdexcept>

#include "common/encoding.h"
#include "common/text_table.h"
#include "game/game.h"
#include "measure.h"

namespace {

constexpr int kOffsetsPerSide = 8;  // tile offsets across and down: 64 in all
const char* const kSampleName = "Ёлки, утки и зайцы";

struct TElement {
    TDisplayPart Part;
    TMask Mask;
    TDirectDrawSurface Alone;  // the element drawn alone on black
};

// A display with every text and bar showing: values that use all ten digits, the level name
// standing at the top, the bonuses running (all but the light at night, which would lift the
// darkness), a time limit and wind both ways.
void ShowEverything(TGame& g) {
    g.LevelNumber = 10;
    g.Cartridges = 7;
    g.Points = 23456890;
    g.Level.Name = Utf8ToCp1251(kSampleName);
    for (int i = g.Level.IsNight ? bnTimeStop : bnLight; i <= bnPoints; ++i) g.BonusTimers[i] = 800;
    g.Level.IsTime = 1;
    g.Level.TimeLimit = 1000;
    g.Level.IsWind = 1;
    g.Level.WindX = 5;
    g.Level.WindY = -5;
}

void NameStanding(TGame& g) { g.LevelNameFrame = 50; }

TElement Alone(TGame& g, TDirectDrawSurface& frame, TDisplayPart part, const TTextRec& t) {
    frame.Fill(clBlack);
    g.DrawFontText(t);
    return {part, TMask::Drawn(frame), frame};
}

// The texts laid out as the display lays them out, and its bars, each drawn alone.
std::vector<TElement> Elements(TGame& g, TDirectDrawSurface& frame) {
    std::vector<TElement> list;
    const int top = frame.Height() - 28;
    const struct {
        int Text, X;
        int32_t Value;
    } fields[] = {{5, 25, g.LevelNumber}, {6, 240, g.Cartridges}, {7, 470, g.Points}};
    for (const auto& f : fields) {
        const TTextRec label = MakeText(Text(f.Text), tsPlain, f.X, top);
        list.push_back(Alone(g, frame, dpLabels, label));
        list.push_back(Alone(
            g, frame, dpValues,
            MakeText(std::to_string(f.Value), tsShadowed, f.X + 5 + g.FontTextWidth(label), top)));
    }
    TTextRec name = MakeText(g.Level.Name, tsShadowed);
    name.X = frame.Width() - g.FontTextWidth(name) - 5;
    name.Y = 2;
    list.push_back(Alone(g, frame, dpName, name));
    // The bars are the display's pure red pixels.
    frame.Fill(clBlack);
    NameStanding(g);
    g.DrawDisplay();
    TDirectDrawSurface bars(frame.Width(), frame.Height());
    for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x)
            if (frame.Row(y)[x] == clRed) bars.Row(y)[x] = clRed;
    list.push_back({dpBars, TMask::Drawn(bars), bars});
    return list;
}

// The display must have drawn each element where this tool expects it.
void CheckPlaced(const TElement& e, const TDirectDrawSurface& frame) {
    for (int y = e.Mask.Top(); y < e.Mask.Bottom(); ++y)
        for (int x = e.Mask.Left(); x < e.Mask.Right(); ++x)
            if (e.Mask.At(x, y) && frame.GetPixel(x, y) != e.Alone.GetPixel(x, y))
                throw std::runtime_error(std::string("the display does not draw its ") +
                                         kDisplayPartNames[e.Part] + " where expected");
}

}  // namespace

std::vector<TTextRow> MeasureTexts(TScene& scene) {
    TGame& g = scene.Game();
    TDirectDrawSurface& frame = scene.Frame();
    const std::vector<std::string> names = BackgroundNames();
    std::vector<TTextRow> rows;
    for (int b = 0; b < g.Backgrounds.Count(); ++b) {
        TTextRow row;
        row.Background = b < int(names.size()) ? names[size_t(b)] : std::to_string(b);
        const TDirectDrawSurface& tile = g.Backgrounds.GetSurface(b);
        for (int c = 0; c < kConditionCount; ++c) {
            scene.StartBackgroundLevel(b, kConditions[c].Brightness, kConditions[c].Night, 1);
            ShowEverything(g);
            const std::vector<TElement> elements = Elements(g, frame);
            std::vector<double> figures[dpPartCount];
            for (int i = 0; i < kOffsetsPerSide; ++i)
                for (int j = 0; j < kOffsetsPerSide; ++j) {
                    g.Level.BackgroundPhase1 = tile.Width() * i / kOffsetsPerSide;
                    g.Level.BackgroundPhase2 = tile.Height() * j / kOffsetsPerSide;
                    g.DrawBackground();
                    if (g.Level.IsNight) g.DrawNight();
                    NameStanding(g);
                    g.DrawDisplay();
                    double least[dpPartCount] = {99, 99, 99, 99};
                    for (const TElement& e : elements) {
                        CheckPlaced(e, frame);
                        least[e.Part] = std::min(least[e.Part], EdgeContrast(frame, e.Mask));
                    }
                    for (int p = 0; p < dpPartCount; ++p) figures[p].push_back(least[p]);
                }
            for (int p = 0; p < dpPartCount; ++p)
                row.Figures[p][c] = SpreadOf(figures[p], p == dpBars ? kBarTarget : kTextTarget);
        }
        rows.push_back(row);
    }
    return rows;
}
