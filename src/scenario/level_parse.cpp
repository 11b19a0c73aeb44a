#include "scenario/level_parse.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <type_traits>

#include "common/play_measures.h"
#include "common/random.h"
#include "common/text_table.h"
#include "platform/rounding.h"
#include "scenario/index_collection.h"
#include "scenario/level_keys.h"
#include "scenario/level_text.h"
#include "scenario/text_file.h"

namespace {

// Keeps a value that lies in [0, last], else 0.
uint8_t InRangeOrZero(int32_t v, int32_t last) { return v >= 0 && v <= last ? uint8_t(v) : 0; }

// A random target picture other than the first; 0 when there is no such picture.
int32_t RandomPictureIndex(int32_t pictures) {
    return pictures < 2 ? 0 : 1 + RandomInt(pictures - 1);
}

int32_t RandomBackgroundIndex(int32_t backgrounds) {
    return backgrounds < 1 ? 0 : RandomInt(backgrounds);
}

// Rounded, kept within the 32-bit range so that a huge time limit cannot overflow.
int32_t ClampToInt32(double v) {
    if (v >= double(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (v <= double(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return RoundHalfEven(v);
}

int32_t ScaleTimeLimit(int32_t v, TDifficulty difficulty) {
    switch (difficulty) {
        case dfChildren:
            return ClampToInt32(double(v) * 1.5);
        case dfSuper:
            return ClampToInt32(double(v) * 0.7);
        default:
            return v;
    }
}

// A picture or background index as the level is played: one within the set, else a random one.
int32_t PlayedIndex(int32_t v, int32_t count, int32_t (*random)(int32_t)) {
    return v >= 0 && v < count ? v : random(count);
}

// Reads one key into its field of the record; play holds the rules of play, or is nullptr for
// the level as written. A key the text does not hold leaves the field as it is, but for the
// rules of play that hold whether the key is given or not: the disc size by difficulty, a
// background index within the backgrounds and the name in the player's language.
template <class TRecord>
void ReadKey(const TIndexCollection& index, const std::string& key, const TLevelKey<TRecord>& k,
             const TPlayRules* play, TRecord& record) {
    const int n = index.IndexOfKey(key);
    switch (k.Spec.Kind) {
        case kkFlag:
            if (n >= 0) record.*FieldOf<uint8_t>(k) = index.AsBool(n) ? 1 : 0;
            return;
        case kkInt:
            if (n >= 0) record.*FieldOf<int32_t>(k) = index.AsInt(n);
            return;
        case kkReal:
            if (n >= 0) record.*FieldOf<float>(k) = float(index.AsInt(n));
            return;
        case kkTimeLimit:
            if (n >= 0)
                record.*FieldOf<int32_t>(k) =
                    play ? ScaleTimeLimit(index.AsInt(n), play->Difficulty) : index.AsInt(n);
            return;
        case kkRanged:
            if (n >= 0) record.*FieldOf<uint8_t>(k) = InRangeOrZero(index.AsInt(n), k.Spec.Last);
            return;
        case kkDiscSize: {
            uint8_t& size = record.*FieldOf<uint8_t>(k);
            if (n >= 0) size = InRangeOrZero(index.AsInt(n), k.Spec.Last);
            if (play && play->Difficulty == dfChildren) size = kLargeDisc;
            if (play && play->Difficulty == dfSuper) size = kSmallDisc;
            return;
        }
        case kkText: {
            std::string& text = record.*FieldOf<std::string>(k);
            if (n >= 0) text = index.AsText(n).substr(0, size_t(k.Spec.Last));
            if (play) text = ShownLevelName(text);
            return;
        }
        case kkPath:
            if (n >= 0) ReadPath(index.AsText(n), record.*FieldOf<TPathPoint[kPathPoints]>(k));
            return;
        case kkPicture:
            if (n >= 0)
                record.*FieldOf<int32_t>(k) =
                    play ? PlayedIndex(index.AsInt(n), play->Pictures, RandomPictureIndex)
                         : index.AsInt(n);
            return;
        case kkBackground: {
            int32_t& background = record.*FieldOf<int32_t>(k);
            if (n >= 0) background = index.AsInt(n);
            if (play)
                background = PlayedIndex(background, play->Backgrounds, RandomBackgroundIndex);
            return;
        }
    }
}

// Reads the keys of one part of the level, in the table's order; prefix and n name a target
// or magnet ("T3_..."), a prefix of 0 the level's own keys.
template <class TRecord>
void ReadKeys(const TIndexCollection& index, std::span<const TLevelKey<TRecord>> keys, char prefix,
              int n, const TPlayRules* play, TRecord& record) {
    for (const TLevelKey<TRecord>& k : keys)
        ReadKey(index, prefix ? LevelItemKey(prefix, n, k.Spec.Name) : std::string(k.Spec.Name), k,
                play, record);
}

// The values before any key is read: the defaults, with random indices when played.
void ResetValues(TLevelValues& level, const TPlayRules* play) {
    level.BackgroundIndex = play ? RandomBackgroundIndex(play->Backgrounds) : kRandomIndex;
    for (int n = 1; n <= kTargetCount; ++n)
        level.Targets[n].PictureIndex = play ? RandomPictureIndex(play->Pictures) : kRandomIndex;
}

// Fills the level's values from its lines. An empty flag value stops the reading where it
// happens: what was read stays and the rest keeps its defaults.
void ReadValues(TLevel& level, const TPlayRules* play) {
    static_cast<TLevelValues&>(level) = TLevelValues();
    ResetValues(level, play);
    level.Complete = true;
    TIndexCollection index;
    for (const TLevelLine& line : level.Lines) IndexLevelLine(line.Text, index);
    try {
        ReadKeys(index, LevelHeaderKeys(), 0, 0, play, level);
        for (int n = 1; n <= kTargetCount; ++n)
            ReadKeys(index, LevelTargetKeys(), 'T', n, play, level.Targets[n]);
        for (int n = 1; n <= kMagnetCount; ++n)
            ReadKeys(index, LevelMagnetKeys(), 'M', n, play, level.Magnets[n]);
    } catch (const EIndexError&) {
        level.Complete = false;
    }
}

// ---- Writing ----

// The text a value is written as, such that reading it gives the value back.
std::string PathText(const TPathPoint (&path)[kPathPoints]) {
    int last = kPathPoints - 1;
    while (last >= 0 && path[last] == TPathPoint()) --last;
    std::string text;
    for (int j = 0; j <= last; ++j)
        text += (j ? ":" : "") + std::to_string(path[j].X) + "," + std::to_string(path[j].Y) + "," +
                std::to_string(path[j].Frames);
    return text;
}

// A name without the bytes that would end its line or the text (CR, LF, Ctrl-Z): each a blank.
std::string NameText(std::string name) {
    for (char& c : name)
        if (c == '\r' || c == '\n' || c == 26) c = ' ';
    return name;
}

template <class TRecord>
std::string ValueText(const TLevelKey<TRecord>& k, const TRecord& record) {
    switch (k.Spec.Kind) {
        case kkFlag:
            return record.*FieldOf<uint8_t>(k) ? "1" : "0";
        case kkRanged:
        case kkDiscSize:
            return std::to_string(record.*FieldOf<uint8_t>(k));
        case kkReal:
            return std::to_string(ClampToInt32(double(record.*FieldOf<float>(k))));
        case kkText:
            return NameText(record.*FieldOf<std::string>(k));
        case kkPath:
            return PathText(record.*FieldOf<TPathPoint[kPathPoints]>(k));
        case kkInt:
        case kkTimeLimit:
        case kkPicture:
        case kkBackground:
            break;
    }
    return std::to_string(record.*FieldOf<int32_t>(k));
}

template <class TRecord>
bool SameValue(const TLevelKey<TRecord>& k, const TRecord& a, const TRecord& b) {
    return std::visit(
        [&](auto field) {
            if constexpr (std::is_array_v<std::remove_reference_t<decltype(a.*field)>>)
                return std::equal(std::begin(a.*field), std::end(a.*field), std::begin(b.*field));
            else
                return a.*field == b.*field;
        },
        k.Field);
}

// Writes the changed keys of one part of the level into the lines.
class TLevelWriter {
public:
    explicit TLevelWriter(std::vector<TLevelLine>& lines) : FLines(lines) {
        for (const TLevelLine& line : FLines) IndexLevelLine(line.Text, FIndex);
    }

    template <class TRecord>
    void WriteKeys(std::span<const TLevelKey<TRecord>> keys, char prefix, int n,
                   const TRecord& level, const TRecord& written) {
        for (const TLevelKey<TRecord>& k : keys)
            if (!SameValue(k, level, written))
                Set(prefix ? LevelItemKey(prefix, n, k.Spec.Name) : std::string(k.Spec.Name),
                    ValueText(k, level));
    }

private:
    // Rewrites the value in the key's first line, or appends a line for the key.
    void Set(const std::string& key, const std::string& value) {
        if (const int entry = FIndex.IndexOfKey(key); entry >= 0) {
            TLevelLine& line = FLines[LineOfEntry(entry)];
            line.Text = line.Text.substr(0, line.Text.find('=') + 1) + value;
            return;
        }
        if (!FLines.empty() && FLines.back().End.empty()) FLines.back().End = "\r\n";
        FLines.push_back({key + "=" + value, "\r\n"});
    }

    // The line that index entry n came from: the n-th line that holds "=".
    size_t LineOfEntry(int n) const {
        for (size_t i = 0; i < FLines.size(); ++i)
            if (FLines[i].Text.find('=') != std::string::npos && n-- == 0) return i;
        return FLines.size();
    }

    std::vector<TLevelLine>& FLines;
    TIndexCollection FIndex;  // the lines as they were before any change
};

}  // namespace

TLevel ParseLevel(const std::string& text) {
    TLevel level;
    level.Lines = SplitTextFileKeepingEnds(text, level.Tail);
    ReadValues(level, nullptr);
    return level;
}

TLevel ReadLevelForPlay(const std::string& storedText, const TPlayRules& rules) {
    TLevel level;
    for (std::string& line : SplitLevelText(storedText)) level.Lines.push_back({line, "\r"});
    if (!storedText.empty() && storedText.back() != '\r') level.Lines.back().End.clear();
    ReadValues(level, &rules);
    return level;
}

std::string WriteLevel(const TLevel& level) {
    TLevel written;
    written.Lines = level.Lines;
    ReadValues(written, nullptr);
    std::vector<TLevelLine> lines = level.Lines;
    TLevelWriter writer(lines);
    writer.WriteKeys(LevelHeaderKeys(), 0, 0, level, written);
    for (int n = 1; n <= kTargetCount; ++n)
        writer.WriteKeys(LevelTargetKeys(), 'T', n, level.Targets[n], written.Targets[n]);
    for (int n = 1; n <= kMagnetCount; ++n)
        writer.WriteKeys(LevelMagnetKeys(), 'M', n, level.Magnets[n], written.Magnets[n]);
    std::string text;
    for (const TLevelLine& line : lines) text += line.Text + line.End;
    return text + level.Tail;
}
