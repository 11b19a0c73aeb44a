/*
 * Formats the measured rows as Markdown and picks out those that miss their targets. Tables and
 * miss lines share Cell, so a figure reads the same in both. The column heads are fixed text, so
 * their order has to follow the indices of Figures.
 */
#include "report.h"

#include <cstdio>

namespace {

// Share is a fraction: 0.953 with a Low of 3.14 gives "95 % · 3.1". Rounding affects the text
// only; a share of 0.948 also shows as 95 % yet still misses a 0.95 target.
std::string Cell(const TSpread& s) {
    char text[48];
    std::snprintf(text, sizeof text, "%.0f %% · %.1f", s.Share * 100, s.Low);
    return text;
}

}  // namespace

std::string SightTable(const std::vector<TSightRow>& rows) {
    std::string out =
        "| Background | sight 100 % | sight 20 % | sight night | on target 100 % | "
        "on target 20 % | on target night |\n|---|---|---|---|---|---|---|\n";
    for (const TSightRow& r : rows) {
        out += "| " + r.Background;
        // The picture is the outer index and the condition the inner one, which gives all columns
        // of the plain sight before those on a target.
        for (const auto& picture : r.Figures)
            for (const TSpread& s : picture) out += " | " + Cell(s);
        out += " |\n";
    }
    return out;
}

std::string TextTables(const std::vector<TTextRow>& rows) {
    std::string out;
    for (int c = 0; c < kConditionCount; ++c) {
        out += std::string("\nAt ") + kConditions[c].Name +
               ":\n\n| Background | labels | values | level name | bars |\n|---|---|---|---|---|\n";
        for (const TTextRow& r : rows) {
            out += "| " + r.Background;
            // Cells follow the order of TDisplayPart, as the heads above do; a new part needs a
            // new head.
            for (int p = 0; p < dpPartCount; ++p) out += " | " + Cell(r.Figures[p][c]);
            out += " |\n";
        }
    }
    return out;
}

std::vector<std::string> SightMisses(const std::vector<TSightRow>& rows) {
    std::vector<std::string> misses;
    for (const TSightRow& r : rows)
        for (int k = 0; k < 2; ++k)
            for (int c = 0; c < kConditionCount; ++c)
                if (r.Figures[k][c].Share < kSightShare)
                    misses.push_back(std::string(k ? "the sight on a target" : "the sight") +
                                     " on " + r.Background + " at " + kConditions[c].Name + ": " +
                                     Cell(r.Figures[k][c]));
    return misses;
}

// Only labels and values under the first condition can miss; the level name, the bars and the
// other conditions appear in the tables alone. Every offset has to pass: 63 good ones out of 64
// are a share of 0.984 and a miss.
std::vector<std::string> TextMisses(const std::vector<TTextRow>& rows) {
    std::vector<std::string> misses;
    for (const TTextRow& r : rows)
        for (TDisplayPart p : {dpLabels, dpValues})
            if (r.Figures[p][0].Share < 1)
                misses.push_back(std::string("the ") + kDisplayPartNames[p] + " on " +
                                 r.Background + " at " + kConditions[0].Name + ": " +
                                 Cell(r.Figures[p][0]));
    return misses;
}
