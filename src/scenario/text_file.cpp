#include "scenario/text_file.h"

#include "resources/bytes.h"

namespace {

constexpr char kCR = 13;
constexpr char kLF = 10;
constexpr char kCtrlZ = 26;

}  // namespace

std::vector<std::string> SplitTextFile(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t size = bytes.find(kCtrlZ);
    if (size == std::string::npos) size = bytes.size();
    size_t start = 0;
    while (start < size) {
        size_t cr = bytes.find(kCR, start);
        if (cr == std::string::npos || cr >= size) {
            lines.push_back(bytes.substr(start, size - start));
            break;
        }
        lines.push_back(bytes.substr(start, cr - start));
        start = cr + 1;
        if (start < size && bytes[start] == kLF) ++start;
    }
    return lines;
}

bool ReadTextLines(const std::string& fileName, std::vector<std::string>& lines) {
    lines.clear();
    std::string bytes;
    if (!ReadFileToString(fileName, bytes, kTextFileLimit)) return false;
    lines = SplitTextFile(bytes);
    return true;
}

std::string LevelTextFromLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        if (line.find('=') != std::string::npos) text += line + kCR;
    return text;
}
