#include "scenario/level_check.h"

#include <algorithm>
#include <climits>
#include <unordered_map>

#include "common/play_measures.h"
#include "scenario/index_collection.h"
#include "scenario/level_check_keys.h"
#include "scenario/level_check_text.h"
#include "scenario/level_parse.h"
#include "scenario/level_text.h"

namespace {

const std::string kByteOrderMark = "\xEF\xBB\xBF";

// One KEY=VALUE line of the level text.
struct TEntry {
    int Line = 0;
    std::string RawKey;  // as written
    std::string Key;     // as the game looks it up
    std::string Value;
    const TKnownKey* Known = nullptr;
    bool First = false;  // the occurrence the game reads
};

bool OutsideField(int32_t x, int32_t y) {
    return x < 0 || x >= kFieldWidth || y < 0 || y >= kFieldHeight;
}

// What keeps its defaults when the parse stops at this key.
std::string StopScope(const TKnownKey& key) {
    const bool firstOfItem = std::string(key.Spec->Name) == "VISIBLE";
    const int n = key.Number;
    const std::string plural = " keep their defaults";
    const std::string rest = " (from '" + key.Key + "' on)";
    if (key.Group == kgHeader)
        return "'" + key.Key + "' and the header keys after it, targets 1-10 and magnets 1-10" +
               plural;
    if (key.Group == kgTarget) {
        std::string scope = firstOfItem ? ItemRange("target", n, kTargetCount)
                                        : "the rest of target " + std::to_string(n) + rest;
        if (!firstOfItem && n < kTargetCount)
            scope += ", " + ItemRange("target", n + 1, kTargetCount);
        return scope + " and magnets 1-10" + plural;
    }
    if (firstOfItem)
        return ItemRange("magnet", n, kMagnetCount) +
               (n < kMagnetCount ? plural : " keeps its defaults");
    if (n == kMagnetCount) return "the rest of magnet 10" + rest + " keeps its defaults";
    return "the rest of magnet " + std::to_string(n) + rest + " and " +
           ItemRange("magnet", n + 1, kMagnetCount) + plural;
}

class TLevelPass {
public:
    TLevelPass(const TLevelSource& source, const TShippedSets& sets)
        : FSource(source), FSets(sets) {}

    std::vector<TCheckMessage> Run();

private:
    void Add(int line, TCheckSeverity severity, std::string text) {
        FMessages.push_back({FSource.File, FSource.Level, line, severity, std::move(text)});
    }
    const TEntry* Find(const std::string& key) const;
    // SuggestLevelKey, asked once per key text.
    const std::string& Suggestion(const std::string& key) {
        auto found = FSuggestions.find(key);
        if (found == FSuggestions.end())
            found = FSuggestions.emplace(key, SuggestLevelKey(key)).first;
        return found->second;
    }
    void IndexLines();
    void ParseLikeTheGame();
    void CheckLineBreaks();
    void CheckKeyName(const TEntry& e);
    void CheckValue(const TEntry& e);
    void CheckFlag(const TEntry& e);
    void CheckNumber(const TEntry& e, int32_t v);
    void CheckSetIndex(const TEntry& e, int32_t v, int count, const char* what);
    void CheckHeaderEffects(const TEntry& e, int32_t v);
    void CheckPathText(const TEntry& e);
    void CheckItem(TKeyGroup group, int n);
    void CheckTarget(int n);
    void CheckPathMotion(const TEntry& e, const TTargetRec& t);
    void CheckPosition(const char* word, int n, const char* axis, int32_t v, int32_t size);
    void CheckLevelEnd();

    const TLevelSource& FSource;
    const TShippedSets& FSets;
    TIndexCollection FIndex;
    std::vector<TEntry> FEntries;
    std::unordered_map<std::string, size_t> FFirst;  // key -> its first entry, as IndexOfKey
    std::unordered_map<std::string, std::string> FSuggestions;
    TLevel FLevel;                     // the level as the game plays it on normal difficulty
    const TKnownKey* FStop = nullptr;  // the flag with an empty value the parse stops at
    std::vector<TCheckMessage> FMessages;
};

std::vector<TCheckMessage> TLevelPass::Run() {
    IndexLines();
    ParseLikeTheGame();
    CheckLineBreaks();
    for (const TEntry& e : FEntries) {
        CheckKeyName(e);
        if (e.Known && e.First) CheckValue(e);
    }
    for (int n = 1; n <= kTargetCount; ++n) CheckItem(kgTarget, n);
    for (int n = 1; n <= kMagnetCount; ++n) CheckItem(kgMagnet, n);
    CheckLevelEnd();
    std::stable_sort(FMessages.begin(), FMessages.end(), [](const auto& a, const auto& b) {
        return (a.Line ? a.Line : INT_MAX) < (b.Line ? b.Line : INT_MAX);
    });
    return std::move(FMessages);
}

const TEntry* TLevelPass::Find(const std::string& key) const {
    auto found = FFirst.find(key);
    return found == FFirst.end() ? nullptr : &FEntries[found->second];
}

// Indexes the lines with the game's own rules; entry n of the index is FEntries[n].
void TLevelPass::IndexLines() {
    for (size_t i = 0; i < FSource.Lines.size(); ++i) {
        const std::string& line = FSource.Lines[i];
        if (!IndexLevelLine(line, FIndex)) continue;
        const int n = FIndex.Count() - 1;
        TEntry e;
        e.Line = int(i) + 1;
        e.RawKey = line.substr(0, line.find('='));
        e.Key = FIndex.KeyAt(n);
        e.Value = FIndex.ValueAt(n);
        e.Known = FindLevelKey(e.Key);
        e.First = FFirst.emplace(e.Key, FEntries.size()).second;
        FEntries.push_back(std::move(e));
    }
    for (const TKnownKey& key : KnownLevelKeys()) {
        const TEntry* e = Find(key.Key);
        if (e && key.Spec->Kind == kkFlag && e->Value.empty()) {
            FStop = &key;
            break;
        }
    }
}

// The level as the game plays it on normal difficulty.
void TLevelPass::ParseLikeTheGame() {
    FLevel = ReadLevelForPlay(FSource.Text, TPlayRules{});
    if (!FLevel.Complete && !FStop)
        Add(0, csError, "the game's parse of this level stops part-way");
}

void TLevelPass::CheckLineBreaks() {
    for (size_t i = 0; i < FSource.Lines.size(); ++i)
        if (FSource.Lines[i].find('\n') != std::string::npos) {
            Add(int(i) + 1, csWarning,
                "the line holds LF line ends without CR; the game reads all of it as one line "
                "(save the file with CR LF line ends)");
            return;
        }
}

void TLevelPass::CheckKeyName(const TEntry& e) {
    if (e.Known) {
        if (!e.First)
            Add(e.Line, csWarning,
                "duplicate key '" + e.Key + "'; the first, at line " +
                    std::to_string(Find(e.Key)->Line) + ", wins and this line is ignored");
        return;
    }
    const std::string trimmed = TrimBlanks(e.Key);
    if (e.Key.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0 &&
        FindLevelKey(TrimBlanks(e.Key.substr(kByteOrderMark.size())))) {
        Add(e.Line, csWarning,
            "the file starts with a UTF-8 byte-order mark; the game will not find the key '" +
                TrimBlanks(e.Key.substr(kByteOrderMark.size())) + "'");
    } else if (FindLevelKey(trimmed)) {
        const bool ends = e.RawKey.back() == ' ' || e.RawKey.back() == '\t';
        Add(e.Line, csWarning,
            "key " + QuotedLevelText(e.RawKey) + (ends ? " ends in" : " starts with") +
                " a blank; the game will not find it");
    } else if (!trimmed.empty() && std::string(";#/'").find(trimmed[0]) != std::string::npos) {
        Add(e.Line, csNote, "comment line holds '='; the compiler keeps it, the game ignores it");
    } else if (int n = ItemNumberOutOfRange(e.Key); n >= 0) {
        Add(e.Line, csWarning,
            std::string(e.Key[0] == 'T' ? "target" : "magnet") + " number " + std::to_string(n) +
                " in " + QuotedLevelText(e.RawKey) +
                " is outside 1..10; the game will not find it");
    } else if (std::string near = Suggestion(e.Key); !near.empty()) {
        Add(e.Line, csWarning,
            "unknown key " + QuotedLevelText(e.RawKey) + "; did you mean '" + near + "'?");
    } else {
        Add(e.Line, csWarning,
            "unknown key " + QuotedLevelText(e.RawKey) + "; the game ignores it");
    }
}

void TLevelPass::CheckValue(const TEntry& e) {
    switch (e.Known->Spec->Kind) {
        case kkFlag:
            CheckFlag(e);
            return;
        case kkText:
            if (e.Value.size() > size_t(e.Known->Spec->Last))
                Add(e.Line, csWarning,
                    e.Key + " has " + std::to_string(e.Value.size()) +
                        " characters; the game shows the first " +
                        std::to_string(e.Known->Spec->Last));
            if (LooksLikeUtf8(e.Value))
                Add(e.Line, csWarning,
                    e.Key + " looks like UTF-8; the game reads level files as Windows-1251");
            return;
        case kkPath:
            CheckPathText(e);
            return;
        default:
            break;
    }
    if (std::string problem = NumberProblem(e.Value); !problem.empty()) {
        Add(e.Line, csWarning,
            "value " + QuotedLevelText(e.Value) + " of '" + e.Key + "' " + problem +
                "; the game reads 0");
        CheckNumber(e, 0);
    } else {
        CheckNumber(e, AsIntText(e.Value));
    }
}

void TLevelPass::CheckFlag(const TEntry& e) {
    if (e.Value.empty()) {
        if (FStop == e.Known)
            Add(e.Line, csError,
                "empty value for flag '" + e.Key + "' stops the parse: " + StopScope(*e.Known));
        else
            Add(e.Line, csError,
                "empty value for flag '" + e.Key + "' stops the parse too once the one at line " +
                    std::to_string(Find(FStop->Key)->Line) + " is fixed");
    } else if (FlagLooksOff(e.Value)) {
        Add(e.Line, csWarning,
            "flag '" + e.Key + "' reads " + QuotedLevelText(e.Value) +
                " as on: only a value that starts with '0' is off");
    }
}

void TLevelPass::CheckNumber(const TEntry& e, int32_t v) {
    const TKeySpec& spec = *e.Known->Spec;
    if ((spec.Kind == kkRanged || spec.Kind == kkDiscSize) && (v < 0 || v > spec.Last))
        Add(e.Line, csWarning,
            "'" + e.Key + "' is " + std::to_string(v) + ", outside 0.." +
                std::to_string(spec.Last) + "; the game uses 0");
    if (spec.Kind == kkPicture) CheckSetIndex(e, v, FSets.TargetPictures, "target picture");
    if (spec.Kind == kkBackground) CheckSetIndex(e, v, FSets.Backgrounds, "background");
    if (e.Known->Group == kgHeader) CheckHeaderEffects(e, v);
    if (e.Known->Group != kgTarget) return;
    const TTargetRec& t = FLevel.Targets[e.Known->Number];
    const std::string name = spec.Name;
    if (name == "SIZE" && t.Visible)
        Add(e.Line, csNote,
            "SIZE holds on normal difficulty only: children's plays size 0, super size 2 "
            "(noted once per file)");
    if (name == "TYPE" && t.Visible && t.Type == ttExploding) {
        if (t.Phase1 >= 10)
            Add(e.Line, csWarning,
                "'" + e.Key +
                    "' is 6 (exploding) with PHAZE1 10 or more: the target can never "
                    "be hit and never vanishes" +
                    std::string(t.NeedHit ? "; the level can never be cleared" : ""));
        else
            Add(e.Line, csWarning,
                "'" + e.Key +
                    "' is 6 (exploding): the target cannot be hit and vanishes by "
                    "itself");
    }
}

void TLevelPass::CheckSetIndex(const TEntry& e, int32_t v, int count, const char* what) {
    if (v >= 0 && (count < 0 || v < count)) return;
    std::string range =
        count > 0 ? "outside the shipped " + std::string(what) + "s 0.." + std::to_string(count - 1)
        : v < 0   ? "below 0"
                  : "but the game folder has no " + std::string(what) + "s";
    std::string pick = e.Known->Spec->Kind == kkPicture ? "a random picture other than the first"
                                                        : "a random background";
    Add(e.Line, csWarning,
        "'" + e.Key + "' is " + std::to_string(v) + ", " + range + "; the game picks " + pick);
}

void TLevelPass::CheckHeaderEffects(const TEntry& e, int32_t v) {
    const std::string name = e.Known->Spec->Name;
    if (name == "TIMELIMIT") {
        if (!Find("ISTIME"))
            Add(e.Line, csWarning, "TIMELIMIT has no effect without ISTIME=1");
        else if (FLevel.IsTime && v <= 0)
            Add(e.Line, csWarning,
                "TIMELIMIT is 0 or less: time runs out on the first tick and costs 3 "
                "cartridges");
    }
    if ((name == "WINDX" || name == "WINDY") && !Find("ISWIND"))
        Add(e.Line, csWarning, name + " has no effect without ISWIND=1");
}

void TLevelPass::CheckPathText(const TEntry& e) {
    const std::vector<std::string> parts = PathParts(e.Value);
    if (size_t count = PathPartCount(e.Value); count > parts.size())
        Add(e.Line, csWarning,
            "'" + e.Key + "' has " + std::to_string(count) + " points; the game reads the first " +
                std::to_string(parts.size()));
    for (size_t j = 0; j < parts.size(); ++j) {
        const std::string point = "'" + e.Key + "' point " + std::to_string(j + 1);
        if (TrimBlanks(parts[j]).empty()) {
            Add(e.Line, csWarning, point + " is empty; it reads as (0, 0, 0)");
            continue;
        }
        const std::vector<std::string> fields = PathPointFields(parts[j]);
        if (fields.size() < 3)
            Add(e.Line, csWarning,
                point + " (" + QuotedLevelText(parts[j]) +
                    ") has fewer than three numbers; the missing ones read as 0");
        size_t third = std::string::npos;
        for (int commas = 0, at = 0; commas < 3 && size_t(at) < parts[j].size(); ++at)
            if (parts[j][size_t(at)] == ',' && ++commas == 3) third = size_t(at);
        if (third != std::string::npos && !TrimBlanks(parts[j].substr(third + 1)).empty())
            Add(e.Line, csWarning,
                point + " (" + QuotedLevelText(parts[j]) +
                    ") has more than three numbers; the rest is ignored");
        for (const std::string& field : fields)
            if (std::string problem = NumberProblem(field); !problem.empty())
                Add(e.Line, csWarning,
                    point + ": " + QuotedLevelText(field) + " " + problem + "; the game reads 0");
    }
}

void TLevelPass::CheckItem(TKeyGroup group, int n) {
    const TEntry* first = nullptr;
    for (const TEntry& e : FEntries)
        if (e.Known && e.First && e.Known->Group == group && e.Known->Number == n &&
            (!first || e.Line < first->Line))
            first = &e;
    if (!first) return;
    const char* word = group == kgTarget ? "target" : "magnet";
    const std::string visible = LevelItemKey(group == kgTarget ? 'T' : 'M', n, "VISIBLE");
    if (!Find(visible)) {
        Add(first->Line, csWarning,
            std::string(word) + " " + std::to_string(n) + " has keys but no " + visible +
                "; it never appears");
        return;
    }
    if (group == kgTarget) {
        CheckTarget(n);
        return;
    }
    const TMagnetRec& m = FLevel.Magnets[n];
    if (!m.Visible) return;
    CheckPosition(word, n, "X", m.X, kFieldWidth);
    CheckPosition(word, n, "Y", m.Y, kFieldHeight);
}

void TLevelPass::CheckPosition(const char* word, int n, const char* axis, int32_t v, int32_t size) {
    if (v >= 0 && v < size) return;
    const TEntry* e = Find(LevelItemKey(word[0] == 't' ? 'T' : 'M', n, axis));
    if (!e) return;
    Add(e->Line, csWarning,
        std::string(word) + " " + std::to_string(n) + " at " + char(axis[0] - 'A' + 'a') + " = " +
            std::to_string(v) + " lies outside the field (0.." + std::to_string(size - 1) + ")");
}

void TLevelPass::CheckTarget(int n) {
    const TTargetRec& t = FLevel.Targets[n];
    if (!t.Visible) return;
    CheckPosition("target", n, "X", t.X, kFieldWidth);
    CheckPosition("target", n, "Y", t.Y, kFieldHeight);
    const TEntry* path = Find(LevelItemKey('T', n, "COORDARRAY"));
    const bool hasPath = path && !path->Value.empty();
    if (t.GoType == gtStand) {
        if (hasPath)
            Add(path->Line, csWarning,
                "target " + std::to_string(n) + " stands (GOTYPE 0); its COORDARRAY is not used");
        return;
    }
    if (!hasPath) {
        const TEntry* go = Find(LevelItemKey('T', n, "GOTYPE"));
        Add(go ? go->Line : 0, csWarning,
            "target " + std::to_string(n) +
                (t.GoType == gtGlide ? " glides (GOTYPE 1)" : " jumps (GOTYPE 2)") +
                " but has no COORDARRAY; it goes to (0, 0) and stays there");
        return;
    }
    CheckPathMotion(*path, t);
}

// The points a moving target uses: point 0, then up to the first point from 1 on with
// Frames 0, at most 20.
void TLevelPass::CheckPathMotion(const TEntry& e, const TTargetRec& t) {
    int used = 1;
    while (used < kPathPoints && t.Path[used].Frames != 0) ++used;
    const int written = int(PathParts(e.Value).size());
    if (written > used + 1)
        Add(e.Line, csWarning,
            "'" + e.Key + "' point " + std::to_string(used + 1) +
                " has Frames 0 and ends the path; " +
                (written == used + 2 ? "point " + std::to_string(written)
                                     : ItemRange("point", used + 2, written)) +
                (written == used + 2 ? " is" : " are") + " never used");
    for (int j = 0; j < used && j < written; ++j) {
        const TPathPoint& p = t.Path[j];
        const std::string point = "'" + e.Key + "' point " + std::to_string(j + 1);
        if (p.Frames < 0)
            Add(e.Line, csWarning,
                point + " has Frames " + std::to_string(p.Frames) +
                    ", below 0; the game takes it as 0");
        if (OutsideField(p.X, p.Y))
            Add(e.Line, csWarning,
                point + " (" + std::to_string(p.X) + ", " + std::to_string(p.Y) +
                    ") lies outside the field (0.." + std::to_string(kFieldWidth - 1) + ", 0.." +
                    std::to_string(kFieldHeight - 1) + ")");
    }
}

void TLevelPass::CheckLevelEnd() {
    for (int n = 1; n <= kTargetCount; ++n)
        if (FLevel.Targets[n].Visible && FLevel.Targets[n].NeedHit) return;
    Add(0, csWarning, "no visible target needs a hit; the level ends on its first tick");
}

}  // namespace

std::string FormatCheckMessage(const TCheckMessage& m) {
    static const char* const kSeverity[] = {"note", "warning", "error"};
    std::string place = m.File;
    if (m.Level > 0) place += ":level " + std::to_string(m.Level);
    if (m.Line > 0) place += (m.Level > 0 ? ":line " : ":") + std::to_string(m.Line);
    return place + ": " + kSeverity[m.Severity] + ": " + m.Text;
}

void CheckLevel(const TLevelSource& source, const TShippedSets& sets,
                std::vector<TCheckMessage>& messages) {
    std::vector<TCheckMessage> found = TLevelPass(source, sets).Run();
    messages.insert(messages.end(), found.begin(), found.end());
}
