#include <limits>

#include "common/text_table.h"
#include "game/game.h"
#include "platform/random.h"
#include "platform/rounding.h"
#include "scenario/index_collection.h"
#include "scenario/level_text.h"

namespace {

constexpr size_t kLevelNameLength = 128;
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

// Looks keys up in one level text's index and stores what they give.
class TLevelReader {
public:
    explicit TLevelReader(const TIndexCollection& index) : FIndex(index) {}

    void Flag(const std::string& key, uint8_t& field) const {
        int n = FIndex.IndexOfKey(key);
        if (n >= 0) field = FIndex.AsBool(n) ? 1 : 0;
    }
    bool Int(const std::string& key, int32_t& field) const {
        int n = FIndex.IndexOfKey(key);
        if (n >= 0) field = FIndex.AsInt(n);
        return n >= 0;
    }
    void Real(const std::string& key, float& field) const {
        int32_t v = 0;
        if (Int(key, v)) field = float(v);
    }
    // An integer in [0, last]; any other value stores 0.
    void Ranged(const std::string& key, int32_t last, uint8_t& field) const {
        int32_t v = 0;
        if (Int(key, v)) field = InRangeOrZero(v, last);
    }
    void Text(const std::string& key, std::string& field) const {
        int n = FIndex.IndexOfKey(key);
        if (n >= 0) field = FIndex.AsText(n);
    }

private:
    const TIndexCollection& FIndex;
};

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

namespace {

void ReadHeader(const TLevelReader& r, TGame& g) {
    std::string name;
    r.Text("NAME", name);
    g.LevelName = ShownLevelName(name.substr(0, kLevelNameLength));
    r.Flag("ISNIGHT", g.IsNight);
    r.Flag("ISWIND", g.IsWind);
    r.Flag("ISMIRROR", g.IsMirror);
    r.Flag("ISTIME", g.IsTime);
    int32_t limit = 0;
    if (r.Int("TIMELIMIT", limit)) g.TimeLimit = ScaleTimeLimit(limit, g.Difficulty);
    r.Real("WINDX", g.WindX);
    r.Real("WINDY", g.WindY);
    r.Flag("ISMAGNET", g.IsMagnet);
    r.Flag("ISUNIFORMBACKGROUND", g.IsUniformBackground);
    r.Int("BACKGROUNDCOLOR", g.BackgroundColor);
    r.Int("BACKGROUNDINDEX", g.BackgroundIndex);
    if (!g.Backgrounds.Valid(g.BackgroundIndex))
        g.BackgroundIndex = RandomBackgroundIndex(g.Backgrounds.Count());
    r.Ranged("BACKGROUNDTYPE", 4, g.BackgroundType);
    r.Int("BACKGROUNDPHAZE1", g.BackgroundPhase1);
    r.Int("BACKGROUNDPHAZE2", g.BackgroundPhase2);
}

void ReadTarget(const TLevelReader& r, int n, TDifficulty difficulty, int32_t pictures,
                TTargetRec& t) {
    auto key = [n](const char* name) { return LevelItemKey('T', n, name); };
    r.Flag(key("VISIBLE"), t.Visible);
    r.Flag(key("NEEDHIT"), t.NeedHit);
    r.Int(key("X"), t.X);
    r.Int(key("Y"), t.Y);
    r.Ranged(key("ISBONUS"), 3, t.IsBonus);
    r.Ranged(key("BONUSNUMBER"), 8, t.BonusNumber);
    r.Ranged(key("TYPE"), 7, t.Type);
    r.Ranged(key("SIZE"), 2, t.Size);
    if (difficulty == dfChildren) t.Size = 0;
    if (difficulty == dfSuper) t.Size = 2;
    int32_t picture = 0;
    if (r.Int(key("PICTUREINDEX"), picture))
        t.PictureIndex =
            picture >= 0 && picture < pictures ? picture : RandomPictureIndex(pictures);
    r.Int(key("PHAZE1"), t.Phase1);
    r.Int(key("PHAZE2"), t.Phase2);
    r.Ranged(key("GOTYPE"), 2, t.GoType);
    std::string path;
    r.Text(key("COORDARRAY"), path);
    ReadPath(path, t.Path);
}

void ReadMagnet(const TLevelReader& r, int n, TMagnetRec& m) {
    auto key = [n](const char* name) { return LevelItemKey('M', n, name); };
    r.Flag(key("VISIBLE"), m.Visible);
    r.Int(key("X"), m.X);
    r.Int(key("Y"), m.Y);
    r.Ranged(key("SIZE"), 2, m.Size);
    r.Int(key("PHAZE1"), m.Phase);
}

}  // namespace

// Reads the current level's text into the level fields. Any error stops the parse where it
// happens: what was read stays, the rest keeps its defaults, and LoadError becomes 2.
void TGame::ParseLevelDescription() {
    ResetLevelDescription();
    try {
        if (LevelNumber < 1 || LevelNumber > Levels.size())
            throw EIndexError("level number outside the scenario");
        TIndexCollection index;
        BuildLevelIndex(Levels[LevelNumber - 1], index);
        TLevelReader reader(index);
        ReadHeader(reader, *this);
        for (int n = 1; n <= kTargetCount; ++n)
            ReadTarget(reader, n, Difficulty, TargetPictures.Count(), Targets[n]);
        for (int n = 1; n <= kMagnetCount; ++n) ReadMagnet(reader, n, Magnets[n]);
    } catch (...) {
        LoadError = 2;
    }
}
