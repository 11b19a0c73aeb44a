#include "scenario/level_keys.h"

#include <iterator>

#include "game/game.h"

namespace {

constexpr int32_t kLevelNameLength = 128;

// The type of field each kind stores, as its place in TKeyField.
constexpr size_t FieldIndexOf(TKeyKind kind) {
    switch (kind) {
        case kkFlag:
        case kkRanged:
        case kkDiscSize:
            return 0;  // uint8_t
        case kkInt:
        case kkTimeLimit:
        case kkPicture:
        case kkBackground:
            return 1;  // int32_t
        case kkReal:
            return 2;  // float
        case kkText:
            return 3;  // std::string
        case kkPath:
            return 4;  // the path
    }
    return 5;
}

template <class TRecord, size_t N>
constexpr bool FieldsFitKinds(const TLevelKey<TRecord> (&keys)[N]) {
    for (const TLevelKey<TRecord>& key : keys)
        if (key.Field.index() != FieldIndexOf(key.Spec.Kind)) return false;
    return true;
}

constexpr TLevelKey<TGame> kHeaderKeys[] = {
    {{"NAME", kkText, kLevelNameLength}, &TGame::LevelName},
    {{"ISNIGHT", kkFlag}, &TGame::IsNight},
    {{"ISWIND", kkFlag}, &TGame::IsWind},
    {{"ISMIRROR", kkFlag}, &TGame::IsMirror},
    {{"ISTIME", kkFlag}, &TGame::IsTime},
    {{"TIMELIMIT", kkTimeLimit}, &TGame::TimeLimit},
    {{"WINDX", kkReal}, &TGame::WindX},
    {{"WINDY", kkReal}, &TGame::WindY},
    {{"ISMAGNET", kkFlag}, &TGame::IsMagnet},
    {{"ISUNIFORMBACKGROUND", kkFlag}, &TGame::IsUniformBackground},
    {{"BACKGROUNDCOLOR", kkInt}, &TGame::BackgroundColor},
    {{"BACKGROUNDINDEX", kkBackground}, &TGame::BackgroundIndex},
    {{"BACKGROUNDTYPE", kkRanged, 4}, &TGame::BackgroundType},
    {{"BACKGROUNDPHAZE1", kkInt}, &TGame::BackgroundPhase1},
    {{"BACKGROUNDPHAZE2", kkInt}, &TGame::BackgroundPhase2},
};

constexpr TLevelKey<TTargetRec> kTargetKeys[] = {
    {{"VISIBLE", kkFlag}, &TTargetRec::Visible},
    {{"NEEDHIT", kkFlag}, &TTargetRec::NeedHit},
    {{"X", kkInt}, &TTargetRec::X},
    {{"Y", kkInt}, &TTargetRec::Y},
    {{"ISBONUS", kkRanged, 3}, &TTargetRec::IsBonus},
    {{"BONUSNUMBER", kkRanged, bnNone}, &TTargetRec::BonusNumber},
    {{"TYPE", kkRanged, ttPictureOnly}, &TTargetRec::Type},
    {{"SIZE", kkDiscSize, kSmallDisc}, &TTargetRec::Size},
    {{"PICTUREINDEX", kkPicture}, &TTargetRec::PictureIndex},
    {{"PHAZE1", kkInt}, &TTargetRec::Phase1},
    {{"PHAZE2", kkInt}, &TTargetRec::Phase2},
    {{"GOTYPE", kkRanged, gtJump}, &TTargetRec::GoType},
    {{"COORDARRAY", kkPath, kPathPoints}, &TTargetRec::Path},
};

constexpr TLevelKey<TMagnetRec> kMagnetKeys[] = {
    {{"VISIBLE", kkFlag}, &TMagnetRec::Visible},
    {{"X", kkInt}, &TMagnetRec::X},
    {{"Y", kkInt}, &TMagnetRec::Y},
    {{"SIZE", kkRanged, kSmallDisc}, &TMagnetRec::Size},
    {{"PHAZE1", kkInt}, &TMagnetRec::Phase},
};

static_assert(FieldsFitKinds(kHeaderKeys) && FieldsFitKinds(kTargetKeys) &&
                  FieldsFitKinds(kMagnetKeys),
              "every key's field has the type its kind stores");

}  // namespace

std::span<const TLevelKey<TGame>> LevelHeaderKeys() { return kHeaderKeys; }
std::span<const TLevelKey<TTargetRec>> LevelTargetKeys() { return kTargetKeys; }
std::span<const TLevelKey<TMagnetRec>> LevelMagnetKeys() { return kMagnetKeys; }
