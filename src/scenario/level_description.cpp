#include <limits>

#include "common/text_table.h"
#include "game/game.h"
#include "platform/random.h"
#include "platform/rounding.h"
#include "scenario/index_collection.h"
#include "scenario/level_keys.h"
#include "scenario/level_text.h"

namespace {

constexpr int32_t kDefaultTimeLimit = 1000;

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

// What the reading of a level's keys depends on besides its text.
struct TReadContext {
    TDifficulty Difficulty;
    int32_t Pictures;     // target pictures
    int32_t Backgrounds;  // backgrounds
};

// Reads one key into its field of the record. A key the text does not hold leaves the field
// as it is, but for the rules that hold whether the key is given or not: the disc size by
// difficulty, a background index within the backgrounds and the name in the player's language.
template <class TRecord>
void ReadKey(const TIndexCollection& index, const std::string& key, const TLevelKey<TRecord>& k,
             const TReadContext& context, TRecord& record) {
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
                record.*FieldOf<int32_t>(k) = ScaleTimeLimit(index.AsInt(n), context.Difficulty);
            return;
        case kkRanged:
            if (n >= 0) record.*FieldOf<uint8_t>(k) = InRangeOrZero(index.AsInt(n), k.Spec.Last);
            return;
        case kkDiscSize: {
            uint8_t& size = record.*FieldOf<uint8_t>(k);
            if (n >= 0) size = InRangeOrZero(index.AsInt(n), k.Spec.Last);
            if (context.Difficulty == dfChildren) size = kLargeDisc;
            if (context.Difficulty == dfSuper) size = kSmallDisc;
            return;
        }
        case kkText: {
            std::string& text = record.*FieldOf<std::string>(k);
            if (n >= 0) text = index.AsText(n).substr(0, k.Spec.Last);
            text = ShownLevelName(text);
            return;
        }
        case kkPath:
            if (n >= 0) ReadPath(index.AsText(n), record.*FieldOf<TPathPoint[kPathPoints]>(k));
            return;
        case kkPicture:
            if (n >= 0) {
                const int32_t v = index.AsInt(n);
                record.*FieldOf<int32_t>(k) =
                    v >= 0 && v < context.Pictures ? v : RandomPictureIndex(context.Pictures);
            }
            return;
        case kkBackground: {
            int32_t& background = record.*FieldOf<int32_t>(k);
            if (n >= 0) background = index.AsInt(n);
            if (background < 0 || background >= context.Backgrounds)
                background = RandomBackgroundIndex(context.Backgrounds);
            return;
        }
    }
}

// Reads the keys of one part of the level, in the table's order; prefix and n name a target
// or magnet ("T3_..."), a prefix of 0 the level's own keys.
template <class TRecord>
void ReadKeys(const TIndexCollection& index, std::span<const TLevelKey<TRecord>> keys, char prefix,
              int n, const TReadContext& context, TRecord& record) {
    for (const TLevelKey<TRecord>& k : keys)
        ReadKey(index, prefix ? LevelItemKey(prefix, n, k.Spec.Name) : std::string(k.Spec.Name), k,
                context, record);
}

}  // namespace

void TGame::ResetLevelDescription() {
    LevelName.clear();
    LevelNameFrame = 0;
    IsNight = IsWind = IsMirror = IsMagnet = IsTime = 0;
    TimeLimit = kDefaultTimeLimit;
    WindX = WindY = 0.0f;
    IsUniformBackground = 0;
    BackgroundColor = 0;
    BackgroundIndex = RandomBackgroundIndex(Backgrounds.Count());
    BackgroundType = 0;
    BackgroundPhase1 = BackgroundPhase2 = 0;
    for (int n = 1; n <= kTargetCount; ++n) {
        Targets[n] = TTargetRec();
        Targets[n].PictureIndex = RandomPictureIndex(TargetPictures.Count());
    }
    for (int n = 1; n <= kMagnetCount; ++n) Magnets[n] = TMagnetRec();
}

// Reads the current level's text into the level fields. Any error stops the parse where it
// happens: what was read stays, the rest keeps its defaults, and LoadError becomes 2.
void TGame::ParseLevelDescription() {
    ResetLevelDescription();
    try {
        if (LevelNumber < 1 || LevelNumber > Levels.size())
            throw EIndexError("level number outside the scenario");
        TIndexCollection index;
        BuildLevelIndex(Levels[LevelNumber - 1], index);
        const TReadContext context{Difficulty, TargetPictures.Count(), Backgrounds.Count()};
        ReadKeys(index, LevelHeaderKeys(), 0, 0, context, *this);
        for (int n = 1; n <= kTargetCount; ++n)
            ReadKeys(index, LevelTargetKeys(), 'T', n, context, Targets[n]);
        for (int n = 1; n <= kMagnetCount; ++n)
            ReadKeys(index, LevelMagnetKeys(), 'M', n, context, Magnets[n]);
    } catch (...) {
        LoadError = 2;
    }
}
