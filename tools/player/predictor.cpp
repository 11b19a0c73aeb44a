#include "predictor.h"

#include <cmath>

#include "gameplay/target_motion.h"

namespace {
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

float SteerSpeed(float speed, int direction, TDifficulty difficulty) {
    if (direction > 0) return speed > 8 ? 9.0f : speed + 1;
    if (direction < 0) {
        const float floor = difficulty == dfChildren ? 0.0f : 1.0f;
        if (speed >= floor + 1) return speed - 1;
        if (speed > floor) return floor;
    }
    return speed;
}

TPredictor::TPredictor(const TGame& game) : Game(game) {
    for (int n = 1; n <= kTargetCount; ++n) Targets[n] = game.Targets[n];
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

bool TPredictor::StepSight(TSightState& s) const {
    const int W = 750, H = 519;
    s.X += int32_t(s.SpeedX);
    s.Y -= int32_t(s.SpeedY);
    if (s.X > W - 10 || s.Y < 10 || s.X < 10 || s.Y > H - 10) return false;
    static constexpr float kWind[] = {50, 70, 30}, kEdge[] = {0.05f, 0.03f, 0.1f},
                           kPull[] = {0.1f, 0.06f, 0.18f};
    const int d = Game.Difficulty <= dfSuper ? Game.Difficulty : 0;
    for (int n = 1; n <= kMagnetCount; ++n) {
        const TMagnetRec& m = Game.Magnets[n];
        if (!m.Visible) continue;
        static constexpr float kReach[] = {100, 76, 50};
        const float c = kReach[m.Size <= 2 ? m.Size : 0];
        const float dist =
            std::sqrt(float(m.X - s.X) * float(m.X - s.X) + float(m.Y - s.Y) * float(m.Y - s.Y));
        if (0.45f * c > dist) return false;
        if (c > dist) {
            s.SpeedX += m.X - s.X > 0 ? kPull[d] : -kPull[d];
            s.SpeedY += m.Y - s.Y > 0 ? -kPull[d] : kPull[d];
        }
    }
    if (Game.IsWind) {
        s.SpeedX += Game.WindX / kWind[d];
        s.SpeedY += Game.WindY / kWind[d];
    }
    if (Game.IsMagnet) {
        s.SpeedX += s.X - W / 2 > 0 ? kEdge[d] : -kEdge[d];
        s.SpeedY += s.Y - H / 2 > 0 ? -kEdge[d] : kEdge[d];
    }
    auto clamp = [](float v) { return v < -9.0f ? -9.0f : v > 9.0f ? 9.0f : v; };
    s.SpeedX = clamp(s.SpeedX);
    s.SpeedY = clamp(s.SpeedY);
    return true;
}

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
                TPredictor p = waiting;
                TSightState s{game.SightX, game.SightY, float(sx), float(sy)};
                for (int t = 1; t < 400 && 2 * (wait + t) - 30 < bestScore; ++t) {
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
