#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A level: its header, targets and magnets, as the level text fills them.

enum TDifficulty : uint8_t { dfNormal = 0, dfChildren = 1, dfSuper = 2 };

// Bonus numbers, as a target's BonusNumber names them; each is also its slot in the game's
// BonusTimers.
enum TBonus : uint8_t {
    bnRandom = 0,
    bnLight = 1,
    bnTimeStop = 2,
    bnCartridges = 3,
    bnBigTargets = 4,
    bnCrossShot = 5,
    bnPoints = 6,
    bnLevelEnd = 7,
    bnNone = 8,
};

enum TTargetType : uint8_t {
    ttPlain = 0,
    ttGlint = 1,
    ttFading = 2,
    ttRing = 3,
    ttDissolving = 4,
    ttColourCycle = 5,
    ttExploding = 6,
    ttPictureOnly = 7,
};

enum TGoType : uint8_t { gtStand = 0, gtGlide = 1, gtJump = 2 };

constexpr int kTargetCount = 10;
constexpr int kMagnetCount = 10;
constexpr int kPathPoints = 20;

struct TPathPoint {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Frames = 0;

    bool operator==(const TPathPoint&) const = default;
};

struct TTargetRec {
    uint8_t Visible = 0;
    uint8_t NeedHit = 0;
    uint8_t IsBonus = 0;
    uint8_t BonusNumber = 0;
    int32_t X = 0;
    int32_t Y = 0;
    uint8_t Type = ttPlain;
    uint8_t Size = 0;
    int32_t PictureIndex = 0;
    int32_t Phase1 = 0;
    int32_t Phase2 = 0;
    uint8_t GoType = gtStand;
    int32_t PathIndex = -1;
    TPathPoint Path[kPathPoints];
    float PosX = 0.0f;
    float PosY = 0.0f;
    float StepX = 0.0f;
    float StepY = 0.0f;

    bool operator==(const TTargetRec&) const = default;
};

struct TMagnetRec {
    uint8_t Visible = 0;
    int32_t X = 0;
    int32_t Y = 0;
    uint8_t Size = 0;
    int32_t Phase = 0;

    bool operator==(const TMagnetRec&) const = default;
};

// A picture or background index that asks for a random one: what a level as written holds
// where its text gives no index (ParseLevel). A played level holds a real index instead.
constexpr int32_t kRandomIndex = -1;
constexpr int32_t kDefaultTimeLimit = 1000;

// Every value a level text can set. Targets and magnets are numbered 1..10; their motion fields
// (PathIndex, PosX, ...) are the game's and no key sets them.
struct TLevelValues {
    std::string Name;  // Windows-1251
    uint8_t IsNight = 0, IsWind = 0, IsMirror = 0, IsMagnet = 0, IsTime = 0;
    int32_t TimeLimit = kDefaultTimeLimit;
    float WindX = 0.0f, WindY = 0.0f;
    uint8_t IsUniformBackground = 0;
    int32_t BackgroundColor = 0;  // red in the lowest byte
    int32_t BackgroundIndex = kRandomIndex;
    uint8_t BackgroundType = 0;
    int32_t BackgroundPhase1 = 0, BackgroundPhase2 = 0;
    TTargetRec Targets[kTargetCount + 1];  // 1..10
    TMagnetRec Magnets[kMagnetCount + 1];  // 1..10

    bool operator==(const TLevelValues&) const = default;
};

// One line of a level text as its author wrote it: its bytes and the line end after them
// ("\r\n", "\r" or none for a last line without one).
struct TLevelLine {
    std::string Text;
    std::string End;

    bool operator==(const TLevelLine&) const = default;
};

// A level: its values and the text they were read from, so that writing it back keeps every
// line, comment and unknown key its author wrote.
struct TLevel : TLevelValues {
    std::vector<TLevelLine> Lines;
    std::string Tail;      // from a Ctrl-Z on: bytes the game never reads, kept as they are
    bool Complete = true;  // false: the parse stopped at a flag with an empty value, and every
                           // key from there on keeps its default, as in the game

    bool operator==(const TLevel&) const = default;
};
