/*
 * Cuts a level text into lines, lines into key and value pairs, and a path value into points and
 * then numbers. BuildLevelIndex runs the first two steps into the caller's index, and ReadPath the
 * last two into the caller's array. No state is kept between calls, and a malformed text gives
 * fewer pieces instead of an error.
 */
#include "scenario/level_text.h"

#include <cstdio>

namespace {

constexpr char kCR = 13;
constexpr int kPointFields = 3;

}  // namespace

std::vector<std::string> SplitLevelText(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        // Only the CR is removed, so in a text with CR LF ends each later line, and its key, would
        // begin with the LF.
        size_t end = text.find(kCR, start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

bool IndexLevelLine(const std::string& line, TIndexCollection& index) {
    size_t equals = line.find('=');
    if (equals == std::string::npos) return false;
    std::string key = line.substr(0, equals);
    for (char& c : key)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    index.AddPair(key, line.substr(equals + 1));
    return true;
}

void BuildLevelIndex(const std::string& text, TIndexCollection& index) {
    for (const std::string& line : SplitLevelText(text)) IndexLevelLine(line, index);
}

std::string LevelItemKey(char prefix, int n, const std::string& name) {
    // Room for the longest result: prefix, 11 characters of a negative int, "_" and the final zero
    // make 14.
    char number[16];
    std::snprintf(number, sizeof number, "%c%d_", prefix, n);
    return number + name;
}

std::vector<std::string> PathParts(const std::string& text, size_t limit) {
    std::vector<std::string> parts;
    // An empty part between two colons still takes a point's place, but a colon at the very end
    // adds none: "1,2,3::" gives two parts.
    for (size_t at = 0; at < text.size() && parts.size() < limit;) {
        size_t colon = text.find(':', at);
        if (colon == std::string::npos) colon = text.size();
        parts.push_back(text.substr(at, colon - at));
        at = colon + 1;
    }
    return parts;
}

size_t PathPartCount(const std::string& text) {
    size_t count = 0;
    for (size_t at = 0; at < text.size(); ++count) {
        size_t colon = text.find(':', at);
        at = colon == std::string::npos ? text.size() : colon + 1;
    }
    return count;
}

std::vector<std::string> PathPointFields(std::string part) {
    std::vector<std::string> fields;
    // Ends the last number with a comma too, so "5,6" gives "5" and "6".
    part += ',';
    for (int i = 0; i < kPointFields; ++i) {
        size_t comma = part.find(',');
        if (comma == std::string::npos) break;
        fields.push_back(part.substr(0, comma));
        part.erase(0, comma + 1);
    }
    return fields;
}

void ReadPath(const std::string& text, TPathPoint (&path)[kPathPoints]) {
    std::vector<std::string> parts = PathParts(text);
    // The default limit of PathParts keeps j inside the array.
    for (size_t j = 0; j < parts.size(); ++j) {
        std::vector<std::string> fields = PathPointFields(parts[j]);
        int32_t* values[kPointFields] = {&path[j].X, &path[j].Y, &path[j].Frames};
        for (size_t i = 0; i < fields.size(); ++i) *values[i] = AsIntText(fields[i]);
    }
}
