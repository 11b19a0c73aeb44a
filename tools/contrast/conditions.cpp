/*
 * Sums up contrast figures measured against a target and lists the backgrounds that can be
 * measured. Both functions answer missing input with an empty result instead of an error.
 */
#include "conditions.h"

#include <algorithm>

#include "common/text_table.h"
#include "luminance.h"
#include "platform/files.h"
#include "resources/graph_collection.h"

TSpread SpreadOf(const std::vector<double>& figures, double target) {
    TSpread s;
    if (figures.empty()) return s;
    // For figures 1 to 5 and target 3, Share is 0.6, Low is 1.2 (interpolated) and Least is 1.
    const auto reached =
        std::count_if(figures.begin(), figures.end(), [target](double f) { return f >= target; });
    s.Share = double(reached) / double(figures.size());
    s.Low = Quantile(figures, 0.05);
    s.Least = *std::min_element(figures.begin(), figures.end());
    return s;
}

std::vector<std::string> BackgroundNames() {
    std::vector<std::string> names;
    TFiles disk;
    TGraphCollection backs;
    backs.FileName = Text(txBackgroundsFile);
    try {
        if (!backs.LoadFromContainer(disk)) return names;
    } catch (const EGraphicError&) {
        // A container that throws is treated like one that reports failure.
        return names;
    }
    for (int i = 0; i < backs.Count(); ++i) names.push_back(backs.GetGraphicName(i));
    return names;
}
