#pragma once
#include <cstdint>

#include "game/game.h"
#include "gameplay/sight_rules.h"

// What a player foresees: where the targets will be and how the sight would fly. It copies the
// game's state and steps its own copy, so looking ahead never changes the game.

struct TAim {
    bool Found = false;
    int Wait = 0;    // frames to wait at the start before setting off
    int SpeedX = 1;  // the speeds to set with the arrow keys
    int SpeedY = 1;
    int Frames = 0;  // flight frames until the sight is over the target
    int Target = -1;
    bool Centre = false;
};

// The arrow presses a player makes after a frame to hold the planned speeds against wind and
// pulls: -1, 0 or +1 per axis (before any mirroring of the keys).
void HoldPresses(float speedX, float speedY, int planX, int planY, int& dx, int& dy);

class TPredictor {
public:
    explicit TPredictor(const TGame& game);

    // Advances the copied targets by one frame of motion and animation.
    void StepTargets();
    // One frame of the flying sight under wind, magnetic edges and magnets; false when the
    // shot would go off by itself (the field's edge or a magnet).
    bool StepSight(TSightState& s) const;
    // The target that counts at a point of the field, as the game's hit test decides.
    THitResult HitAt(int32_t x, int32_t y) const;

    // Searches waits, speeds and flight times for a shot at a target that needs a hit.
    static TAim FindAim(const TGame& game, int maxWait);

    TTargetRec Targets[kTargetCount + 1];

private:
    TSightRules Rules;
    bool TimeStop = false;
    bool BigTargets = false;
};
