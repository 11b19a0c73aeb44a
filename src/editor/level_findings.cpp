/*
 * Turns a level into the text a save would write, runs the level checker over it and ties each
 * message to a key and an item. The checker's source and FindingOf share the same split lines,
 * which is what makes a message's line number point at the right key.
 */
#include "editor/level_findings.h"

#include "scenario/level_parse.h"
#include "scenario/text_file.h"

namespace {

// The key a line sets, as the game looks it up: the part before the first "=", a-z in upper
// case; "" for a line without "=".
std::string KeyOfLine(const std::string& line) {
    const size_t equals = line.find('=');
    if (equals == std::string::npos) return "";
    std::string key = line.substr(0, equals);
    for (char& c : key)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return key;
}

TLevelFinding FindingOf(const TCheckMessage& message, const std::vector<std::string>& lines) {
    TLevelFinding finding;
    finding.Line = message.Line;
    finding.Severity = message.Severity;
    finding.Text = message.Text;
    finding.Shown = ShownCheckText(message);
    if (message.Line < 1 || size_t(message.Line) > lines.size()) return finding;
    finding.Key = KeyOfLine(lines[size_t(message.Line) - 1]);
    // A line "T3_X=100" gives target 3; a key of the header or an unknown one leaves Item at
    // kgHeader.
    if (const TKnownKey* known = FindLevelKey(finding.Key); known && known->Group != kgHeader)
        finding.Item = {known->Group, known->Number};
    return finding;
}

}  // namespace

std::vector<TLevelFinding> FindLevelProblems(const TLevel& level, const TShippedSets& sets) {
    TLevelSource source;
    source.Lines = SplitTextFile(WriteLevel(level));
    source.Text = LevelTextFromLines(source.Lines);
    std::vector<TCheckMessage> messages;
    CheckLevel(source, sets, messages);
    std::vector<TLevelFinding> findings;
    findings.reserve(messages.size());
    for (const TCheckMessage& message : messages)
        findings.push_back(FindingOf(message, source.Lines));
    return findings;
}
