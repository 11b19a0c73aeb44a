#include "scenario/scenario_file.h"

#include <cstdint>
#include <vector>

#include "common/text_table.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "resources/bytes.h"
#include "scenario/text_file.h"

namespace {

constexpr size_t kCountBlockSize = 256;
constexpr size_t kOffsetTableSize = 512;
constexpr size_t kHeaderSize = kScenarioHeaderSize;
constexpr int32_t kMaxLevels = kMaxScenarioLevels;

// Cut or padded with zero bytes to exactly size bytes.
std::string FixedSize(const std::string& bytes, size_t size) {
    return (bytes + std::string(size, '\0')).substr(0, size);
}

// The scenario file's bytes for the list's level files; false if a level file cannot be read
// or the list names more levels than the offset table holds.
bool BuildScenario(TFiles& files, const std::vector<std::string>& listLines,
                   std::string& scenario) {
    std::vector<std::string> texts;
    for (const std::string& levelFile : listLines) {
        if (!files.Exists(levelFile)) continue;
        if (int32_t(texts.size()) == kMaxLevels) return false;
        std::vector<std::string> lines;
        if (!ReadTextLines(files, levelFile, lines)) return false;
        texts.push_back(LevelTextFromLines(lines));
    }
    scenario = ScenarioBytes(texts);
    return true;
}

// The level text from start up to end within the text block, cut at the block's end.
std::string LevelText(const std::string& block, int64_t start, int64_t end) {
    int64_t length = end - start;
    size_t from = start < 0 ? 0 : size_t(start);
    if (length <= 0 || from >= block.size()) return std::string();
    return block.substr(from, size_t(length));
}

// The 4-byte field at the header's offset, cut at the header's end.
int32_t HeaderField(const std::string& header, size_t offset) {
    return offset < header.size() ? BytesToInt(header.substr(offset, 4)) : 0;
}

}  // namespace

std::string ScenarioBytes(const std::vector<std::string>& levelTexts) {
    std::string offsets, texts;
    for (const std::string& text : levelTexts) {
        if (offsets.size() < kOffsetTableSize) offsets += IntToBytes(int32_t(texts.size()));
        texts += text;
    }
    return FixedSize(IntToBytes(int32_t(levelTexts.size())), kCountBlockSize) +
           FixedSize(offsets, kOffsetTableSize) + texts;
}

bool CompileLevelFiles(TFiles& files, const std::vector<std::string>& levelFiles,
                       const std::string& scenarioFileName) {
    std::string scenario;
    return BuildScenario(files, levelFiles, scenario) && files.Replace(scenarioFileName, scenario);
}

bool ReplaceScenarioLevel(TFiles& files, const std::string& scenarioFileName, int n,
                          const std::string& levelFileText) {
    std::vector<std::string> levels;
    if (!ReadScenarioLevels(files, scenarioFileName, levels, true)) return false;
    if (n < 1 || size_t(n) > levels.size()) return false;
    levels[size_t(n) - 1] = LevelTextFromLines(SplitTextFile(levelFileText));
    return files.Replace(scenarioFileName, ScenarioBytes(levels));
}

void CompileScenario(TFiles& files, const std::string& listFileName,
                     const std::string& scenarioFileName, TDialogs& dialogs) {
    std::vector<std::string> listLines;
    std::string scenario;
    bool ok = ReadTextLines(files, listFileName, listLines) &&
              BuildScenario(files, listLines, scenario) &&
              files.Replace(scenarioFileName, scenario);
    if (!ok) dialogs.ShowFileMessage(Text(txListError), listFileName);
}

std::string RecordsFileName(const std::string& scenarioFileName) {
    size_t slash = scenarioFileName.rfind('/');
    std::string bare =
        slash == std::string::npos ? scenarioFileName : scenarioFileName.substr(slash + 1);
    return bare.substr(0, bare.find('.')) + ".tbl";
}

namespace {

// The level texts of a scenario file's bytes, read as the game always has: a count past the
// table's size reads 128 levels, and each text is cut at the block's end.
std::vector<std::string> ScenarioLevels(const std::string& file) {
    std::vector<std::string> levels;
    std::string header = file.substr(0, kHeaderSize);
    std::string block = file.size() > kHeaderSize ? file.substr(kHeaderSize) : std::string();
    int32_t count = BytesToInt(header.substr(0, 4));
    // No level past the table's last entry can have text; a damaged count goes no further.
    if (count > kMaxLevels) count = kMaxLevels;
    for (int32_t k = 1; k <= count; ++k) {
        int64_t start = HeaderField(header, kCountBlockSize + 4 * size_t(k - 1));
        int64_t end = k == count ? int64_t(block.size())
                                 : HeaderField(header, kCountBlockSize + 4 * size_t(k));
        levels.push_back(LevelText(block, start, end));
    }
    return levels;
}

}  // namespace

bool IsScenarioFile(const std::string& bytes) {
    // A short file reads as zero-padded, so one without a whole count reads as no levels.
    const int32_t count = BytesToInt(FixedSize(bytes, 4));
    if (count < 0 || count > kMaxLevels) return false;
    if (count == 0) return true;
    if (bytes.size() < kHeaderSize) return false;
    const int64_t blockSize = int64_t(bytes.size() - kHeaderSize);
    int64_t previous = 0;
    for (int32_t k = 0; k < count; ++k) {
        const int64_t offset = HeaderField(bytes, kCountBlockSize + 4 * size_t(k));
        if (offset < previous || offset > blockSize) return false;
        previous = offset;
    }
    return true;
}

TScenarioFileKind ScenarioFileKind(TFiles& files, const std::string& fileName) {
    std::string bytes;
    if (!files.Read(fileName, bytes, kScenarioFileLimit)) return skUnreadable;
    return IsScenarioFile(bytes) ? skPlayable : skNoScenario;
}

bool ReadScenarioLevels(TFiles& files, const std::string& scenarioFileName,
                        std::vector<std::string>& levels, bool playableOnly) {
    levels.clear();
    std::string file;
    if (!files.Read(scenarioFileName, file, kScenarioFileLimit)) return false;
    if (playableOnly && !IsScenarioFile(file)) return false;
    levels = ScenarioLevels(file);
    return true;
}
