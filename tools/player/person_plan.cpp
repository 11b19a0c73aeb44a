#include "person_plan.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kTopSpeed = 9;
constexpr float kMiddleX = 375, kMiddleY = 259;  // where the field's halves meet
constexpr int kWaitStep = 2;
constexpr int kMostPresses = 8;     // taps on one axis in one go
constexpr float kPressCost = 3;     // frames a press is worth: fewer presses, fewer slips
constexpr float kMissCost = 10;     // frames it is worth to pass right over the aimed point
constexpr float kSlipShare = 0.5f;  // of a slip's distance that the aim must leave to spare

using TSequence = std::vector<TIntent>;

void Append(TSequence& s, TIntent i, int n) { s.insert(s.end(), size_t(std::max(n, 0)), i); }

// x presses of one kind and y of another: first all of one, or taking turns.
void AddOrders(std::vector<TSequence>& all, TIntent xi, int x, TIntent yi, int y) {
    TSequence a, b, c;
    Append(a, xi, x);
    Append(a, yi, y);
    Append(b, yi, y);
    Append(b, xi, x);
    for (int i = 0; i < std::max(x, y); ++i) {
        if (i < x) c.push_back(xi);
        if (i < y) c.push_back(yi);
    }
    for (TSequence* s : {&a, &b, &c})
        if (std::find(all.begin(), all.end(), *s) == all.end()) all.push_back(*s);
}

// Ways to set off: speeding up either way, or on children's difficulty stopping one speed.
const std::vector<TSequence>& LaunchSequences(bool zeroFloor) {
    static std::vector<TSequence> normal, children;
    std::vector<TSequence>& all = zeroFloor ? children : normal;
    if (!all.empty()) return all;
    for (int x = 0; x <= kMostPresses; ++x)
        for (int y = 0; y <= kMostPresses; ++y) AddOrders(all, kFasterX, x, kFasterY, y);
    // Against a push that speeds the sight up: speeding one way, slowing the other later.
    for (int n = 0; n <= kMostPresses; ++n)
        for (int k = 1; k <= 3; ++k) {
            AddOrders(all, kFasterX, n, kSlowerY, k);
            AddOrders(all, kFasterY, n, kSlowerX, k);
        }
    if (zeroFloor)
        for (int n = 1; n <= kMostPresses; ++n) {
            AddOrders(all, kSlowerX, 1, kFasterY, n);
            AddOrders(all, kSlowerY, 1, kFasterX, n);
        }
    return all;
}

// Corrections in flight: a few presses either way on each axis.
const std::vector<TSequence>& FlightSequences() {
    static std::vector<TSequence> all;
    if (!all.empty()) return all;
    for (int x = -3; x <= kMostPresses; ++x)
        for (int y = -3; y <= kMostPresses; ++y)
            AddOrders(all, x >= 0 ? kFasterX : kSlowerX, std::abs(x), y >= 0 ? kFasterY : kSlowerY,
                      std::abs(y));
    return all;
}

std::vector<std::pair<int, TIntent>> Timed(const TSequence& s, int first, int gap, bool launch) {
    std::vector<std::pair<int, TIntent>> presses;
    if (launch && s.empty()) presses.push_back({first, kLaunch});
    for (size_t i = 0; i < s.size(); ++i) presses.push_back({first + int(i) * gap, s[i]});
    return presses;
}

bool Avoided(const TPlanRequest& r, const TMentalSight& s) {
    for (const TZone& z : r.Avoid)
        if ((s.X - z.X) * (s.X - z.X) + (s.Y - z.Y) * (s.Y - z.Y) < z.R * z.R) return true;
    return false;
}

// Flies the imagined sight through a plan, calling visit(k, sight) for every frame Now + k
// at which it flies (k = 0 for a sight already flying), until it would leave the field or meet a
// magnet.
template <typename TVisit>
void Fly(const TPlanRequest& r, const std::vector<std::pair<int, TIntent>>& presses,
         TVisit&& visit) {
    TMentalSight s = r.Sight;
    bool flying = !r.Waiting;
    if (flying) visit(0, s);  // where it is now: a shot can go off at once
    size_t next = 0;
    for (int k = 1; k <= r.Horizon; ++k) {
        const int f = r.Now + k;
        while (next < presses.size() && presses[next].first == f - 1) {
            if (presses[next].second != kLaunch) s.Apply(presses[next].second, r.Floor);
            flying = true;
            ++next;
        }
        if (!flying) continue;
        s.Step();
        if (!s.InField() || Avoided(r, s)) return;
        visit(k, s);
    }
}

void Consider(const TPlanRequest& r, std::vector<std::pair<int, TIntent>> presses, TPlan& best) {
    const int lastPress = presses.empty() ? r.NextPress - r.PressGap : presses.back().first;
    const int firstShot = std::max(r.Now, lastPress + r.PressGap) - r.Now;
    const float pressCost = kPressCost * float(presses.size());
    if (float(firstShot) + pressCost >= best.Score) return;
    std::vector<float> closest(r.Targets.size(), 1e9f);
    std::vector<int> when(r.Targets.size(), -1);
    Fly(r, presses, [&](int k, const TMentalSight& s) {
        if (k < firstShot) return;
        for (size_t i = 0; i < r.Targets.size(); ++i) {
            const TFuturePath& t = r.Targets[i];
            const size_t j = size_t(k);
            if (j + 1 >= t.X.size() || !t.Fireable[j]) continue;
            // How near it passes, and how much nearer a slip of the hand would leave it.
            const float rx = s.Vx - (t.X[j + 1] - t.X[j]), ry = -s.Vy - (t.Y[j + 1] - t.Y[j]);
            const float slip = kSlipShare * r.Slip * std::hypot(rx, ry);
            const float d = std::hypot(std::hypot(s.X - t.X[j], s.Y - t.Y[j]), slip);
            if (d < closest[i]) {
                closest[i] = d;
                when[i] = k;
            }
        }
    });
    for (size_t i = 0; i < r.Targets.size(); ++i) {
        if (when[i] < 0 || closest[i] > r.Targets[i].AimRadius) continue;
        const float score = float(when[i]) + pressCost + r.Targets[i].Penalty +
                            kMissCost * closest[i] / r.Targets[i].AimRadius +
                            (r.Aimed >= 0 && int(i) != r.Aimed ? r.Loyalty : 0);
        if (score >= best.Score) continue;
        best.Found = true;
        best.Presses = presses;
        best.FireAt = r.Now + when[i];
        best.Target = int(i);
        best.Miss = closest[i];
        best.Score = score;
    }
}

}  // namespace

void TMentalSight::Step() {
    X += Vx;
    Y -= Vy;
    Vx = std::clamp(Vx + Ax + (X > kMiddleX ? Edge : -Edge), -kTopSpeed, kTopSpeed);
    Vy = std::clamp(Vy + Ay + (Y > kMiddleY ? -Edge : Edge), -kTopSpeed, kTopSpeed);
}

void TMentalSight::Apply(TIntent intent, float floor) {
    auto faster = [](float& v) { v = std::min(v + 1, kTopSpeed); };
    auto slower = [floor](float& v) {
        if (v >= floor + 1)
            v -= 1;
        else if (v > floor)
            v = floor;
    };
    if (intent == kFasterX) faster(Vx);
    if (intent == kSlowerX) slower(Vx);
    if (intent == kFasterY) faster(Vy);
    if (intent == kSlowerY) slower(Vy);
}

TPlan BestShot(const TPlanRequest& r) {
    TPlan best;
    if (r.Targets.empty()) return best;
    if (r.Waiting) {
        for (int w = 0; w <= r.MaxWait; w += kWaitStep)
            for (const TSequence& s : LaunchSequences(r.Floor < 0.5f))
                Consider(r, Timed(s, r.NextPress + w, r.PressGap, true), best);
    } else {
        for (const TSequence& s : FlightSequences())
            Consider(r, Timed(s, r.NextPress, r.PressGap, false), best);
        Consider(r, Timed(r.Intended, r.NextPress, r.PressGap, false), best);
    }
    return best;
}

TPlan ShotAsItFlies(const TPlanRequest& r) {
    TPlan best;
    if (!r.Waiting) Consider(r, {}, best);
    return best;
}

int FramesToGo(const TPlanRequest& r) {
    int last = 0;
    Fly(r, {}, [&](int k, const TMentalSight&) { last = k; });
    return last + 1;
}

void TExplored::LookAround(float x, float y, float radius) {
    for (int i = 0; i < kColumns; ++i)
        for (int j = 0; j < kRows; ++j) {
            const float cx = (float(i) + 0.5f) * kCell, cy = (float(j) + 0.5f) * kCell;
            if ((cx - x) * (cx - x) + (cy - y) * (cy - y) <= radius * radius) Seen[i][j] = true;
        }
}

int TExplored::Unseen() const {
    int n = 0;
    for (const auto& column : Seen)
        for (bool s : column) n += !s;
    return n;
}

TPlan BestLookAround(const TPlanRequest& r, const TExplored& explored, float radius) {
    TPlan best;
    int most = 0;
    for (const TSequence& s : LaunchSequences(r.Floor < 0.5f)) {
        const auto presses = Timed(s, r.NextPress, r.PressGap, r.Waiting);
        TExplored view = explored;
        Fly(r, presses, [&](int, const TMentalSight& m) { view.LookAround(m.X, m.Y, radius); });
        const int found = explored.Unseen() - view.Unseen();
        if (found > most) {
            most = found;
            best.Found = true;
            best.Presses = presses;
        }
    }
    return best;
}
