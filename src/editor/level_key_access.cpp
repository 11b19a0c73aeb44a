/*
 * Reads and sets single fields of a level through the key table's rows. WithKey picks the record
 * by the key's group, WithRow finds the row, and the lambda given to them switches on the row's
 * kind to choose the type for FieldOf. That type has to match the field the row stands for, so a
 * new kind needs its case in both the reading and the writing switch. Numbers are clamped to
 * RangeOfSpec before they are stored.
 */
#include "editor/level_key_access.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "editor/level_editor.h"
#include "scenario/level_keys.h"

namespace {

// The table row a known key comes from: its spec is the row's own.
template <class TRecord>
const TLevelKey<TRecord>* RowOf(std::span<const TLevelKey<TRecord>> rows, const TKeySpec* spec) {
    // Compared by address, so the key's Spec has to point into this very table; an equal copy of a
    // spec would not be found.
    for (const TLevelKey<TRecord>& row : rows)
        if (&row.Spec == spec) return &row;
    return nullptr;
}

// Calls use(record, row) with the record the key fills and the key's table row.
template <class TRecord, class TUse>
auto WithRow(TRecord& record, std::span<const TLevelKey<std::remove_const_t<TRecord>>> rows,
             const TKnownKey& key, TUse use) {
    const auto* row = RowOf(rows, key.Spec);
    // Without a row the result is the empty value of the lambda's type: false when writing,
    // nullopt when reading.
    return row ? use(record, *row) : decltype(use(record, *row)){};
}

// Calls use(record, row) for the header, the target or the magnet the key belongs to.
template <class TLevelRef, class TUse>
auto WithKey(TLevelRef& level, const TKnownKey& key, TUse use) {
    switch (key.Group) {
        case kgTarget:
            return WithRow(level.Targets[key.Number], LevelTargetKeys(), key, use);
        case kgMagnet:
            return WithRow(level.Magnets[key.Number], LevelMagnetKeys(), key, use);
        case kgHeader:
            break;
    }
    // The header's keys are fields of the level itself, so the level is the record.
    return WithRow(level, LevelHeaderKeys(), key, use);
}

bool IsNumberKind(TKeyKind kind) { return kind != kkText && kind != kkPath; }

}  // namespace

TKeyRange RangeOfSpec(const TKeySpec& spec) {
    constexpr int32_t kLowest = std::numeric_limits<int32_t>::min();
    constexpr int32_t kHighest = std::numeric_limits<int32_t>::max();
    switch (spec.Kind) {
        case kkFlag:
            return {0, 1};
        case kkRanged:
        case kkDiscSize:
            return {0, spec.Last};
        case kkPicture:
        case kkBackground:
            // Starts at kRandomIndex so that the random choice can be set like any index.
            return {kRandomIndex, kHighest};
        case kkText:
        case kkPath:
            // Not a range for numbers: WriteNumberKey turns these kinds away before it asks for
            // one.
            return {0, spec.Last};
        case kkInt:
        case kkReal:
        case kkTimeLimit:
            break;
    }
    return {kLowest, kHighest};
}

std::optional<int32_t> ReadNumberKey(const TLevel& level, const TKnownKey& key) {
    return WithKey(level, key, [](const auto& record, const auto& row) -> std::optional<int32_t> {
        switch (row.Spec.Kind) {
            case kkFlag:
            case kkRanged:
            case kkDiscSize:
                return record.*FieldOf<uint8_t>(row);
            case kkReal:
                // Rounds to the nearest whole number, halves away from zero: 2.5 reads as 3 and
                // -2.5 as -3.
                return int32_t(std::lround(record.*FieldOf<float>(row)));
            case kkInt:
            case kkTimeLimit:
            case kkPicture:
            case kkBackground:
                return record.*FieldOf<int32_t>(row);
            case kkText:
            case kkPath:
                break;
        }
        return std::nullopt;
    });
}

bool WriteNumberKey(TLevel& level, const TKnownKey& key, int32_t value) {
    if (!IsNumberKind(key.Spec->Kind)) return false;
    const TKeyRange range = RangeOfSpec(*key.Spec);
    // Clamped before the cast to a byte: with Last 10, a value of 300 becomes 10, where the bare
    // cast would give 44.
    value = std::clamp(value, range.First, range.Last);
    return WithKey(level, key, [value](auto& record, const auto& row) {
        switch (row.Spec.Kind) {
            case kkFlag:
            case kkRanged:
            case kkDiscSize:
                record.*FieldOf<uint8_t>(row) = uint8_t(value);
                return true;
            case kkReal:
                record.*FieldOf<float>(row) = float(value);
                return true;
            case kkText:
            case kkPath:
                return false;
            case kkInt:
            case kkTimeLimit:
            case kkPicture:
            case kkBackground:
                break;
        }
        record.*FieldOf<int32_t>(row) = value;
        return true;
    });
}

bool WriteTextKey(TLevel& level, const TKnownKey& key, const std::string& text) {
    if (key.Spec->Kind != kkText) return false;
    return WithKey(level, key, [&text](auto& record, const auto& row) {
        // The lambda is compiled for target and magnet records as well, and the string field is
        // taken only where the record is the level.
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(record)>, TLevel>) {
            std::string& name = record.*FieldOf<std::string>(row);
            // The cut counts bytes, which are whole characters in cp1251. The blanks below replace
            // one byte each, so the length holds.
            name = text.substr(0, size_t(row.Spec.Last));
            for (char& c : name)
                if (c == '\r' || c == '\n' || c == 26) c = ' ';  // they would cut the line
            return true;
        } else {
            return false;
        }
    });
}
