/*
 * Foresees shots by stepping copies of the targets and the sight under the game's own motion,
 * steering and hit rules. FindAim tries each start delay with each pair of speeds, flies every
 * combination forward frame by frame, and keeps the plan with the lowest score. The game is only
 * read.
 */
#include "predictor.h"

#include "gameplay/target_motion.h"

namespace {
// The band is uneven because speeds are truncated elsewhere: for a plan of 3, 2.98 asks for more,
// 3.0 to 3.99 is left alone, and 4.0 asks for less.
int HoldPress(float speed, int plan) {
    if (speed < float(plan) - 0.01f) return 1;
    if (int(speed) > plan) return -1;
    return 0;
}
}  // namespace

void HoldPresses(float speedX, float speedY, int planX, int planY, int& dx, int& dy) {
    dx = HoldPress(speedX, planX);
    dy = HoldPress(speedY, planY);
}

TPredictor::TPredictor(const TGame& game) : Rules(SightRules(game)) {
    for (int n = 1; n <= kTargetCount; ++n) Targets[n] = game.Level.Targets[n];
    // Both bonuses are sampled once, so a forecast treats them as unchanged to its end.
    TimeStop = game.BonusTimers[bnTimeStop] > 0;
    BigTargets = game.BonusTimers[bnBigTargets] > 0;
}

void TPredictor::StepTargets() {
    for (int n = 1; n <= kTargetCount; ++n)
        if (Targets[n].Visible) StepTarget(Targets[n], TimeStop);
}

THitResult TPredictor::HitAt(int32_t x, int32_t y) const {
    return HitTestTargets(Targets, BigTargets, x, y);
}

// The leading :: picks the free function of the same name, not this member.
bool TPredictor::StepSight(TSightState& s) const { return ::StepSight(s, Rules) == ssFlies; }

TAim TPredictor::FindAim(const TGame& game, int maxWait) {
    const int lowest = game.Difficulty == dfChildren ? 0 : 1;
    TAim best;
    int bestScore = 1 << 30;
    TPredictor waiting(game);
    for (int wait = 0; wait <= maxWait; ++wait) {
        // No later start can beat a plan already found: scores only grow with time.
        if (2 * wait - 30 >= bestScore) break;
        for (int sx = lowest; sx <= 9; ++sx) {
            for (int sy = lowest; sy <= 9; ++sy) {
                // Each speed pair starts from a fresh copy, so its flight leaves the waiting
                // targets untouched for the next pair.
                TPredictor p = waiting;
                TSightState s{game.SightX, game.SightY, float(sx), float(sy)};
                for (int t = 1; t < 400 && 2 * (wait + t) - 30 < bestScore; ++t) {
                    // The order follows a real frame: targets move, the sight moves, the hit is
                    // judged, and only then are keys pressed for the next frame.
                    p.StepTargets();
                    if (!p.StepSight(s)) break;
                    THitResult hit = p.HitAt(s.X, s.Y);
                    if (!hit.Hit || !p.Targets[hit.Target].NeedHit) {
                        int dx = 0, dy = 0;
                        HoldPresses(s.SpeedX, s.SpeedY, sx, sy, dx, dy);
                        s.SpeedX = SteerSpeed(s.SpeedX, dx, game.Difficulty);
                        s.SpeedY = SteerSpeed(s.SpeedY, dy, game.Difficulty);
                        continue;
                    }
                    // Sooner is better; a centre hit is worth a little waiting.
                    int score = (wait + t) * 2 - (hit.Centre ? 30 : 0);
                    // A centre hit after 40 frames scores 50, which beats a plain hit after 26
                    // (52) but loses to one after 24 (48). On a tie the plan found first stays.
                    if (score < bestScore) {
                        bestScore = score;
                        best = {true, wait, sx, sy, t, hit.Target, hit.Centre};
                    }
                    break;
                }
            }
        }
        waiting.StepTargets();
    }
    return best;
}
