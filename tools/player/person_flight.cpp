#include "person_flight.h"

#include <algorithm>

namespace {

constexpr size_t kFitSteps = 30;  // the latest movements the speeds are fitted to
constexpr int kPushSpan = 8;      // frames of flight before the push can be told
constexpr int kEffectSteps = 3;   // movements before and after a press that show what it did
constexpr int kRecentSteps = 3;   // movements that show the present speed

}  // namespace

std::vector<TFlight::TStep> TFlight::Steps(int known, float floor) const {
    std::vector<TStep> steps;
    if (Presses.empty()) return steps;
    // What each press is meant to add, from the speed seen just before it.
    TMentalSight mind;
    float ex = 0, ey = 0, lastDx = 1, lastDy = 1, cx = 0, cy = 0;
    size_t next = 0;
    for (int f = LaunchedAt(); f < known; ++f) {
        const auto seen = Positions.find(f);
        if (seen != Positions.end() && f > LaunchedAt()) {
            cx += seen->second.first > 375 ? 1.0f : -1.0f;
            cy += seen->second.second > 259 ? -1.0f : 1.0f;
        }
        for (; next < Presses.size() && Presses[next].first == f; ++next) {
            mind.Vx = lastDx;
            mind.Vy = lastDy;
            const float bx = mind.Vx, by = mind.Vy;
            if (Presses[next].second != kLaunch) mind.Apply(Presses[next].second, floor);
            ex += mind.Vx - bx;
            ey += mind.Vy - by;
            lastDx = mind.Vx;
            lastDy = mind.Vy;
        }
        const auto a = Positions.find(f), b = Positions.find(f + 1);
        if (a == Positions.end() || b == Positions.end()) continue;
        const float dx = b->second.first - a->second.first;
        const float dy = a->second.second - b->second.second;
        steps.push_back({f, dx, dy, ex, ey, cx, cy});
        lastDx = dx;
        lastDy = dy;
    }
    return steps;
}

bool TFlight::Fit(const std::vector<TStep>& steps, float& vx, float& vy, TPush& push) const {
    const size_t first = steps.size() > kFitSteps ? steps.size() - kFitSteps : 0;
    const size_t n = steps.size() - first;
    if (n == 0) return false;
    // The push grows with the frames flown, an edge's pull with the frames on its side.
    auto along = [&](const TStep& s, bool x) {
        return push.Edges ? (x ? s.Cx : s.Cy) : float(s.Frame - LaunchedAt());
    };
    auto seen = [](const TStep& s, bool x) { return x ? s.Dx - s.Ex : s.Dy - s.Ey; };
    const int span = steps.back().Frame - steps[first].Frame;
    float fitted[2][2];  // per axis: start speed, push
    bool known = n >= 4 && span >= kPushSpan;
    for (int axis = 0; axis < 2 && known; ++axis) {
        const bool x = axis == 0;
        double st = 0, stt = 0, sv = 0, stv = 0;
        for (size_t i = first; i < steps.size(); ++i) {
            const double t = along(steps[i], x), v = seen(steps[i], x);
            st += t;
            stt += t * t;
            sv += v;
            stv += t * v;
        }
        const double d = double(n) * stt - st * st;
        if (d <= 1e-6) {
            known = false;
            break;
        }
        fitted[axis][1] = float((double(n) * stv - st * sv) / d);
        fitted[axis][0] = float((sv - fitted[axis][1] * st) / double(n));
    }
    if (known) {
        vx = fitted[0][0];
        vy = fitted[1][0];
        if (push.Edges)
            push.Edge = std::max(0.0f, (fitted[0][1] + fitted[1][1]) / 2);
        else {
            push.Ax = fitted[0][1];
            push.Ay = fitted[1][1];
        }
        return true;
    }
    // Too short to tell a push: keep the one given, fit only the speeds.
    vx = vy = 0;
    for (size_t i = first; i < steps.size(); ++i) {
        const float px = push.Edges ? push.Edge : push.Ax, py = push.Edges ? push.Edge : push.Ay;
        vx += seen(steps[i], true) - px * along(steps[i], true);
        vy += seen(steps[i], false) - py * along(steps[i], false);
    }
    vx /= float(n);
    vy /= float(n);
    return false;
}

bool TFlight::Push(int known, float floor, TPush& push) const {
    float vx, vy;
    TPush fitted = push;
    if (!Fit(Steps(known, floor), vx, vy, fitted)) return false;
    push = fitted;
    return true;
}

TMentalSight TFlight::Judge(int known, int now, float floor, const TPush& prior) const {
    TMentalSight s;
    TPush push = prior;
    if (Presses.empty()) return s;
    int from = LaunchedAt();
    if (known > LaunchedAt()) {
        from = known;
        const std::vector<TStep> steps = Steps(known, floor);
        float vx = 1, vy = 1;
        Fit(steps, vx, vy, push);
        if (!steps.empty()) {
            const TStep& last = steps.back();
            const float t = float(known - LaunchedAt());
            s.Vx = vx + last.Ex + (push.Edges ? push.Edge * last.Cx : push.Ax * t);
            s.Vy = vy + last.Ey + (push.Edges ? push.Edge * last.Cy : push.Ay * t);
            // The last few movements since the last press say best how fast it goes now.
            float mx = 0, my = 0, mt = 0;
            int n = 0;
            for (size_t i = steps.size(); i-- > 0 && n < kRecentSteps;) {
                if (steps[i].Ex != last.Ex || steps[i].Ey != last.Ey) break;
                mx += steps[i].Dx;
                my += steps[i].Dy;
                mt += float(steps[i].Frame);
                ++n;
            }
            if (n == kRecentSteps) {
                const float age = float(known - 1) - mt / float(n);
                s.Vx = mx / float(n) + (push.Edges ? 0 : push.Ax * age);
                s.Vy = my / float(n) + (push.Edges ? 0 : push.Ay * age);
            }
        }
        // Where it was last seen, carried on with that speed to the frame known.
        int seenAt = known;
        while (seenAt > LaunchedAt() && !Positions.count(seenAt)) --seenAt;
        const auto at = Positions.find(seenAt);
        if (at != Positions.end()) {
            s.X = at->second.first + s.Vx * float(known - seenAt);
            s.Y = at->second.second - s.Vy * float(known - seenAt);
        }
    }
    s.Ax = push.Edges ? 0 : push.Ax;
    s.Ay = push.Edges ? 0 : push.Ay;
    s.Edge = push.Edges ? push.Edge : 0;
    // Then on through the presses the eye has not seen act yet.
    for (int f = from; f < now; ++f) {
        for (const auto& press : Presses)
            if (press.first == f && press.second != kLaunch) s.Apply(press.second, floor);
        s.Step();
    }
    return s;
}

void TFlight::NewEffects(int known, const std::function<void(TIntent, float, float)>& report) {
    const std::vector<TStep> steps = Steps(known, 1);
    TPush push = Pushed;
    Push(known, 1, push);
    // The mean movement over some frames, less what the push or the edges gave it.
    auto mean = [&](int from, int to, bool xAxis, float& v) {
        int n = 0;
        v = 0;
        for (const TStep& s : steps) {
            if (s.Frame < from || s.Frame > to) continue;
            const float pushed = push.Edges
                                     ? push.Edge * (xAxis ? s.Cx : s.Cy)
                                     : (xAxis ? push.Ax : push.Ay) * float(s.Frame - LaunchedAt());
            v += (xAxis ? s.Dx : s.Dy) - pushed;
            ++n;
        }
        if (n > 0) v /= float(n);
        return n >= 2;
    };
    while (Reported < Presses.size()) {
        const auto [frame, intent] = Presses[Reported];
        if (intent != kLaunch && frame + kEffectSteps > known - 1) return;  // not seen yet
        ++Reported;
        if (intent == kLaunch) continue;
        const bool xAxis = intent == kFasterX || intent == kSlowerX;
        float before = 1, after = 0;
        // Right after the launch the sight flies at its starting speed.
        if (frame > LaunchedAt() && !mean(frame - kEffectSteps, frame - 1, xAxis, before)) continue;
        if (!mean(frame, frame + kEffectSteps - 1, xAxis, after)) continue;
        report(intent, before, after - before);
    }
}
