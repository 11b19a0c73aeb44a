#include "common/media_table.h"
#include "game/game.h"

void TGame::CountPendingPoints() {
    if (PendingPoints == 0) return;
    PlaySound(kCountingSound);
    if (PendingPoints > 75) {
        static constexpr int32_t kStep[] = {75, 40, 110};
        Points += kStep[Difficulty <= dfSuper ? Difficulty : dfNormal];
        PendingPoints -= 75;
    } else {
        Points += ConvertPoints(PendingPoints);
        PendingPoints = 0;
    }
}

void TGame::Tick() {
    if (Paused) return;  // as while the window is away: nothing is counted or runs down
    CountPendingPoints();
    if (State != gsPlaying) return;

    // The light, big targets and the cross shot pause while the time stop runs (as it stands
    // when their slot's turn comes); the others always run.
    for (int i = 1; i <= kBonusSlots; ++i) {
        const bool pauses = i == bnLight || i == bnBigTargets || i == bnCrossShot;
        if ((!pauses || BonusTimers[bnTimeStop] <= 0) && BonusTimers[i] > 0) --BonusTimers[i];
    }

    if (Level.IsTime) {
        // A limit at or below 0 (a level may give any) is not counted further down: it runs out
        // on this tick all the same.
        if (BonusTimers[bnTimeStop] <= 0 && Level.TimeLimit > 0) --Level.TimeLimit;
        // Deliberate: the count restarts at 1500 whatever the level's own limit was.
        if (Level.TimeLimit <= 0) {
            Cartridges -= 3;
            Level.TimeLimit = 1500;
            PlaySound(kMissSound);
        }
    }

    bool targetLeft = false;
    for (int n = 1; n <= kTargetCount; ++n)
        if (Level.Targets[n].Visible && Level.Targets[n].NeedHit) targetLeft = true;
    if (!targetLeft) LevelCleared();

    if (MedalsForCartridge >= 7) {
        MedalsForCartridge -= 7;
        Cartridges += 1;
        PendingPoints += 1000;
    }

    if (Cartridges < 0) GameOver();
}
