#pragma once
#include <deque>
#include <functional>
#include <vector>

#include "person_vision.h"

// One target as the person follows it from frame to frame: where it was seen, how fast it
// goes, whether it runs to and fro, jumps or blinks. Everything is learnt from sightings.
struct TTrack {
    struct TSighting {
        int Frame;
        float X, Y;
    };
    int Picture = 0;
    int Radius = 0;  // of its disc, 0 while none was made out
    bool Ring = false;
    std::deque<TSighting> Seen;  // the latest sightings, oldest first
    float X = 0, Y = 0;          // where it was last seen
    int LastSeen = -1;
    float Vx = 0, Vy = 0;  // pixels a frame, y downward
    bool Settled = false;  // seen long enough in a row for its motion to be trusted
    float MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
    bool Turns = false;  // seen turning back: it runs to and fro between MinX..MaxX, MinY..MaxY
    int LastDirX = 0, LastDirY = 0;
    // Jumps: it stands, then shows up elsewhere at once, going round its points.
    struct TStop {
        float X, Y;
        int Stay;  // frames it stood there; 0 while unknown
    };
    std::vector<TStop> Stops;  // in the order it was seen at them; the last is where it is
    int ArrivedAt = -1;        // when it was first seen where it stands now
    bool ArrivalSeen = false;  // that moment was seen, so its stay can be timed
    int Stay = 0;              // the last stay timed; 0 unknown
    int Round = 0;             // how many stops make one round, once it came back to one
    // Blinks: it vanishes and shows again in a rhythm.
    int VanishedAt = -1, Period = 0, Hidden = 0;
    int UnseenInView = 0;  // frames in a row its place was in view without it
    int FiredAt = -1;      // when the person last fired at it
    int Missed = 0;        // shots at it that it outlived
    bool Dead = false;

    bool Moving() const { return Vx * Vx + Vy * Vy > 0.04f; }
    bool Jumps() const { return Stops.size() >= 2; }
    // Where it will be at a frame, by what was seen of it.
    void PositionAt(int frame, float& x, float& y) const;
    // Whether it will show at a frame, by its rhythm; true while no rhythm is known.
    bool ShowsAt(int frame) const;
    // Whether it stands still at a frame, not about to jump or just landed (true for targets
    // that never jumped).
    bool SteadyAt(int frame) const;
    void Jumped(int frame, float x, float y);
};

// Follows the targets seen in each frame.
class TTracker {
public:
    // Takes one frame's sightings; inView tells whether a point of the field could be seen.
    void Update(int frame, const std::vector<TSeenTarget>& seen,
                const std::function<bool(float, float)>& inView);
    // The person fired at the track at a frame: if it vanishes soon after, it was hit.
    void FiredAt(int track, int frame);
    std::vector<TTrack>& Tracks() { return All; }
    const std::vector<TTrack>& Tracks() const { return All; }
    void Clear() { All.clear(); }

private:
    void Sighted(TTrack& t, int frame, const TSeenTarget& s);
    void Estimate(TTrack& t);
    std::vector<TTrack> All;
};
