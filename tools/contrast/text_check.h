#pragma once
#include <string>
#include <vector>

#include "conditions.h"
#include "scene.h"

// The playing-field display over every shipped background: for each of many offsets of the
// background's tiles under the display, how well each text and bar stands out from what
// touches it.
inline constexpr double kTextTarget = 4.5;  // the bottom display at full brightness
inline constexpr double kBarTarget = 3.0;   // bars are pictures, not text

enum TDisplayPart { dpLabels, dpValues, dpName, dpBars, dpPartCount };
inline constexpr const char* kDisplayPartNames[dpPartCount] = {"labels", "values", "level name",
                                                               "bars"};

struct TTextRow {
    std::string Background;
    TSpread Figures[dpPartCount][kConditionCount];
};

std::vector<TTextRow> MeasureTexts(TScene& scene);
