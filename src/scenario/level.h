#pragma once
#include <cstdint>

// The targets and magnets of a level, as the level text fills them.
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
};

struct TMagnetRec {
    uint8_t Visible = 0;
    int32_t X = 0;
    int32_t Y = 0;
    uint8_t Size = 0;
    int32_t Phase = 0;
};
