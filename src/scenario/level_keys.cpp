/*
 * Binds each key name of a level text to the way its value is read, its limit and the record field
 * it fills. The order of the rows is the order of reading, and the kind of a row decides which
 * field type ReadKey asks for. A compile-time check over the tables makes sure that kind and field
 * agree.
 */
#include "scenario/level_keys.h"

#include <iterator>

#include "common/play_measures.h"

namespace {

constexpr int32_t kLevelNameLength = 128;

// The type of field each kind stores, as its place in TKeyField.
constexpr size_t FieldIndexOf(TKeyKind kind) {
    // The numbers follow the order of the types in TKeyField, so reordering that variant means
    // changing them too.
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
    // No field type has index 5, so a row whose kind lacks a case above fails the static_assert.
    return 5;
}

template <class TRecord, size_t N>
constexpr bool FieldsFitKinds(const TLevelKey<TRecord> (&keys)[N]) {
    for (const TLevelKey<TRecord>& key : keys)
        if (key.Field.index() != FieldIndexOf(key.Spec.Kind)) return false;
    return true;
}

// An empty flag value ends the reading, so the order decides what is kept: with ISWIND empty, NAME
// and ISNIGHT stay as read, while ISMIRROR and the rows after it keep their defaults.
constexpr TLevelKey<TLevel> kHeaderKeys[] = {
    {{"NAME", kkText, kLevelNameLength}, &TLevel::Name},
    {{"ISNIGHT", kkFlag}, &TLevel::IsNight},
    {{"ISWIND", kkFlag}, &TLevel::IsWind},
    {{"ISMIRROR", kkFlag}, &TLevel::IsMirror},
    {{"ISTIME", kkFlag}, &TLevel::IsTime},
    {{"TIMELIMIT", kkTimeLimit}, &TLevel::TimeLimit},
    {{"WINDX", kkReal}, &TLevel::WindX},
    {{"WINDY", kkReal}, &TLevel::WindY},
    {{"ISMAGNET", kkFlag}, &TLevel::IsMagnet},
    {{"ISUNIFORMBACKGROUND", kkFlag}, &TLevel::IsUniformBackground},
    {{"BACKGROUNDCOLOR", kkInt}, &TLevel::BackgroundColor},
    {{"BACKGROUNDINDEX", kkBackground}, &TLevel::BackgroundIndex},
    {{"BACKGROUNDTYPE", kkRanged, 4}, &TLevel::BackgroundType},
    {{"BACKGROUNDPHAZE1", kkInt}, &TLevel::BackgroundPhase1},
    {{"BACKGROUNDPHAZE2", kkInt}, &TLevel::BackgroundPhase2},
};

// Last must not exceed 255 in a kkRanged or kkDiscSize row, as the value is stored in a uint8_t.
// With ISBONUS limited to 3, a 4 is stored as 0.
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

// SIZE is kkRanged here, not kkDiscSize, so a magnet's size does not change with the difficulty as
// a target's does.
constexpr TLevelKey<TMagnetRec> kMagnetKeys[] = {
    {{"VISIBLE", kkFlag}, &TMagnetRec::Visible},
    {{"X", kkInt}, &TMagnetRec::X},
    {{"Y", kkInt}, &TMagnetRec::Y},
    {{"SIZE", kkRanged, kSmallDisc}, &TMagnetRec::Size},
    {{"PHAZE1", kkInt}, &TMagnetRec::Phase},
};

// Without this check a mismatched row would show only at run time, when std::get in FieldOf throws
// std::bad_variant_access.
static_assert(FieldsFitKinds(kHeaderKeys) && FieldsFitKinds(kTargetKeys) &&
                  FieldsFitKinds(kMagnetKeys),
              "every key's field has the type its kind stores");

}  // namespace

// The spans view static tables, so BuildKnownKeys may keep pointers to their rows.
std::span<const TLevelKey<TLevel>> LevelHeaderKeys() { return kHeaderKeys; }
std::span<const TLevelKey<TTargetRec>> LevelTargetKeys() { return kTargetKeys; }
std::span<const TLevelKey<TMagnetRec>> LevelMagnetKeys() { return kMagnetKeys; }
