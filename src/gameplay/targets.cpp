#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/game.h"
#include "gameplay/gameplay_util.h"
#include "gameplay/target_motion.h"
#include "platform/dxdraw.h"

namespace {

constexpr int32_t kFadingCycle = 70;
constexpr int32_t kDissolvingCycle = 39;
constexpr int32_t kColourCycle = 48;
constexpr int32_t kExplosionFrames = 10;

// The layers a target is drawn from: its picture, its disc frames and its own frames. A layer
// whose frame is not in its set is left out.
struct TTargetLayers {
    TDirectDrawSurface& Dest;
    const TTargetRec& Target;
    const TDirectDrawSurface* Picture;  // nullptr when the picture index is outside the set
    const TSurfaceCollection* Discs;    // nullptr for the types without a disc
    const TSurfaceCollection& Own;

    int DiscCount() const { return Discs ? Discs->Count() : 0; }

    void DrawPicture() const {
        if (!Picture) return;
        Dest.Draw(Target.X - Picture->Width() / 2, Target.Y - Picture->Height(), *Picture, true);
    }
    void DrawDisc(int k) const {
        if (!Discs || !Discs->Valid(k)) return;
        const TDirectDrawSurface& first = Discs->GetSurface(0);
        Dest.Draw(Target.X - first.Width() / 2, Target.Y - first.Height() / 2, Discs->GetSurface(k),
                  true);
    }
    // Own frames stand where the picture stands.
    void DrawOwn(int k) const {
        if (!Own.Valid(k)) return;
        const TDirectDrawSurface& frame = Own.GetSurface(k);
        const int w = Picture ? Picture->Width() : frame.Width();
        const int h = Picture ? Picture->Height() : frame.Height();
        Dest.Draw(Target.X - w / 2, Target.Y - h, frame, true);
    }
    // The hit target turns and fades about its own centre, which stands on the target's point.
    void DrawExplosion(int32_t p) const {
        if (Picture && p < 15)
            Dest.DrawRotateAlpha(Target.X, Target.Y, *Picture, 18 * p, 255 - 18 * p, true);
        if (p < kExplosionFrames) DrawDisc(p);
    }
};

// Shown up to phase 25 (a negative starting phase included), fading out to 34, hidden to 60,
// fading in from 61 to 70. A starting phase above 70 is shown as 70, the first frame of the
// fade-in: the target stays visible, as the hit test counts it.
void DrawFading(const TTargetLayers& l, int32_t phase) {
    const int32_t p = std::min(phase, kFadingCycle);
    if (p <= 25) {
        l.DrawPicture();
        l.DrawDisc(0);
    } else if (p <= 34) {
        l.DrawOwn(p - 25);
        l.DrawDisc(p - 24);
    } else if (p >= 61) {
        l.DrawOwn(70 - p);
        l.DrawDisc(71 - p);
    }
}

// The glint's frame c/2 + p while that lies inside the set, else the resting frame 0: a phase
// outside -19..20 rests.
int GlintFrame(int discCount, int32_t phase) {
    const int64_t k = int64_t(discCount / 2) + phase;
    return k > 0 && k < discCount ? int(k) : 0;
}

void DrawLayersByType(const TTargetLayers& l, uint8_t type, int32_t phase) {
    switch (type) {
        case ttPlain:
        case ttRing:
            l.DrawPicture();
            l.DrawDisc(0);
            break;
        case ttGlint:
            l.DrawPicture();
            l.DrawDisc(GlintFrame(l.DiscCount(), phase));
            break;
        case ttFading:
            DrawFading(l, phase);
            break;
        case ttDissolving: {
            // Phases 0..39 crumble and build up; others are brought into that cycle first.
            const int32_t p = WrapIndex(phase, kDissolvingCycle);
            const int32_t k = p < 20 ? p : 39 - p;
            l.DrawOwn(k);
            l.DrawDisc(k);
            break;
        }
        case ttColourCycle:
            // A phase past the set shows no disc; a negative one is taken from within the cycle.
            l.DrawPicture();
            l.DrawDisc(phase >= 0 ? phase : WrapIndex(phase, kColourCycle));
            break;
        case ttExploding:
            // A phase below 0 is shown as the explosion's first frame.
            l.DrawExplosion(std::max(phase, 0));
            break;
        default:  // ttPictureOnly
            l.DrawPicture();
            break;
    }
}

}  // namespace

namespace {
int32_t ClampPhase(int64_t v) {
    return int32_t(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()));
}

void AdvanceDiscPhase(TTargetRec& t) {
    const int64_t next = int64_t(t.Phase1) + 1;
    switch (t.Type) {
        case ttGlint:
            t.Phase1 = ClampPhase(next > 20 ? next - 40 : next);
            break;
        // The remainder keeps the dividend's sign: a negative phase counts up to 0 first.
        case ttFading:
            t.Phase1 = int32_t(next % kFadingCycle);
            break;
        case ttDissolving:
            t.Phase1 = int32_t(next % kDissolvingCycle);
            break;
        case ttColourCycle:
            t.Phase1 = int32_t(next % kColourCycle);
            break;
        case ttExploding:
            t.Phase1 = ClampPhase(next);
            if (t.Phase1 == kExplosionFrames) t.Visible = 0;
            break;
        default:
            break;
    }
}

// The path point after index i: the path wraps after point 19 and before the first point from
// index 1 on whose Frames is 0.
int32_t NextPathIndex(const TTargetRec& t, int32_t i) {
    const int32_t next = i + 1;
    if (next >= kPathPoints || t.Path[next].Frames == 0) return 0;
    return next;
}

void GlideStep(TTargetRec& t) {
    bool arrived = false;
    if (t.PathIndex < 0) {
        t.PathIndex = 0;
        t.PosX = float(t.X);
        t.PosY = float(t.Y);
        arrived = true;
    }
    if (t.PathIndex >= kPathPoints) t.PathIndex = 0;
    const TPathPoint& at = t.Path[t.PathIndex];
    if (arrived || (t.X == at.X && t.Y == at.Y)) {
        // Set up the next stretch and rest this frame. A stretch of no frames takes one.
        t.PathIndex = NextPathIndex(t, t.PathIndex);
        const TPathPoint& q = t.Path[t.PathIndex];
        const double frames = std::max<int64_t>(int64_t(q.Frames) + 1, 1);
        t.StepX = float((double(q.X) - t.X) / frames);
        t.StepY = float((double(q.Y) - t.Y) / frames);
        return;
    }
    t.PosX += t.StepX;
    t.PosY += t.StepY;
    t.X = RoundToCoordinate(t.PosX);
    t.Y = RoundToCoordinate(t.PosY);
}

void JumpStep(TTargetRec& t) {
    if (t.PathIndex < 0 || t.PathIndex >= kPathPoints) t.PathIndex = 0;
    t.Phase2 = ClampPhase(int64_t(t.Phase2) + 1);
    if (t.Phase2 < t.Path[t.PathIndex].Frames) return;
    t.Phase2 = 0;
    t.PathIndex = NextPathIndex(t, t.PathIndex);
    t.X = t.Path[t.PathIndex].X;
    t.Y = t.Path[t.PathIndex].Y;
}

}  // namespace

void StepTarget(TTargetRec& t, bool timeStop) {
    AdvanceDiscPhase(t);
    if (timeStop) return;  // the time stop holds every target where it is
    if (t.GoType == gtGlide)
        GlideStep(t);
    else if (t.GoType == gtJump)
        JumpStep(t);
}

THitResult HitTestTargets(const TTargetRec (&targets)[kTargetCount + 1], bool bigTargets, int32_t x,
                          int32_t y) {
    for (int n = 1; n <= kTargetCount; ++n) {
        const TTargetRec& t = targets[n];
        if (!t.Visible) continue;
        const float r = float(kDiscRadius[bigTargets ? 0 : SizeIndex(t.Size)]);
        const float third = r / 3.0f;
        const float mid = (r + third) / 2.0f;
        const float d = PointDistance(t.X, t.Y, x, y);
        const bool centre = third + 1.0f > d;
        if (d >= r + 1.0f) continue;
        bool counts = true;
        switch (t.Type) {
            case ttFading:  // hidden from phase 35 on, but hittable again from 51
                counts = t.Phase1 < 35 || t.Phase1 > 50;
                break;
            case ttRing:  // deliberate: the middle ring lets the shot through
                counts = centre || d > mid - 1.0f;
                break;
            case ttExploding:
                counts = false;
                break;
            default:
                break;
        }
        if (counts) return THitResult{n, centre, true};
    }
    return THitResult{};
}

void TGame::DrawTargets() { DrawTargetsAs(Level.Targets); }

void TGame::DrawTargetsAs(const TTargetRec (&shown)[kTargetCount + 1]) {
    for (int n = 1; n <= kTargetCount; ++n)
        if (shown[n].Visible) DrawTargetAs(n, shown[n]);
}

void TGame::DrawTarget(int n) {
    if (n >= 1 && n <= kTargetCount) DrawTargetAs(n, Level.Targets[n]);
}

void TGame::StepTargets() {
    for (int n = 1; n <= kTargetCount; ++n)
        if (Level.Targets[n].Visible) AnimateTarget(n);
}

void TGame::DrawTargetAs(int n, const TTargetRec& t) {
    if (Draw && NearTheField(t.X, t.Y)) {
        const int s = TargetSizeIndex(*this, t);
        const uint8_t discType = t.Type == ttExploding ? uint8_t(ttDissolving) : t.Type;
        const TSurfaceCollection* discs =
            discType < kDiscTypes ? &DiscFrames[s][discType] : nullptr;
        const TDirectDrawSurface* picture = TargetPictures.Valid(t.PictureIndex)
                                                ? &TargetPictures.GetSurface(t.PictureIndex)
                                                : nullptr;
        const TTargetLayers layers{Draw->Surface, t, picture, discs, PerTargetFrames[n]};
        DrawLayersByType(layers, t.Type, t.Phase1);
    }
}

void TGame::AnimateTarget(int n) {
    if (n < 1 || n > kTargetCount) return;
    StepTarget(Level.Targets[n], BonusTimers[bnTimeStop] > 0);
}

void TGame::DrawMagnets() {
    for (int n = 1; n <= kMagnetCount; ++n)
        if (Level.Magnets[n].Visible) DrawMagnet(n);
}

void TGame::StepMagnets() {
    for (int n = 1; n <= kMagnetCount; ++n) {
        TMagnetRec& m = Level.Magnets[n];
        if (m.Visible) m.Phase = int32_t((int64_t(m.Phase) + 1) % kMagnetFrameCount);
    }
}

void TGame::DrawMagnet(int n) {
    if (n < 1 || n > kMagnetCount) return;
    const TMagnetRec& m = Level.Magnets[n];
    const TSurfaceCollection& frames = MagnetFrames[SizeIndex(m.Size)];
    const int k = WrapIndex(m.Phase, kMagnetFrameCount);
    if (!Draw || !frames.Valid(k) || !NearTheField(m.X, m.Y)) return;
    const TDirectDrawSurface& frame = frames.GetSurface(k);
    Draw->Surface.Draw(m.X - frame.Width() / 2, m.Y - frame.Height() / 2, frame, true);
}

THitResult TGame::HitTest(int32_t x, int32_t y) const {
    return HitTestTargets(Level.Targets, BonusTimers[bnBigTargets] > 0, x, y);
}
