#pragma once
#include <string>
#include <vector>

#include "scenario/index_collection.h"
#include "scenario/level.h"

// How a level text is cut into keys and how a path text is cut into points.

// The lines of a level text: cut at every CR; the text after the last CR is a line too.
std::vector<std::string> SplitLevelText(const std::string& text);
// Adds a line's pair to the index if the line holds "=": the key is the part before the first
// "=" in upper case (a-z only), the value everything after it. False for a line without "=".
bool IndexLevelLine(const std::string& line, TIndexCollection& index);
// Indexes every line of a level text with IndexLevelLine.
void BuildLevelIndex(const std::string& text, TIndexCollection& index);

// A target's or magnet's key: prefix, number, "_", name ("T%d_%s", "M%d_%s").
std::string LevelItemKey(char prefix, int n, const std::string& name);

// The first parts of a path text, one per point, at most limit of them: cut at each ":"
// (removed) while text remains.
std::vector<std::string> PathParts(const std::string& text, size_t limit = kPathPoints);
// How many parts the whole path text holds.
size_t PathPartCount(const std::string& text);
// The texts of a point's numbers (at most three): the part with "," appended, cut at commas.
std::vector<std::string> PathPointFields(std::string part);
// Fills the path from a text of points "x,y,frames:x,y,frames:..."; at most 20 points, and
// a point with fewer numbers keeps what it held in the rest.
void ReadPath(const std::string& text, TPathPoint (&path)[kPathPoints]);
