#include "person_tracks.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr size_t kSightingsKept = 12;
constexpr size_t kSettled = 4;      // sightings in a row before its motion is trusted
constexpr int kSightingSpan = 24;   // frames the speed is judged over
constexpr int kBlinkGap = 6;        // unseen this long and back again: it blinked
constexpr int kForgetUnseen = 70;   // frames in view without it before it is given up
constexpr int kHitWindow = 15;      // vanishing this soon after a shot means it was hit
constexpr float kTurnSpeed = 0.3f;  // slower than this along an axis is no direction

// A point running at constant speed between lo and hi and turning back at both ends.
float Bounce(float start, float speed, float frames, float lo, float hi) {
    const float span = hi - lo;
    if (span < 10) return start + speed * frames;
    float u = std::fmod(start - lo + speed * frames, 2 * span);
    if (u < 0) u += 2 * span;
    return u <= span ? lo + u : hi - (u - span);
}

int Direction(float v) { return v > kTurnSpeed ? 1 : v < -kTurnSpeed ? -1 : 0; }

}  // namespace

namespace {

// Where a jumper that goes round its stops stands at a frame: the stop's index in the round,
// and the frames it arrived there and leaves. False while the round or a stay is not known.
bool RoundPlace(const TTrack& t, int frame, size_t& stop, int& from, int& to) {
    const size_t n = size_t(t.Round), size = t.Stops.size();
    if (n < 2 || size < n + 1 || t.ArrivedAt < 0) return false;
    // Stop p of the round is Stops[size - n + p]; the current one's stay was timed a round ago.
    auto stayOf = [&](size_t p) {
        return p + 1 == n ? t.Stops[size - 1 - n].Stay : t.Stops[size - n + p].Stay;
    };
    for (size_t p = 0; p < n; ++p)
        if (stayOf(p) <= 0) return false;
    size_t p = n - 1;
    from = t.ArrivedAt;
    to = from + stayOf(p);
    for (int guard = 0; frame >= to && guard < 1000; ++guard) {
        p = (p + 1) % n;
        from = to;
        to += stayOf(p);
    }
    stop = size - n + p;
    return true;
}

}  // namespace

void TTrack::PositionAt(int frame, float& x, float& y) const {
    const float dt = float(frame - LastSeen);
    size_t stop;
    int from, to;
    if (Jumps() && RoundPlace(*this, frame, stop, from, to)) {
        x = Stops[stop].X;
        y = Stops[stop].Y;
    } else if (!Moving()) {
        x = X;
        y = Y;
    } else if (Turns) {
        x = Bounce(X, Vx, dt, MinX, MaxX);
        y = Bounce(Y, Vy, dt, MinY, MaxY);
    } else {
        x = X + Vx * dt;
        y = Y + Vy * dt;
    }
}

bool TTrack::ShowsAt(int frame) const {
    if (Period <= 0 || Hidden <= 0 || VanishedAt < 0) return true;
    int phase = (frame - VanishedAt) % Period;
    if (phase < 0) phase += Period;
    return phase >= Hidden + 1 && phase < Period - 3;
}

bool TTrack::SteadyAt(int frame) const {
    if (!Jumps()) return true;
    size_t stop;
    int from, to;
    if (RoundPlace(*this, frame, stop, from, to)) return frame >= from + 2 && frame < to - 2;
    return Stay <= 0 || frame < ArrivedAt + Stay - 2;
}

void TTrack::Jumped(int frame, float x, float y) {
    if (ArrivalSeen && !Stops.empty()) {
        Stay = frame - ArrivedAt;
        Stops.back().Stay = Stay;
    }
    if (Stops.empty()) Stops.push_back({X, Y, 0});
    Stops.push_back({x, y, 0});
    ArrivedAt = frame;
    ArrivalSeen = true;
    Seen.clear();
    Turns = false;
    Vx = Vy = 0;
    Settled = true;  // it stands at its new stop
    // Back at a stop seen before: the stops since make one round.
    const size_t size = Stops.size();
    for (size_t n = 2; n < size && n <= 20; ++n)
        if (std::hypot(Stops[size - 1].X - Stops[size - 1 - n].X,
                       Stops[size - 1].Y - Stops[size - 1 - n].Y) < 15) {
            Round = int(n);
            break;
        }
}

void TTracker::Estimate(TTrack& t) {
    while (t.Seen.size() > kSightingsKept ||
           (!t.Seen.empty() && t.Seen.back().Frame - t.Seen.front().Frame > kSightingSpan))
        t.Seen.pop_front();
    const TTrack::TSighting& last = t.Seen.back();
    t.LastSeen = last.Frame;
    if (t.Seen.size() >= kSettled) t.Settled = true;
    if (t.Seen.size() < 3) {  // too few to judge a speed: keep the one judged before
        t.X = last.X;
        t.Y = last.Y;
        return;
    }
    // A straight line through the sightings, by least squares over time.
    double n = 0, st = 0, stt = 0, sx = 0, sy = 0, stx = 0, sty = 0;
    for (const TTrack::TSighting& s : t.Seen) {
        const double dt = s.Frame - last.Frame;
        n += 1;
        st += dt;
        stt += dt * dt;
        sx += s.X;
        sy += s.Y;
        stx += dt * s.X;
        sty += dt * s.Y;
    }
    const double d = n * stt - st * st;
    if (d <= 0) return;
    t.Vx = float((n * stx - st * sx) / d);
    t.Vy = float((n * sty - st * sy) / d);
    t.X = float((sx - t.Vx * st) / n);
    t.Y = float((sy - t.Vy * st) / n);
    const int dx = Direction(t.Vx), dy = Direction(t.Vy);
    if ((dx != 0 && t.LastDirX != 0 && dx != t.LastDirX) ||
        (dy != 0 && t.LastDirY != 0 && dy != t.LastDirY))
        t.Turns = true;
    if (dx != 0) t.LastDirX = dx;
    if (dy != 0) t.LastDirY = dy;
}

void TTracker::Sighted(TTrack& t, int frame, const TSeenTarget& s) {
    if (t.LastSeen >= 0 && frame - t.LastSeen > kBlinkGap && !t.Moving()) {
        const int vanished = t.LastSeen + 1;
        if (t.VanishedAt >= 0 && vanished - t.VanishedAt > 2 * kBlinkGap)
            t.Period = vanished - t.VanishedAt;
        t.VanishedAt = vanished;
        t.Hidden = frame - vanished;
    }
    if (t.Seen.empty() && t.LastSeen < 0) {
        t.MinX = t.MaxX = float(s.X);
        t.MinY = t.MaxY = float(s.Y);
    }
    t.MinX = std::min(t.MinX, float(s.X));
    t.MaxX = std::max(t.MaxX, float(s.X));
    t.MinY = std::min(t.MinY, float(s.Y));
    t.MaxY = std::max(t.MaxY, float(s.Y));
    if (s.Radius > 0) {
        t.Radius = s.Radius;
        t.Ring = s.Ring;
    }
    t.UnseenInView = 0;
    // Far from where its motion so far would have it: it turned, so judge it afresh.
    if (t.Moving() && !t.Seen.empty()) {
        float px, py;
        t.PositionAt(frame, px, py);
        const float speed = std::sqrt(t.Vx * t.Vx + t.Vy * t.Vy);
        if (std::hypot(px - float(s.X), py - float(s.Y)) > std::max(6.0f, 1.5f * speed)) {
            if ((float(s.X) - t.X) * t.Vx + (float(s.Y) - t.Y) * t.Vy < 0) t.Turns = true;
            t.Seen.clear();
            t.Vx = t.Vy = 0;
            t.Settled = false;
        }
    }
    if (t.FiredAt >= 0 && frame > t.FiredAt + kHitWindow / 2 && t.LastSeen > t.FiredAt) {
        ++t.Missed;  // still there well after the shot
        t.FiredAt = -1;
    }
    t.Seen.push_back({frame, float(s.X), float(s.Y)});
    Estimate(t);
}

void TTracker::Update(int frame, const std::vector<TSeenTarget>& seen,
                      const std::function<bool(float, float)>& inView) {
    struct TPair {
        float Distance;
        size_t Track, Sighting;
    };
    std::vector<TPair> pairs;
    for (size_t k = 0; k < All.size(); ++k) {
        const TTrack& t = All[k];
        if (t.Dead) continue;
        float px, py;
        t.PositionAt(frame, px, py);
        const float speed = std::sqrt(t.Vx * t.Vx + t.Vy * t.Vy);
        const float gate = std::min(60.0f, 14 + 2 * speed * float(std::max(1, frame - t.LastSeen)));
        for (size_t i = 0; i < seen.size(); ++i) {
            if (seen[i].Picture != t.Picture) continue;
            const float d = std::hypot(px - float(seen[i].X), py - float(seen[i].Y));
            if (d <= gate) pairs.push_back({d, k, i});
        }
    }
    std::sort(pairs.begin(), pairs.end(),
              [](const TPair& a, const TPair& b) { return a.Distance < b.Distance; });
    std::vector<bool> trackTaken(All.size()), sightingTaken(seen.size());
    for (const TPair& p : pairs) {
        if (trackTaken[p.Track] || sightingTaken[p.Sighting]) continue;
        trackTaken[p.Track] = sightingTaken[p.Sighting] = true;
        Sighted(All[p.Track], frame, seen[p.Sighting]);
    }
    for (size_t i = 0; i < seen.size(); ++i) {
        if (sightingTaken[i]) continue;
        // A standing target that was just here and now shows elsewhere has jumped.
        size_t best = All.size();
        float bestDistance = 1e9f;
        for (size_t k = 0; k < All.size(); ++k) {
            const TTrack& t = All[k];
            // Right after a shot at it, its picture flying apart is no jump.
            if (t.Dead || trackTaken[k] || t.Picture != seen[i].Picture || frame - t.LastSeen > 3 ||
                (t.FiredAt >= 0 && frame - t.FiredAt <= kHitWindow))
                continue;
            const float d = std::hypot(t.X - float(seen[i].X), t.Y - float(seen[i].Y));
            if (t.Moving()) {
                // Lost a moment ago close by: the same target, which has turned.
                if (d < 40 && d < bestDistance) {
                    bestDistance = d;
                    best = k;
                }
                continue;
            }
            if (d < bestDistance) {
                bestDistance = d;
                best = k;
            }
        }
        if (best < All.size()) {
            TTrack& t = All[best];
            if (!t.Moving()) t.Jumped(frame, float(seen[i].X), float(seen[i].Y));
            trackTaken[best] = true;
            Sighted(t, frame, seen[i]);
            continue;
        }
        TTrack t;
        t.Picture = seen[i].Picture;
        t.ArrivedAt = frame;
        Sighted(t, frame, seen[i]);
        All.push_back(t);
        trackTaken.push_back(true);
    }
    for (size_t k = 0; k < All.size(); ++k) {
        TTrack& t = All[k];
        if (t.Dead || trackTaken[k]) continue;
        if (t.FiredAt >= 0 && frame > t.FiredAt && frame - t.FiredAt <= kHitWindow &&
            t.LastSeen <= t.FiredAt) {
            t.Dead = true;  // it vanished right after the shot: hit
            continue;
        }
        float px, py;
        t.PositionAt(frame, px, py);
        if (inView(px, py) && ++t.UnseenInView > kForgetUnseen) t.Dead = true;
    }
}

void TTracker::FiredAt(int track, int frame) {
    if (track >= 0 && track < int(All.size())) All[size_t(track)].FiredAt = frame;
}
