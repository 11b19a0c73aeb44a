#include "common/random.h"
#include "game/game.h"

namespace {

constexpr int32_t kTimedDuration[] = {800, 1200, 500};  // by difficulty
constexpr int32_t kIconOnlyTicks = 30;
// The random bonus: one character picked uniformly; never the light bonus.
constexpr char kRandomBonusWeights[] = "222334444455555666666667";
constexpr int kRandomBonusChoices = sizeof(kRandomBonusWeights) - 1;

}  // namespace

void TGame::GrantBonus(uint8_t b) {
    const int32_t duration = kTimedDuration[Difficulty <= dfSuper ? Difficulty : dfNormal];
    PendingPoints += 100;
    if (b == bnRandom) b = uint8_t(kRandomBonusWeights[RandomInt(kRandomBonusChoices)] - '0');
    switch (b) {
        case bnLight:
        case bnTimeStop:
        case bnBigTargets:
        case bnCrossShot:
            BonusTimers[b] = duration;  // a running bonus starts again, durations do not add
            break;
        case bnCartridges:
            BonusTimers[b] = kIconOnlyTicks;
            Cartridges += 3;
            break;
        case bnPoints:
            BonusTimers[b] = kIconOnlyTicks;
            PendingPoints += 2400;
            break;
        case bnLevelEnd:
            BonusTimers[b] = kIconOnlyTicks;
            // One shot can hit two such targets; the level is cleared (and paid) once.
            if (State == gsPlaying) LevelCleared();
            break;
        default:  // bnNone: the 100 points only
            break;
    }
}
