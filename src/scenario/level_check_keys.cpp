/*
 * Joins the header, target and magnet key tables into one list of full key names, built on first
 * use, and checks a key text against it. FindLevelKey wants an exact match in that list and
 * SuggestLevelKey the nearest spelling. ItemNumberOutOfRange goes to the tables themselves, since
 * a key whose number is out of range is not in the list.
 */
#include "scenario/level_check_keys.h"

#include <algorithm>
#include <cstdlib>

#include "scenario/level.h"
#include "scenario/level_text.h"

namespace {

std::vector<TKnownKey> BuildKnownKeys() {
    std::vector<TKnownKey> keys;
    auto add = [&keys](std::string key, const TKeySpec& spec, TKeyGroup group, int n) {
        // The size before the push is the new entry's index, so Order counts from 0. Spec points
        // into the static key tables, so the loops below must bind their rows by reference: a copy
        // would leave the pointer dangling.
        keys.push_back({std::move(key), &spec, group, n, int(keys.size())});
    };
    for (const auto& key : LevelHeaderKeys()) add(key.Spec.Name, key.Spec, kgHeader, 0);
    for (int n = 1; n <= kTargetCount; ++n)
        for (const auto& key : LevelTargetKeys())
            add(LevelItemKey('T', n, key.Spec.Name), key.Spec, kgTarget, n);
    for (int n = 1; n <= kMagnetCount; ++n)
        for (const auto& key : LevelMagnetKeys())
            add(LevelItemKey('M', n, key.Spec.Name), key.Spec, kgMagnet, n);
    return keys;
}

// Edit distance of two texts (insertions, deletions, replacements, swaps of neighbours).
size_t EditDistance(const std::string& a, const std::string& b) {
    // d[i][j] is the distance between the first i characters of a and the first j of b.
    std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1));
    for (size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (size_t i = 1; i <= a.size(); ++i)
        for (size_t j = 1; j <= b.size(); ++j) {
            size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            // "T1_VISIBEL" against "T1_VISIBLE" ends here with d[8][8] + 1 = 1, where two
            // replacements would cost 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[a.size()][b.size()];
}

template <class TRecord>
bool NamesKey(std::span<const TLevelKey<TRecord>> keys, const std::string& name) {
    return std::any_of(keys.begin(), keys.end(),
                       [&name](const TLevelKey<TRecord>& k) { return name == k.Spec.Name; });
}

// Any prefix but 'T' is taken for a magnet's, so the caller must have checked the letter.
bool IsItemKeyName(char prefix, const std::string& name) {
    return prefix == 'T' ? NamesKey(LevelTargetKeys(), name) : NamesKey(LevelMagnetKeys(), name);
}

}  // namespace

const std::vector<TKnownKey>& KnownLevelKeys() {
    static const std::vector<TKnownKey> keys = BuildKnownKeys();
    return keys;
}

const TKnownKey* FindLevelKey(const std::string& key) {
    for (const TKnownKey& known : KnownLevelKeys())
        if (known.Key == key) return &known;
    return nullptr;
}

std::string SuggestLevelKey(const std::string& key) {
    // Two slips for long names, one for short ones; the first key in read order wins a tie.
    const size_t allowed = key.size() >= 6 ? 2 : 1;
    static const size_t longest = std::max_element(KnownLevelKeys().begin(), KnownLevelKeys().end(),
                                                   [](const TKnownKey& a, const TKnownKey& b) {
                                                       return a.Key.size() < b.Key.size();
                                                   })
                                      ->Key.size();
    // A text longer than this needs more deletions than allowed to match a key, so the distance
    // tables are spared.
    if (key.size() > longest + allowed) return std::string();
    const TKnownKey* best = nullptr;
    size_t bestDistance = allowed + 1;
    for (const TKnownKey& known : KnownLevelKeys()) {
        size_t distance = EditDistance(key, known.Key);
        if (distance < bestDistance) {
            best = &known;
            bestDistance = distance;
        }
    }
    return best ? best->Key : std::string();
}

int ItemNumberOutOfRange(const std::string& key) {
    if (key.size() < 4 || (key[0] != 'T' && key[0] != 'M')) return -1;
    size_t underscore = key.find('_');
    // At least one digit and at most nine, so that atoi below cannot overflow an int.
    if (underscore == std::string::npos || underscore < 2 || underscore > 10) return -1;
    std::string digits = key.substr(1, underscore - 1);
    if (digits.find_first_not_of("0123456789") != std::string::npos) return -1;
    if (!IsItemKeyName(key[0], key.substr(underscore + 1))) return -1;
    int n = std::atoi(digits.c_str());
    const int count = key[0] == 'T' ? kTargetCount : kMagnetCount;
    // 0 is a real answer, as for "M0_SIZE", so callers must compare with -1. "T01_X" reads as 1
    // and gives -1.
    return n >= 1 && n <= count ? -1 : n;
}
