#pragma once
#include <vector>

#include "common/color.h"

// Relative luminance of an sRGB colour (0 black .. 1 white), as the WCAG contrast formula
// defines it.
double RelativeLuminance(TColor c);

// The WCAG contrast ratio of two luminances: (lighter + 0.05) / (darker + 0.05), 1 .. 21.
double ContrastRatio(double a, double b);

// The luminance that is equally far, in contrast, from a darker and a lighter one: the split
// between the dark and the light tone of a two-tone drawing.
double ToneSplit(double darker, double lighter);

// The value below which the given share (0..1) of the values lie; 0 for no values. Sorts a copy.
double Quantile(std::vector<double> values, double share);
