#pragma once
#include <cstdint>

#include "common/color.h"

// The pictures of the window's picture list, by position.
struct TPictureSpec {
    const char* Name;  // "" for an unnamed picture
    int Width;
    int Height;
    bool Transparent;
    TColor Key;
    int BitCount;
};

constexpr int kPictureCount = 25;
// The pictures the game draws by position; the others it finds by name.
constexpr int kStripPicture = 0;          // the dashed strip along the bottom of the field
constexpr int kSightPicture = 2;          // the sight; the menu's pointer away from an item
constexpr int kSightOnTargetPicture = 3;  // the sight over a target; the pointer over an item
constexpr int kMedalPicture = 4;          // one medal
constexpr int kNightPicture = 5;          // the night mask, made at start-up

constexpr TColor kBonusKey = RGB(19, 21, 22);
constexpr TColor kCupKey = RGB(77, 66, 59);

constexpr TPictureSpec kPictureSpecs[kPictureCount] = {
    {"", 739, 3, false, clBlack, 24},
    {"", 3, 739, false, clBlack, 24},
    {"", 32, 32, true, clBlack, 8},
    {"", 32, 32, true, clBlack, 24},
    {"", 14, 30, true, clBlack, 24},
    {"\xED\xEE\xF7\xFC", 240, 240, true, clWhite, 24},  // "ночь" in cp1251
    {"bonus1", 19, 32, true, kBonusKey, 24},
    {"bonus2", 29, 32, true, kBonusKey, 24},
    {"bonus3", 25, 32, true, clBlack, 24},
    {"bonus4", 32, 32, true, clBlack, 24},
    {"bonus5", 32, 32, true, clBlack, 24},
    {"bonus6", 32, 31, true, kBonusKey, 24},
    {"ZOP", 400, 149, true, clBlack, 24},
    {"time", 32, 32, true, clBlack, 24},
    {"kinder", 28, 32, true, clBlack, 24},
    {"magnet", 32, 28, true, clBlack, 24},
    {"up", 16, 32, true, clBlack, 24},
    {"down", 16, 32, true, clBlack, 24},
    {"left", 32, 16, true, clBlack, 24},
    {"right", 32, 16, true, clBlack, 24},
    {"mirror", 26, 32, true, clBlack, 24},
    {"cup_big", 200, 180, true, clBlack, 24},
    {"cup_small", 21, 32, true, kCupKey, 24},
    {"man", 25, 32, true, clBlack, 24},
    {"super", 21, 32, true, clBlack, 24},
};

// The sounds of the window's sound list, by position: mono PCM.
struct TSoundSpec {
    const char* Name;
    int Bits;
    int Rate;
    int DataBytes;
};

constexpr int kSoundCount = 5;
constexpr int kHitSound = 0;
constexpr int kCountingSound = 2;     // a tick of points counted into the score
constexpr int kMissSound = 3;         // also a time penalty and a change of menu item
constexpr int kBonusEndingSound = 4;  // a bonus running out
constexpr TSoundSpec kSoundSpecs[kSoundCount] = {
    {"", 8, 11025, 6937},
    {"", 8, 11025, 770},
    {"", 8, 9943, 244},
    {"oh", 8, 9943, 6433},
    {"BonusGoOut", 16, 22050, 5537},
};
