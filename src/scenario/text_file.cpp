/*
 * Cuts a file's bytes into lines and joins lines into the text a scenario stores.
 * SplitTextFileKeepingEnds does the cutting; SplitTextFile drops its line ends and tail, and
 * ReadTextLines feeds it from a file.
 */
#include "scenario/text_file.h"

#include "platform/files.h"
#include "resources/bytes.h"

namespace {

constexpr char kCR = 13;
constexpr char kLF = 10;
constexpr char kCtrlZ = 26;

}  // namespace

std::vector<TLevelLine> SplitTextFileKeepingEnds(const std::string& bytes, std::string& tail) {
    std::vector<TLevelLine> lines;
    size_t size = bytes.find(kCtrlZ);
    if (size == std::string::npos) size = bytes.size();
    tail = bytes.substr(size);
    size_t start = 0;
    while (start < size) {
        size_t cr = bytes.find(kCR, start);
        // A CR beyond the Ctrl-Z belongs to the tail, so the text before it is the last line and
        // has no end of its own.
        if (cr == std::string::npos || cr >= size) {
            lines.push_back({bytes.substr(start, size - start), ""});
            break;
        }
        // The bound keeps the look-ahead within the text when the CR is its last byte.
        const bool crLf = cr + 1 < size && bytes[cr + 1] == kLF;
        lines.push_back({bytes.substr(start, cr - start), crLf ? "\r\n" : "\r"});
        start = cr + (crLf ? 2 : 1);
    }
    return lines;
}

std::vector<std::string> SplitTextFile(const std::string& bytes) {
    std::string tail;
    std::vector<std::string> lines;
    for (TLevelLine& line : SplitTextFileKeepingEnds(bytes, tail))
        lines.push_back(std::move(line.Text));
    return lines;
}

bool ReadTextLines(TFiles& files, const std::string& fileName, std::vector<std::string>& lines) {
    // Cleared before the read, so a failure leaves no old lines behind.
    lines.clear();
    std::string bytes;
    if (!files.Read(fileName, bytes, kTextFileLimit)) return false;
    lines = SplitTextFile(bytes);
    return true;
}

std::string LevelTextFromLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        if (line.find('=') != std::string::npos) text += line + kCR;
    return text;
}
