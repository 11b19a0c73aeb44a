// The level page's panel rows: what the key table holds for the selection, with captions.
#include "screens/editor_level_rows.h"

#include <algorithm>
#include <limits>
#include <span>

#include "common/text_table.h"
#include "scenario/level_keys.h"

namespace {

struct TCaption {
    const char* Name;  // the key table's name
    // The value kPhraseCount stands for no phrase: RowCaption then shows the key's own name, while
    // Step still counts, as for X and Y, which move by 5.
    TPhrase Phrase;
    int32_t Step = 1;         // what one tap of [-] or [+] changes
    bool MagnetOnly = false;  // the caption of a magnet's key of that name
};

// Names the target and the magnet share (VISIBLE, SIZE...) share a caption.
constexpr TCaption kCaptions[] = {
    {"NAME", phEdName},
    {"ISNIGHT", phEdNight},
    {"ISWIND", phEdWind},
    {"ISMIRROR", phEdMirror},
    {"ISTIME", phEdTimeOn},
    {"TIMELIMIT", phEdTimeLimit, 100},
    {"WINDX", phEdWindX},
    {"WINDY", phEdWindY},
    {"ISMAGNET", phEdMagnetEdges},
    {"ISUNIFORMBACKGROUND", phEdPlainBack},
    {"BACKGROUNDCOLOR", phEdBackColour, 0x10},
    {"BACKGROUNDINDEX", phEdBackPicture},
    {"BACKGROUNDTYPE", phEdBackType},
    {"BACKGROUNDPHAZE1", phEdBackPhase1},
    {"BACKGROUNDPHAZE2", phEdBackPhase2},
    {"VISIBLE", phEdShown},
    {"NEEDHIT", phEdNeedHit},
    {"X", kPhraseCount, 5},
    {"Y", kPhraseCount, 5},
    {"ISBONUS", phEdBonus},
    {"BONUSNUMBER", phEdBonusNumber},
    {"TYPE", phEdType},
    {"SIZE", phEdReach, 1, true},  // a magnet's size is how far it pulls
    {"SIZE", phEdSize},
    {"PICTUREINDEX", phEdPicture},
    {"PHAZE1", phEdPhase1},
    {"PHAZE2", phEdPhase2},
    {"GOTYPE", phEdMotion},
    {"COORDARRAY", phEdPath},
};

// The keys whose values have names, each value from 0 on.
constexpr TPhrase kMotions[] = {phEdStand, phEdGlide, phEdJump};
// The position in the list is the value itself, so the order must follow the level format's
// numbers; a phrase put in the middle would rename each value after it.
constexpr TPhrase kTypes[] = {phEdTypePlain,     phEdTypeGlint,      phEdTypeFading,
                              phEdTypeRing,      phEdTypeDissolving, phEdTypeColours,
                              phEdTypeExploding, phEdTypePicture};
constexpr TPhrase kBonuses[] = {phEdBonusRandom,     phEdBonusLight,    phEdBonusTimeStop,
                                phEdBonusCartridges, phEdBonusBig,      phEdBonusCross,
                                phEdBonusPoints,     phEdBonusLevelEnd, phEdBonusNone};
constexpr TPhrase kBackgroundTypes[] = {phEdBackStill, phEdBackScrolling, phEdBackPulsing,
                                        phEdBackColumns, phEdBackBlurring};

struct TValueNames {
    const char* Name;
    std::span<const TPhrase> Names;
};

// Matched against the bare key name, so one entry serves a key of that name in whichever group it
// appears.
constexpr TValueNames kValueNames[] = {
    {"GOTYPE", kMotions},
    {"TYPE", kTypes},
    {"BONUSNUMBER", kBonuses},
    {"BACKGROUNDTYPE", kBackgroundTypes},
};

// The name of a key's value, or "" for a value without one.
std::string ValueName(const std::string& key, int32_t value) {
    for (const TValueNames& v : kValueNames)
        if (key == v.Name && value >= 0 && size_t(value) < v.Names.size())
            return Phrase(v.Names[size_t(value)]);
    return "";
}

// The first entry that fits wins, which is why the magnet's SIZE must stand before the shared one
// in kCaptions: a target's row skips it and reaches phEdSize, while a magnet's row stops at it. A
// key without an entry gives null, and the callers fall back to its own name and a step of 1.
const TCaption* CaptionOf(const TPanelRow& row) {
    for (const TCaption& c : kCaptions)
        if (row.Name == c.Name && (!c.MagnetOnly || row.Group == kgMagnet)) return &c;
    return nullptr;
}

// Turns one group's keys into rows, in table order. Only a target has a path, so the other groups
// pass a null target and a path key then adds no row.
template <class TRecord>
void AddRows(std::vector<TPanelRow>& rows, std::span<const TLevelKey<TRecord>> keys,
             const std::string& prefix, TKeyGroup group, const TTargetRec* target) {
    for (const TLevelKey<TRecord>& key : keys) {
        // Kinds other than flag, text and path keep rkNumber, pictures and backgrounds included.
        TPanelRow row{rkNumber, prefix + key.Spec.Name, key.Spec.Name, -1, group};
        if (key.Spec.Kind == kkFlag) row.Kind = rkFlag;
        if (key.Spec.Kind == kkText) row.Kind = rkText;
        if (key.Spec.Kind == kkPath) {
            if (!target) continue;
            row.Kind = rkPath;
            rows.push_back(row);
            // A path of three points gives one rkPath row and then three rkPathPoint rows with
            // Point 0, 1 and 2. They share the path's Key and Name, so only Point tells them
            // apart.
            for (int i = 0; i < TLevelEditor::PathLength(*target); ++i)
                rows.push_back({rkPathPoint, row.Key, row.Name, i, group});
            continue;
        }
        rows.push_back(row);
    }
}

std::string ItemPrefix(TEditSelection s) {
    return (s.Group == kgTarget ? "T" : "M") + std::to_string(s.Number) + "_";
}

// The pointer leads into the model's own level, so take it afresh for each use and don't keep it
// across an edit. The number isn't checked here: the selection must name an existing target.
const TTargetRec* SelectedTarget(const TLevelEditor& model) {
    const TEditSelection s = model.Selection();
    return s.Group == kgTarget ? &model.Level().Targets[s.Number] : nullptr;
}

}  // namespace

// The rows are a snapshot. Build them again after the selection or the path's length changes,
// because RowValue and StepRow use a row's Point as an index without checking it. For the header
// the prefix is empty, so Key and Name are equal.
std::vector<TPanelRow> PanelRows(const TLevelEditor& model) {
    std::vector<TPanelRow> rows;
    const TEditSelection s = model.Selection();
    if (s.Group == kgTarget)
        AddRows(rows, LevelTargetKeys(), ItemPrefix(s), kgTarget, SelectedTarget(model));
    else if (s.Group == kgMagnet)
        AddRows(rows, LevelMagnetKeys(), ItemPrefix(s), kgMagnet, nullptr);
    else
        AddRows(rows, LevelHeaderKeys(), "", kgHeader, nullptr);
    return rows;
}

std::string RowCaption(const TPanelRow& row) {
    if (row.Kind == rkPathPoint) return Phrase(phEdPoint) + " " + std::to_string(row.Point + 1);
    const TCaption* c = CaptionOf(row);
    return c && c->Phrase < kPhraseCount ? Phrase(c->Phrase) : row.Name;
}

std::string RowValue(const TLevelEditor& model, const TPanelRow& row) {
    const TTargetRec* target = SelectedTarget(model);
    if (row.Kind == rkText) return model.Level().Name;
    if (row.Kind == rkPath) return target ? std::to_string(TLevelEditor::PathLength(*target)) : "";
    if (row.Kind == rkPathPoint)
        return target ? std::to_string(target->Path[row.Point].Frames) : "";
    const std::optional<int32_t> value = model.Number(row.Key);
    if (!value) return "";
    // Searched by the full key, prefix included; a key not found counts as a plain integer.
    const TKnownKey* known = FindLevelKey(row.Key);
    const TKeyKind kind = known ? known->Spec->Kind : kkInt;
    if (row.Kind == rkFlag) return Phrase(*value ? phEdYes : phEdNo);
    // Comes before the search for a name, so that a random picture reads as a word and not as its
    // raw index.
    if ((kind == kkPicture || kind == kkBackground) && *value == kRandomIndex)
        return Phrase(phEdRandom);
    // Takes Name and not Key, because a prefixed key such as "T3_GOTYPE" would match no entry.
    const std::string name = ValueName(row.Name, *value);
    return name.empty() ? std::to_string(*value) : name;
}

bool StepRow(TLevelEditor& model, const TPanelRow& row, int direction) {
    const TCaption* c = CaptionOf(row);
    // Worked out in 64 bits, so that adding the step to a value near the int32_t limits can't
    // overflow before the clamp. For TIMELIMIT a tap on [-] gives 100 * -1 = -100.
    const int64_t step = int64_t(c ? c->Step : 1) * (direction < 0 ? -1 : 1);
    if (row.Kind == rkPathPoint) {
        const TTargetRec* target = SelectedTarget(model);
        if (!target) return false;
        // A point keeps at least one frame: at 1, a further [-] gives 0, which is raised back to
        // 1.
        const int64_t frames = std::clamp<int64_t>(int64_t(target->Path[row.Point].Frames) + step,
                                                   1, std::numeric_limits<int32_t>::max());
        return model.SetPathFrames(model.Selection().Number, row.Point, int32_t(frames));
    }
    const std::optional<int32_t> value = model.Number(row.Key);
    if (!value || row.Kind == rkText || row.Kind == rkPath) return false;
    // Any value but 0 counts as on and goes to 0, so direction plays no part.
    if (row.Kind == rkFlag) return model.SetNumber(row.Key, *value ? 0 : 1);
    const std::optional<TKeyRange> range = TLevelEditor::RangeOf(row.Key);
    // A step that would pass an end of the range stops on it: 3 with a step of -5 gives -2, which
    // becomes 0 where the range starts at 0.
    const int64_t next = std::clamp<int64_t>(int64_t(*value) + step, range->First, range->Last);
    return model.SetNumber(row.Key, int32_t(next));
}
