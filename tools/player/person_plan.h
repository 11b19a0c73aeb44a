#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "gameplay/sight_rules.h"

// What a press is meant to do; which key does it is the person's belief (mirrored levels).
enum TIntent : uint8_t { kLaunch, kFasterX, kSlowerX, kFasterY, kSlowerY };

// The sight as the person imagines it, from the game's manual: it starts at (15, 489) with both
// speeds at 1, each press changes one speed by 1 within 1..9 (0..9 on children's difficulty),
// the field's edges fire the shot. The pushes of wind and pulls are what the person has seen.
struct TMentalSight {
    float X = kSightStartX, Y = kFieldHeight - kSightStartAboveBottom;
    float Vx = 1, Vy = 1;  // pixels a frame, right and upward
    float Ax = 0, Ay = 0;  // change of speed a frame, as seen
    float Edge = 0;        // pull towards the nearest side and the nearer of top and bottom

    void Step();
    void Apply(TIntent intent, float floor);
    bool InField() const {
        return X >= kSightEdgeMargin && X <= kFieldWidth - kSightEdgeMargin &&
               Y >= kSightEdgeMargin && Y <= kFieldHeight - kSightEdgeMargin;
    }
};

// A target's foreseen places, one for each frame from now on, and whether a shot there counts.
struct TFuturePath {
    int Track = -1;
    float AimRadius = 0;  // how close the sight must come to the aimed point
    float Penalty = 0;    // frames a shot at it is thought to be worse (it was missed before)
    std::vector<float> X, Y;
    std::vector<uint8_t> Fireable;  // it shows and stays there
};

struct TZone {
    float X, Y, R;  // a circle the sight must not enter: a magnet fires it there
};

struct TPlanRequest {
    int Now = 0;
    bool Waiting = true;  // the sight waits at its start; the first press sets it off
    TMentalSight Sight;
    int NextPress = 0;  // the first frame a key may be pressed
    int PressGap = 8;   // frames between two presses
    float Floor = 1;
    int Horizon = 240;
    int MaxWait = 40;
    float Slip = 1;  // frames the person may fire early or late: fast passes are less sure
    std::vector<TFuturePath> Targets;  // Targets[i].X[k] is the place at frame Now + k
    std::vector<TZone> Avoid;
    std::vector<TIntent> Intended;  // the rest of the presses of the plan being followed
    int Aimed = -1;                 // the target aimed at so far; others must be clearly better
    float Loyalty = 30;             // frames by which they must be
};

struct TPlan {
    bool Found = false;
    std::vector<std::pair<int, TIntent>> Presses;  // frame of each press and what it is for
    int FireAt = -1;
    int Target = -1;  // index into TPlanRequest::Targets
    float Miss = 0;   // foreseen distance from the aimed point
    float Score = 1e9f;
};

// The quickest sure shot: when to set off and which presses, when to fire, at whom.
TPlan BestShot(const TPlanRequest& request);
// The best shot of a flying sight without any more presses.
TPlan ShotAsItFlies(const TPlanRequest& request);
// Frames until the flying sight, as it flies, leaves the field or meets a magnet (at most the
// horizon).
int FramesToGo(const TPlanRequest& request);

// Cells of the field the person has had in view, 30 pixels square.
struct TExplored {
    static constexpr int kCell = 30, kColumns = 25, kRows = 18;
    bool Seen[kColumns][kRows] = {};
    void LookAround(float x, float y, float radius);
    int Unseen() const;
};

// A flight that brings the most unseen cells into view, for finding targets in the dark.
TPlan BestLookAround(const TPlanRequest& request, const TExplored& explored, float radius);
