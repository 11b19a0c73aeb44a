/*
 * Checks one level by setting what its lines say against the level that ReadLevelForPlay makes of
 * the same text. TLevelPass does it in one run: it indexes the KEY=VALUE lines, parses the text,
 * then goes through the entries line by line and through the targets and magnets by number. The
 * index, the map of first entries, the stop flag and the parsed level are filled at the start and
 * only read by the checks after that. Checks on a line's own text use the entry, while checks that
 * need several keys at once use the parsed level. Each finding goes through Add, and the messages
 * are sorted by line at the end.
 */
#include "scenario/level_check.h"

#include <algorithm>
#include <climits>
#include <unordered_map>

#include "common/encoding.h"
#include "common/play_measures.h"
#include "common/text_table.h"
#include "scenario/index_collection.h"
#include "scenario/level_check_keys.h"
#include "scenario/level_check_text.h"
#include "scenario/level_parse.h"
#include "scenario/level_text.h"

namespace {

// The three bytes of a UTF-8 byte order mark; in front of a KEY=VALUE line they become part of the
// key.
const std::string kByteOrderMark = "\xEF\xBB\xBF";

// One KEY=VALUE line of the level text.
struct TEntry {
    int Line = 0;
    std::string RawKey;  // as written
    std::string Key;     // as the game looks it up
    std::string Value;
    // Null for a key FindLevelKey does not know. CheckValue and the checks below it use it without
    // a test, so Run calls them only when it is set.
    const TKnownKey* Known = nullptr;
    bool First = false;  // the occurrence the game reads
};

bool OutsideField(int32_t x, int32_t y) {
    return x < 0 || x >= kFieldWidth || y < 0 || y >= kFieldHeight;
}

// A message and the values of its placeholders.
struct TMessageParts {
    TCheckText Id;
    std::vector<TFormatArg> Args;
};

// The message of the flag with an empty value the parse stops at, by what keeps its defaults.
TMessageParts StopMessage(const TKnownKey& key) {
    // Name is turned into a std::string so that == compares the characters.
    const bool firstOfItem = std::string(key.Spec->Name) == "VISIBLE";
    const int n = key.Number;
    const std::string& k = key.Key;
    if (key.Group == kgHeader) return {ckStopHeader, {k, k}};
    if (key.Group == kgTarget) {
        // An empty VISIBLE is told apart from the item's other flags because it has messages of
        // its own: T4's gives ckStopTargets with the number 4, T10's gives ckStopTarget10, which
        // takes the key alone.
        if (firstOfItem)
            return n < kTargetCount ? TMessageParts{ckStopTargets, {k, n}}
                                    : TMessageParts{ckStopTarget10, {k}};
        if (n == kTargetCount) return {ckStopTargetRest10, {k, k}};
        if (n == kTargetCount - 1) return {ckStopTargetRest9, {k, k}};
        // For target 4 the arguments are the key, 4, the key again and 5. Targets 9 and 10 are
        // handled above because their messages take no numbers.
        return {ckStopTargetRest, {k, n, k, n + 1}};
    }
    // A magnet's only flag is VISIBLE, its first key.
    return n < kMagnetCount ? TMessageParts{ckStopMagnets, {k, n}}
                            : TMessageParts{ckStopMagnet10, {k}};
}

// The messages of a picture set's index the game does not take: past the set's end, below 0,
// and any index when the game folder has none of the set.
struct TSetMessages {
    TCheckText Outside, BelowZero, None;
};
constexpr TSetMessages kPictureMessages{ckPictureOutside, ckPictureBelowZero, ckPictureNone};
constexpr TSetMessages kBackgroundMessages{ckBackgroundOutside, ckBackgroundBelowZero,
                                           ckBackgroundNone};

// The message of a value that is no whole number, by why not: a key's value or a path point's.
TCheckText NumberMessage(TNumberProblem problem, bool pathPoint) {
    // Both tables must list the messages in the order of TNumberProblem's values from npEmpty on,
    // since the problem's distance from npEmpty is the index.
    static constexpr TCheckText kValue[] = {ckValueEmpty, ckValueEndsInBlank, ckValueOutsideInt32,
                                            ckValueLongHex, ckValueNotNumber};
    static constexpr TCheckText kPoint[] = {ckPointNumberEmpty, ckPointNumberEndsInBlank,
                                            ckPointNumberOutsideInt32, ckPointNumberLongHex,
                                            ckPointNumberNotNumber};
    // npNone has no slot in the tables, so callers test for it before they ask for a message.
    return (pathPoint ? kPoint : kValue)[problem - npEmpty];
}

class TLevelPass {
public:
    // Keeps references to both arguments, so they must outlive the pass.
    TLevelPass(const TLevelSource& source, const TShippedSets& sets)
        : FSource(source), FSets(sets) {}

    std::vector<TCheckMessage> Run();

private:
    void Add(int line, TCheckSeverity severity, TCheckText id, std::vector<TFormatArg> args = {});
    // Null when no line has the key. The pointer leads into FEntries, so it holds only while that
    // vector does not grow, which is the case once IndexLines is done.
    const TEntry* Find(const std::string& key) const;
    // SuggestLevelKey, asked once per key text.
    const std::string& Suggestion(const std::string& key) {
        // The map keeps an empty suggestion too, so a key without a near match is not looked up
        // again either. A reference to an element of an unordered_map stays valid when the map
        // grows.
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
    void CheckSetIndex(const TEntry& e, int32_t v, int count, const TSetMessages& set);
    void CheckHeaderEffects(const TEntry& e, int32_t v);
    void CheckPathText(const TEntry& e);
    void CheckItem(TKeyGroup group, int n);
    void CheckTarget(int n);
    void CheckPathMotion(const TEntry& e, const TTargetRec& t);
    void CheckPosition(TKeyGroup group, int n, const char* axis, int32_t v, int32_t size);
    void CheckLevelEnd();

    const TLevelSource& FSource;
    const TShippedSets& FSets;
    TIndexCollection FIndex;
    std::vector<TEntry> FEntries;
    // Holds positions and not pointers, because FEntries may move its elements while IndexLines is
    // still adding to it.
    std::unordered_map<std::string, size_t> FFirst;  // key -> its first entry, as IndexOfKey
    std::unordered_map<std::string, std::string> FSuggestions;
    TLevel FLevel;                     // the level as the game plays it on normal difficulty
    const TKnownKey* FStop = nullptr;  // the flag with an empty value the parse stops at
    std::vector<TCheckMessage> FMessages;
};

// The order counts: IndexLines sets FStop, which ParseLikeTheGame tests, and the checks after them
// need both the entries and FLevel.
std::vector<TCheckMessage> TLevelPass::Run() {
    IndexLines();
    ParseLikeTheGame();
    CheckLineBreaks();
    for (const TEntry& e : FEntries) {
        CheckKeyName(e);
        // Later occurrences of a key are not read by the game, so their values are not judged;
        // CheckKeyName reports them as duplicates.
        if (e.Known && e.First) CheckValue(e);
    }
    for (int n = 1; n <= kTargetCount; ++n) CheckItem(kgTarget, n);
    for (int n = 1; n <= kMagnetCount; ++n) CheckItem(kgMagnet, n);
    CheckLevelEnd();
    std::stable_sort(FMessages.begin(), FMessages.end(), [](const auto& a, const auto& b) {
        return (a.Line ? a.Line : INT_MAX) < (b.Line ? b.Line : INT_MAX);
    });
    // A member is not moved by a plain return, hence the std::move. It empties FMessages, and the
    // entries would pile up on a second call, so a pass is good for one Run.
    return std::move(FMessages);
}

void TLevelPass::Add(int line, TCheckSeverity severity, TCheckText id,
                     std::vector<TFormatArg> args) {
    TCheckMessage m;
    m.File = FSource.File;
    m.Level = FSource.Level;
    m.Line = line;
    m.Severity = severity;
    // The text must be made before args is moved into the message below. CheckTextFormat's result
    // is used without a test, so id has to be a message that has a format.
    m.Text = FormatText(CheckTextFormat(id)->English, args);
    m.Id = id;
    m.Args = std::move(args);
    FMessages.push_back(std::move(m));
}

const TEntry* TLevelPass::Find(const std::string& key) const {
    auto found = FFirst.find(key);
    return found == FFirst.end() ? nullptr : &FEntries[found->second];
}

// Indexes the lines with the game's own rules; entry n of the index is FEntries[n].
void TLevelPass::IndexLines() {
    for (size_t i = 0; i < FSource.Lines.size(); ++i) {
        const std::string& line = FSource.Lines[i];
        // Lines that add no entry are skipped but still counted by i, so line numbers stay those
        // of the text.
        if (!IndexLevelLine(line, FIndex)) continue;
        // The entry just added is the last one, and FEntries grows by one for each, which keeps
        // the two numberings equal.
        const int n = FIndex.Count() - 1;
        TEntry e;
        e.Line = int(i) + 1;
        e.RawKey = line.substr(0, line.find('='));
        e.Key = FIndex.KeyAt(n);
        e.Value = FIndex.ValueAt(n);
        e.Known = FindLevelKey(e.Key);
        // emplace leaves an existing key alone and then returns false. For the keys A, B, A the
        // third call fails, so First is false there and the map still leads to entry 0. The
        // entry's position is FEntries.size() only because this runs before the push_back.
        e.First = FFirst.emplace(e.Key, FEntries.size()).second;
        FEntries.push_back(std::move(e));
    }
    // Goes by the order of the known keys and not by that of the lines: with two empty flags, the
    // one earlier in KnownLevelKeys becomes FStop even if it stands lower in the text. Only a
    // key's first occurrence counts, as Find returns no other.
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
    // Covers a parse that stopped although no empty flag was found among the entries. There is no
    // line to point to, so the message is for the whole level; with FStop set, CheckFlag reports
    // the stop on its line.
    if (!FLevel.Complete && !FStop) Add(0, csError, ckParseStops);
}

// Lines end at "\r\n" or "\r", so a "\n" still inside one stood alone. One message, at the first
// such line, serves for the whole level.
void TLevelPass::CheckLineBreaks() {
    for (size_t i = 0; i < FSource.Lines.size(); ++i)
        if (FSource.Lines[i].find('\n') != std::string::npos) {
            Add(int(i) + 1, csWarning, ckLoneLineFeeds);
            return;
        }
}

// Gives an entry at most one message. The tests run from the most telling cause to the least, and
// plain "unknown key" is left for when none of the others fits.
void TLevelPass::CheckKeyName(const TEntry& e) {
    if (e.Known) {
        if (!e.First) Add(e.Line, csWarning, ckDuplicateKey, {e.Key, Find(e.Key)->Line});
        return;
    }
    const std::string trimmed = TrimBlanks(e.Key);
    // The mark has to be cut off before the lookup, since trimming blanks would not remove it. A
    // key shorter than the mark compares unequal, so the substr calls run only when all three
    // bytes are there.
    if (e.Key.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0 &&
        FindLevelKey(TrimBlanks(e.Key.substr(kByteOrderMark.size())))) {
        Add(e.Line, csWarning, ckByteOrderMark, {TrimBlanks(e.Key.substr(kByteOrderMark.size()))});
    } else if (FindLevelKey(trimmed)) {
        // Looks at the end first, so a key with blanks on both sides is reported as ending in one.
        const bool ends = e.RawKey.back() == ' ' || e.RawKey.back() == '\t';
        Add(e.Line, csWarning, ends ? ckKeyEndsInBlank : ckKeyStartsWithBlank,
            {QuotedLevelText(e.RawKey)});
    } else if (!trimmed.empty() && std::string(";#/'").find(trimmed[0]) != std::string::npos) {
        Add(e.Line, csNote, ckCommentWithEquals);
    } else if (int n = ItemNumberOutOfRange(e.Key); n >= 0) {
        Add(e.Line, csWarning, e.Key[0] == 'T' ? ckTargetNumberOutside : ckMagnetNumberOutside,
            {n, QuotedLevelText(e.RawKey)});
    } else if (std::string near = Suggestion(e.Key); !near.empty()) {
        Add(e.Line, csWarning, ckUnknownKeyNear, {QuotedLevelText(e.RawKey), near});
    } else {
        Add(e.Line, csWarning, ckUnknownKey, {QuotedLevelText(e.RawKey)});
    }
}

void TLevelPass::CheckValue(const TEntry& e) {
    switch (e.Known->Spec->Kind) {
        case kkFlag:
            CheckFlag(e);
            return;
        case kkText:
            // For a text key Last is the greatest length in bytes, while for ranged numbers it is
            // the greatest value.
            if (e.Value.size() > size_t(e.Known->Spec->Last))
                Add(e.Line, csWarning, ckTextTooLong,
                    {e.Key, int64_t(e.Value.size()), e.Known->Spec->Last});
            if (LooksLikeUtf8(e.Value)) Add(e.Line, csWarning, ckTextLooksUtf8, {e.Key});
            return;
        case kkPath:
            CheckPathText(e);
            return;
        default:
            break;
    }
    if (TNumberProblem problem = NumberProblem(e.Value); problem != npNone) {
        Add(e.Line, csWarning, NumberMessage(problem, false), {QuotedLevelText(e.Value), e.Key});
        // A value that is no number is played as 0, so the checks go on with 0. TIMELIMIT=abc in a
        // level with time on thus gets two warnings, one for the text and one for a limit of zero.
        CheckNumber(e, 0);
    } else {
        CheckNumber(e, AsIntText(e.Value));
    }
}

void TLevelPass::CheckFlag(const TEntry& e) {
    if (e.Value.empty()) {
        // Compares addresses, which relies on FindLevelKey returning the same objects that
        // KnownLevelKeys lists.
        if (FStop == e.Known) {
            TMessageParts stop = StopMessage(*e.Known);
            Add(e.Line, csError, stop.Id, std::move(stop.Args));
        } else {
            // FStop cannot be null here: this entry is itself a first occurrence with an empty
            // flag, so IndexLines found at least one. The message names the line of the flag that
            // stops the parse.
            Add(e.Line, csError, ckStopToo, {e.Key, Find(FStop->Key)->Line});
        }
    } else if (FlagLooksOff(e.Value)) {
        Add(e.Line, csWarning, ckFlagLooksOff, {e.Key, QuotedLevelText(e.Value)});
    }
}

void TLevelPass::CheckNumber(const TEntry& e, int32_t v) {
    const TKeySpec& spec = *e.Known->Spec;
    // Both ends belong to the range: 0 and Last pass, -1 and Last + 1 do not.
    if ((spec.Kind == kkRanged || spec.Kind == kkDiscSize) && (v < 0 || v > spec.Last))
        Add(e.Line, csWarning, ckOutsideRange, {e.Key, v, spec.Last});
    if (spec.Kind == kkPicture) CheckSetIndex(e, v, FSets.TargetPictures, kPictureMessages);
    if (spec.Kind == kkBackground) CheckSetIndex(e, v, FSets.Backgrounds, kBackgroundMessages);
    if (e.Known->Group == kgHeader) CheckHeaderEffects(e, v);
    if (e.Known->Group != kgTarget) return;
    // The rest looks at the parsed target and not at v, because visibility, Phase1 and NeedHit
    // come from other keys of the same target.
    const TTargetRec& t = FLevel.Targets[e.Known->Number];
    const std::string name = spec.Name;
    if (name == "SIZE" && t.Visible) Add(e.Line, csNote, ckSizeByDifficulty);
    if (name == "TYPE" && t.Visible && t.Type == ttExploding) {
        // A Phase1 of 9 gives the plain message, 10 or more one of the two "forever" messages,
        // chosen by whether the target must be hit.
        if (t.Phase1 >= 10)
            Add(e.Line, csWarning, t.NeedHit ? ckExplodingForeverUncleared : ckExplodingForever,
                {e.Key});
        else
            Add(e.Line, csWarning, ckExploding, {e.Key});
    }
}

// With a count of 12, indexes 0 to 11 pass, and 12 or -1 is reported with 11 as the last one. With
// 0 nothing passes. With an unknown count (-1) only an index below 0 is reported, as there is no
// end to measure against.
void TLevelPass::CheckSetIndex(const TEntry& e, int32_t v, int count, const TSetMessages& set) {
    if (v >= 0 && (count < 0 || v < count)) return;
    if (count > 0)
        Add(e.Line, csWarning, set.Outside, {e.Key, v, count - 1});
    else
        Add(e.Line, csWarning, v < 0 ? set.BelowZero : set.None, {e.Key, v});
}

void TLevelPass::CheckHeaderEffects(const TEntry& e, int32_t v) {
    const std::string name = e.Known->Spec->Name;
    if (name == "TIMELIMIT") {
        // Tests whether the ISTIME line is there, not its value: a limit beside an ISTIME that is
        // switched off gets no message.
        if (!Find("ISTIME"))
            Add(e.Line, csWarning, ckTimeLimitWithoutTime);
        else if (FLevel.IsTime && v <= 0)
            Add(e.Line, csWarning, ckTimeLimitZero);
    }
    if ((name == "WINDX" || name == "WINDY") && !Find("ISWIND"))
        Add(e.Line, csWarning, ckWindWithoutWind, {name});
}

void TLevelPass::CheckPathText(const TEntry& e) {
    const std::vector<std::string> parts = PathParts(e.Value);
    // PathParts may return fewer parts than the value holds; the difference is what the game
    // leaves out.
    if (size_t count = PathPartCount(e.Value); count > parts.size())
        Add(e.Line, csWarning, ckPathTooLong, {e.Key, int64_t(count), int64_t(parts.size())});
    for (size_t j = 0; j < parts.size(); ++j) {
        const int64_t point = int64_t(j) + 1;
        if (TrimBlanks(parts[j]).empty()) {
            Add(e.Line, csWarning, ckPointEmpty, {e.Key, point});
            // An empty point gets this one message; the checks below would only repeat it for its
            // missing numbers.
            continue;
        }
        const std::vector<std::string> fields = PathPointFields(parts[j]);
        if (fields.size() < 3)
            Add(e.Line, csWarning, ckPointFewNumbers, {e.Key, point, QuotedLevelText(parts[j])});
        // Finds the third comma to see whether text follows the third number. In "10,20,5,7" it
        // stands at position 7 with "7" behind it, so the point is reported; "10,20,5," has
        // nothing behind it and passes.
        size_t third = std::string::npos;
        for (int commas = 0, at = 0; commas < 3 && size_t(at) < parts[j].size(); ++at)
            if (parts[j][size_t(at)] == ',' && ++commas == 3) third = size_t(at);
        if (third != std::string::npos && !TrimBlanks(parts[j].substr(third + 1)).empty())
            Add(e.Line, csWarning, ckPointManyNumbers, {e.Key, point, QuotedLevelText(parts[j])});
        for (const std::string& field : fields)
            if (TNumberProblem problem = NumberProblem(field); problem != npNone)
                Add(e.Line, csWarning, NumberMessage(problem, true),
                    {e.Key, point, QuotedLevelText(field)});
    }
}

// Checks item n as a whole, on the line of its first key. An item with no keys at all is simply
// unused and gets no message.
void TLevelPass::CheckItem(TKeyGroup group, int n) {
    const TEntry* first = nullptr;
    for (const TEntry& e : FEntries)
        if (e.Known && e.First && e.Known->Group == group && e.Known->Number == n &&
            (!first || e.Line < first->Line))
            first = &e;
    if (!first) return;
    const std::string visible = LevelItemKey(group == kgTarget ? 'T' : 'M', n, "VISIBLE");
    // Without a VISIBLE line the other checks are left out, so the item gets this message alone.
    if (!Find(visible)) {
        Add(first->Line, csWarning,
            group == kgTarget ? ckTargetWithoutVisible : ckMagnetWithoutVisible, {n, visible});
        return;
    }
    if (group == kgTarget) {
        CheckTarget(n);
        return;
    }
    const TMagnetRec& m = FLevel.Magnets[n];
    // A hidden magnet's position has no effect on play, so it is not checked.
    if (!m.Visible) return;
    CheckPosition(kgMagnet, n, "X", m.X, kFieldWidth);
    CheckPosition(kgMagnet, n, "Y", m.Y, kFieldHeight);
}

// v comes from the parsed level, and the entry is looked up only for its line number. axis is the
// key's capital letter; the message shows it in lower case.
void TLevelPass::CheckPosition(TKeyGroup group, int n, const char* axis, int32_t v, int32_t size) {
    if (v >= 0 && v < size) return;
    const TEntry* e = Find(LevelItemKey(group == kgTarget ? 'T' : 'M', n, axis));
    // A position that no line sets has no place to point to.
    if (!e) return;
    Add(e->Line, csWarning, group == kgTarget ? ckTargetOutside : ckMagnetOutside,
        {n, std::string(1, char(axis[0] - 'A' + 'a')), v, size - 1});
}

void TLevelPass::CheckTarget(int n) {
    const TTargetRec& t = FLevel.Targets[n];
    if (!t.Visible) return;
    CheckPosition(kgTarget, n, "X", t.X, kFieldWidth);
    CheckPosition(kgTarget, n, "Y", t.Y, kFieldHeight);
    const TEntry* path = Find(LevelItemKey('T', n, "COORDARRAY"));
    // An empty COORDARRAY counts as no path, the same as a missing line.
    const bool hasPath = path && !path->Value.empty();
    if (t.GoType == gtStand) {
        if (hasPath) Add(path->Line, csWarning, ckStandsWithPath, {n});
        return;
    }
    if (!hasPath) {
        const TEntry* go = Find(LevelItemKey('T', n, "GOTYPE"));
        Add(go ? go->Line : 0, csWarning,
            t.GoType == gtGlide ? ckGlidesWithoutPath : ckJumpsWithoutPath, {n});
        return;
    }
    CheckPathMotion(*path, t);
}

// The points a moving target uses: point 0, then up to the first point from 1 on with
// Frames 0, at most 20.
void TLevelPass::CheckPathMotion(const TEntry& e, const TTargetRec& t) {
    // Starts at 1 because point 0 is used whatever its Frames. With Frames 5, 5, 0, 5, 5 the count
    // stops at 2.
    int used = 1;
    while (used < kPathPoints && t.Path[used].Frames != 0) ++used;
    const int written = int(PathParts(e.Value).size());
    // Point used + 1, counted from 1, is the one whose Frames 0 ends the path, so only points
    // after it are lost. In the example above used is 2 and written 5: point 3 ends the path and
    // points 4 to 5 are reported. A path that stops right at its ending point gets no message.
    if (written == used + 2)
        Add(e.Line, csWarning, ckPathEndsEarly, {e.Key, used + 1, written});
    else if (written > used + 2)
        Add(e.Line, csWarning, ckPathEndsEarlyPoints, {e.Key, used + 1, used + 2, written});
    for (int j = 0; j < used && j < written; ++j) {
        const TPathPoint& p = t.Path[j];
        // A negative Frames is not 0, so the count above runs on past it and the point is among
        // those used.
        if (p.Frames < 0) Add(e.Line, csWarning, ckPointFramesBelowZero, {e.Key, j + 1, p.Frames});
        if (OutsideField(p.X, p.Y))
            Add(e.Line, csWarning, ckPointOutside,
                {e.Key, j + 1, p.X, p.Y, kFieldWidth - 1, kFieldHeight - 1});
    }
}

void TLevelPass::CheckLevelEnd() {
    for (int n = 1; n <= kTargetCount; ++n)
        if (FLevel.Targets[n].Visible && FLevel.Targets[n].NeedHit) return;
    Add(0, csWarning, ckNoTargetNeedsHit);
}

}  // namespace

std::string FormatCheckMessage(const TCheckMessage& m) {
    static const char* const kSeverity[] = {"note", "warning", "error"};
    std::string place = m.File;
    if (m.Level > 0) place += ":level " + std::to_string(m.Level);
    if (m.Line > 0) place += (m.Level > 0 ? ":line " : ":") + std::to_string(m.Line);
    return place + ": " + kSeverity[m.Severity] + ": " + m.Text;
}

std::string ShownCheckText(const TCheckMessage& m) {
    const TCheckTextFormat* format = CheckTextFormat(m.Id);
    if (!format) return m.Text;
    // The phrase is Windows-1251 and the arguments are UTF-8, so the phrase is converted before
    // the two are joined.
    return FormatText(Cp1251ToUtf8(Phrase(format->Phrase)), m.Args);
}

void CheckLevel(const TLevelSource& source, const TShippedSets& sets,
                std::vector<TCheckMessage>& messages) {
    std::vector<TCheckMessage> found = TLevelPass(source, sets).Run();
    // Appends after what is already there; only this level's own messages have been sorted.
    messages.insert(messages.end(), found.begin(), found.end());
}
