#pragma once
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "person_plan.h"

// The pushes on the flying sight the person has seen: wind, or the pull of the field's edges
// when the display shows that they pull (then Edges is set).
struct TPush {
    float Ax = 0, Ay = 0, Edge = 0;
    bool Edges = false;
};

// What the person remembers of the current flight of the sight: when it set it off, what it
// pressed since, and where it saw the sight. From these it judges where the sight is now.
class TFlight {
public:
    // The person's presses, the first of which set the sight off.
    void Pressed(int frame, TIntent intent) { Presses.push_back({frame, intent}); }
    void Seen(int frame, float x, float y) { Positions[frame] = {x, y}; }
    bool Launched() const { return !Presses.empty(); }
    int LaunchedAt() const { return Presses.empty() ? -1 : Presses.front().first; }
    const std::vector<std::pair<int, TIntent>>& PressList() const { return Presses; }

    // The sight at frame `known`, the last frame the person has seen, judged from the sightings
    // of this flight, then carried on to frame `now` through the presses made since. While the
    // flight is too short to show the push on the sight, `prior` is taken for it.
    TMentalSight Judge(int known, int now, float floor, const TPush& prior) const;
    // The push on the sight seen in this flight; false when the flight was too short to tell.
    bool Push(int known, float floor, TPush& push) const;

    // For each press whose effect has now been seen and not yet reported: the press, the speed
    // on its axis before it and the change the person saw, beyond what the push gave.
    void NewEffects(int known, const std::function<void(TIntent, float, float)>& report);
    TPush Pushed;  // the push known before this flight

private:
    struct TStep {
        int Frame;     // the movement from this frame to the next
        float Dx, Dy;  // seen, right and upward
        float Ex, Ey;  // what the presses before it were meant to add to the speeds
        float Cx, Cy;  // the frames spent so far on the side the edges pull towards, less
                       // those on the other side
    };
    std::vector<TStep> Steps(int known, float floor) const;
    // Speeds at the launch and the push, fitted to the steps: speed = start + push * frames
    // (or the edges' pull * their frames) + the presses' effects.
    bool Fit(const std::vector<TStep>& steps, float& vx, float& vy, TPush& push) const;

    std::vector<std::pair<int, TIntent>> Presses;
    std::map<int, std::pair<float, float>> Positions;
    size_t Reported = 0;
};
