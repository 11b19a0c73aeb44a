#include "person.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/form1.h"
#include "gameplay/sight_rules.h"
#include "platform/keys.h"

namespace {

constexpr float kStartX = kSightStartX, kStartY = kFieldHeight - kSightStartAboveBottom;
constexpr float kLight = 110;              // what can be made out around the sight at night
constexpr int kHorizon = 240;              // frames a plan looks ahead
constexpr int kReplan = 4;                 // frames between looks for a launch
constexpr int kPatient = 80;               // frames without a sure shot before a less sure one
constexpr int kImpatient = 200;            // frames before flying anywhere to look around
constexpr float kMagnetBerth = 0.9f;       // of a magnet's pull reach that the person keeps clear
constexpr float kGuessedEdgePull = 0.03f;  // before a flight has shown how strongly edges pull
constexpr float kMissPenalty = 60;         // frames a target missed before seems further away
constexpr float kNearEnough = 1.6f;        // of the aim radius, for a target already gone for
constexpr int kStalled = 80;               // frames of a flight with no shot in view, then fire
constexpr int kOutMargin = 4;              // frames beyond the reaction time: too late to press

bool AtStart(float x, float y) { return std::abs(x - kStartX) <= 3 && std::abs(y - kStartY) <= 3; }

float AimRadius(const TTrack& t) {
    if (t.Radius <= 0) return 5;  // no disc: aim at the picture's foot
    if (t.Ring) return std::max(2.0f, float(t.Radius) / 3 - 0.5f);
    return std::max(3.0f, 0.55f * float(t.Radius));
}

}  // namespace

TPerson::TPerson(TForm1& form, TPersonTraits traits)
    : Form(form),
      Traits(traits),
      Eye(form.DXMainGraphics, form.Game->TargetPictures, form.Game->MagnetFrames,
          form.Game->Backgrounds) {}

void TPerson::NewLevel(TDifficulty difficulty, uint32_t seed) {
    Difficulty = difficulty;
    Random.seed(seed);
    Now = Known = -1;
    Percepts.clear();
    Tracker.Clear();
    Magnets.clear();
    Explored = TExplored();
    Dark = false;
    SightX = kStartX;
    SightY = kStartY;
    Mode = kWaiting;
    Flight = TFlight();
    LastPress = -1000;
    ResultAt = NextPlan = Idle = 0;
    MirrorX = MirrorY = false;
    DoubtX = DoubtY = 0;
    Pushed = TPush();
    MirrorShown = false;
    PressLog.clear();
    StartEpisode();
}

void TPerson::StartEpisode() {
    Reaction = std::uniform_int_distribution<int>(Traits.ReactionMin, Traits.ReactionMax)(Random);
    std::normal_distribution<float> aim(0, Traits.AimError), slip(0, Traits.TimingError);
    AimX = aim(Random);
    AimY = aim(Random);
    FireSlip = int(std::lround(slip(Random)));
    FireAt = FireTarget = -1;
    NoShot = 0;
    Intended.clear();
    AimedTrack = -1;
    SeenAway = false;
    Idle = 0;
}

void TPerson::Frame() {
    ++Now;
    TPercept p = Eye.Look(Form.DXDraw.Surface);
    std::normal_distribution<float> eye(0, Traits.EyeError);
    for (TSeenTarget& t : p.Targets) {
        t.X = int(std::lround(float(t.X) + eye(Random)));
        t.Y = int(std::lround(float(t.Y) + eye(Random)));
    }
    Percepts[Now] = std::move(p);
    while (Known < Now - Reaction) Perceive(++Known);
    Decide();
}

bool TPerson::InView(float x, float y) const {
    if (y > 460) return false;  // under the display along the bottom
    if (!Dark) return true;
    return (x - SightX) * (x - SightX) + (y - SightY) * (y - SightY) <= kLight * kLight;
}

void TPerson::Perceive(int frame) {
    const auto it = Percepts.find(frame);
    if (it == Percepts.end()) return;
    const TPercept p = std::move(it->second);
    Percepts.erase(it);
    Dark = p.Dark;
    // The display's icons: pulling edges (the manual says how they pull) and mirrored keys.
    if (p.MagnetIcon && !Pushed.Edges) {
        Pushed = TPush();
        Pushed.Edges = true;
        Pushed.Edge = kGuessedEdgePull;
    }
    if (p.MirrorIcon && !MirrorShown) {
        MirrorShown = true;
        MirrorX = MirrorY = true;
    }
    FollowSight(frame, p);
    LearnKeys();
    Tracker.Update(frame, p.Targets, [this](float x, float y) { return InView(x, y); });
    for (const TSeenMagnet& m : p.Magnets) {
        bool known = false;
        for (const TSeenMagnet& k : Magnets)
            known = known || (std::abs(k.X - m.X) < 10 && std::abs(k.Y - m.Y) < 10);
        if (!known) Magnets.push_back(m);
    }
    if (Dark)
        Explored.LookAround(SightX, SightY, kLight);
    else
        Explored.LookAround(375, 230, 1000);
}

// Picks the one sight that is the player's (a cross shot shows four more) and notices when a
// flight has ended by itself or began without the person meaning it to.
void TPerson::FollowSight(int frame, const TPercept& p) {
    float ex = kStartX, ey = kStartY;
    const bool flying = Flight.Launched() && frame > Flight.LaunchedAt();
    if (flying) {
        const TMentalSight s = Flight.Judge(frame - 1, frame, Floor(), Pushed);
        ex = s.X;
        ey = s.Y;
    }
    const TSeenSight* best = nullptr;
    float bestDistance = 1e9f;
    for (const TSeenSight& s : p.Sights) {
        float d = std::hypot(float(s.X) - ex, float(s.Y) - ey);
        if (AtStart(float(s.X), float(s.Y))) d = std::min(d, 20.0f);  // it may have come back
        if (d < bestDistance) {
            bestDistance = d;
            best = &s;
        }
    }
    if (!best) return;
    SightX = float(best->X);
    SightY = float(best->Y);
    const bool atStart = AtStart(SightX, SightY);
    if (Mode == kFlying && flying) {
        if (atStart && SeenAway) {
            // The shot went off by itself: at the edge of the field or by a magnet.
            Flight.Push(frame - 1, Floor(), Pushed);
            std::vector<std::pair<int, TIntent>> later;
            for (const auto& press : Flight.PressList())
                if (press.first >= frame) later.push_back(press);
            Flight = TFlight();
            Mode = kWaiting;
            ResultAt = frame + 2;
            StartEpisode();
            if (!later.empty()) {  // pressed meanwhile: that set it off again
                Flight.Pushed = Pushed;
                for (const auto& press : later) Flight.Pressed(press.first, press.second);
                Mode = kFlying;
            }
            if (Trace) std::fprintf(stderr, "person %d: the shot went off by itself\n", frame);
            return;
        }
        if (!atStart) SeenAway = true;
        Flight.Seen(frame, SightX, SightY);
    } else if (Mode == kWaiting && !atStart && frame > LastPress && LastPress >= 0 &&
               !Flight.Launched()) {
        // Flying although the person thought it waited: the last press set it off.
        Flight.Pushed = Pushed;
        Flight.Pressed(LastPress, kLaunch);
        Flight.Seen(frame, SightX, SightY);
        Mode = kFlying;
        SeenAway = true;
    } else if (Flight.Launched() && frame <= Flight.LaunchedAt()) {
        Flight.Seen(frame, SightX, SightY);
    }
}

// Mirrored keys show as presses that do the opposite of what they were meant to, or nothing
// at all where a speed could only have grown.
void TPerson::LearnKeys() {
    if (!Flight.Launched()) return;
    const float floor = Floor();
    Flight.NewEffects(Known, [&](TIntent intent, float before, float change) {
        const bool xAxis = intent == kFasterX || intent == kSlowerX;
        const float meant = intent == kFasterX || intent == kFasterY ? 1.0f : -1.0f;
        bool& mirror = xAxis ? MirrorX : MirrorY;
        int& doubt = xAxis ? DoubtX : DoubtY;
        if (change * meant <= -0.5f) {
            ++doubt;
        } else if (meant > 0 && std::abs(change) < 0.35f && before <= floor + 0.35f) {
            ++doubt;
        } else if (change * meant >= 0.5f) {
            doubt = 0;
        }
        if (doubt >= 2) {
            mirror = !mirror;
            doubt = 0;
            if (Trace) std::fprintf(stderr, "person %d: the keys seem turned round\n", Known);
        }
    });
}

TPlanRequest TPerson::Request(bool waiting, bool careless) {
    TPlanRequest r;
    r.Now = Now;
    r.Waiting = waiting;
    r.Floor = Floor();
    r.PressGap = Traits.PressGap;
    r.NextPress = std::max(Now, LastPress + Traits.PressGap);
    r.Horizon = kHorizon;
    r.Slip = Traits.TimingError;
    if (!waiting) r.Intended = Intended;
    if (waiting) {
        r.Sight = TMentalSight();
        r.Sight.Ax = Pushed.Edges ? 0 : Pushed.Ax;
        r.Sight.Ay = Pushed.Edges ? 0 : Pushed.Ay;
        r.Sight.Edge = Pushed.Edges ? Pushed.Edge : 0;
    } else {
        r.Sight = Flight.Judge(Known, Now, r.Floor, Pushed);
    }
    for (const TSeenMagnet& m : Magnets)
        r.Avoid.push_back(
            {float(m.X), float(m.Y),
             kMagnetBerth * float(kMagnetSide[std::clamp(m.Size, 0, kDiscSizes - 1)])});
    PathTracks.clear();
    const std::vector<TTrack>& tracks = Tracker.Tracks();
    for (size_t k = 0; k < tracks.size(); ++k) {
        const TTrack& t = tracks[k];
        if (t.Dead || (t.FiredAt >= 0 && Known < t.FiredAt + 3)) continue;
        if (!t.Settled) continue;
        if (t.Moving() && Known - t.LastSeen > 3) continue;  // lost from sight: where is it?
        TFuturePath path;
        path.Track = int(k);
        path.AimRadius = AimRadius(t);
        path.Penalty = kMissPenalty * float(t.Missed);
        for (int i = 0; i <= kHorizon; ++i) {
            float x, y;
            t.PositionAt(Now + i, x, y);
            path.X.push_back(x + AimX);
            path.Y.push_back(y + AimY);
            path.Fireable.push_back(careless || (t.ShowsAt(Now + i) && t.SteadyAt(Now + i)));
        }
        if (int(k) == AimedTrack) r.Aimed = int(r.Targets.size());
        r.Targets.push_back(std::move(path));
        PathTracks.push_back(int(k));
    }
    return r;
}

uint16_t TPerson::KeyFor(TIntent intent) const {
    switch (intent) {
        case kFasterX:
            return MirrorX ? VK_LEFT : VK_RIGHT;
        case kSlowerX:
            return MirrorX ? VK_RIGHT : VK_LEFT;
        case kFasterY:
            return MirrorY ? VK_DOWN : VK_UP;
        case kSlowerY:
            return MirrorY ? VK_UP : VK_DOWN;
        default:
            return VK_SPACE;
    }
}

void TPerson::Press(TIntent intent) {
    const uint16_t key = KeyFor(intent);
    Form.FormKeyDown(key);
    PressLog.push_back({Now, key});
    LastPress = Now;
    if (!Flight.Launched()) Flight.Pushed = Pushed;
    Flight.Pressed(Now, intent);
    Mode = kFlying;
}

void TPerson::Fire(int target) {
    Form.FormKeyDown(VK_SPACE);
    PressLog.push_back({Now, VK_SPACE});
    LastPress = Now;
    if (target >= 0 && target < int(PathTracks.size()))
        Tracker.FiredAt(PathTracks[size_t(target)], Now);
    if (Trace) std::fprintf(stderr, "person %d: fire\n", Now);
    Flight.Push(Known, Floor(), Pushed);
    Flight = TFlight();
    Mode = kWaiting;
    ResultAt = Now + 3;
    StartEpisode();
}

void TPerson::Decide() {
    if (Now < LastPress + Traits.PressGap) return;  // the hand is not ready again yet
    if (Mode == kWaiting)
        PlanLaunch();
    else
        SteerFlight();
}

void TPerson::PlanLaunch() {
    if (Known < ResultAt || Now < NextPlan) return;
    NextPlan = Now + kReplan;
    ++Idle;
    // The longer no sure shot shows, the less sure a shot the person settles for.
    const int waited = Idle * kReplan;
    TPlanRequest r = Request(true, waited > kImpatient);
    const float looser = waited > kImpatient ? 3.0f : waited > kPatient ? 2.0f : 1.0f;
    for (TFuturePath& t : r.Targets) t.AimRadius *= looser;
    TPlan plan = BestShot(r);
    if (!plan.Found && Dark && (r.Targets.empty() || waited > kPatient))
        plan = BestLookAround(r, Explored, kLight);
    if (!plan.Found && waited > 2 * kImpatient) {
        plan.Found = true;  // nothing in reach for long: try a flight anyway
        plan.Presses = {{r.NextPress, kLaunch}};
    }
    if (!plan.Found || plan.Presses.empty()) return;
    if (plan.Presses.front().first > Now) {
        NextPlan = std::min(NextPlan, plan.Presses.front().first);
        return;
    }
    if (Trace)
        std::fprintf(stderr, "person %d: set off, %zu presses, %s %d\n", Now, plan.Presses.size(),
                     plan.FireAt >= 0 ? "shot at frame" : "looking around", plan.FireAt);
    Follow(plan);
}

// Presses the first key of a plan and keeps the rest of it in mind.
void TPerson::Follow(const TPlan& plan) {
    AimedTrack = plan.Target >= 0 ? PathTracks[size_t(plan.Target)] : -1;
    Intended.clear();
    for (size_t i = 1; i < plan.Presses.size(); ++i) Intended.push_back(plan.Presses[i].second);
    Press(plan.Presses.front().second);
}

void TPerson::SteerFlight() {
    if (FireAt >= 0) {  // the shot is on its way from the hand: no second thoughts
        if (Now >= FireAt) Fire(FireTarget);
        return;
    }
    TPlanRequest r = Request(false);
    // About to go out of the field: a press now would only set the next flight off.
    const bool goingOut = FramesToGo(r) <= Reaction + kOutMargin;
    TPlan plan = BestShot(r);
    if (!plan.Found && r.Aimed >= 0) {
        // The target it was going for no longer looks a sure hit: near enough will do.
        r.Targets[size_t(r.Aimed)].AimRadius *= kNearEnough;
        plan = BestShot(r);
    }
    if (!plan.Found) {
        // Nothing to hit on this flight: let it go, keep it from standing still, and in the end
        // fire to have it back at the start.
        if (++NoShot > kStalled) {
            Fire(-1);
        } else if (!goingOut && std::min(r.Sight.Vx, r.Sight.Vy) < 0.8f) {
            Press(r.Sight.Vx < r.Sight.Vy ? kFasterX : kFasterY);
        }
        return;
    }
    NoShot = 0;
    if (!plan.Presses.empty()) {
        // A press only when it is clearly worth it over flying on as it goes.
        const TPlan onward = ShotAsItFlies(r);
        if (onward.Found && onward.Score <= plan.Score + 6) plan = onward;
    }
    if (!plan.Presses.empty()) {
        if (plan.Presses.front().first <= Now && !goingOut) Follow(plan);
        return;
    }
    // Set the hand to fire when the moment is near; it fires a little early or late.
    if (plan.Target >= 0) AimedTrack = PathTracks[size_t(plan.Target)];
    if (plan.FireAt - Now <= std::max(0, -FireSlip)) {
        FireAt = std::max(Now, plan.FireAt + FireSlip);
        FireTarget = plan.Target;
        if (Now >= FireAt) Fire(FireTarget);
    }
}
