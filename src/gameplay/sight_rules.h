#pragma once
#include <cstdint>

#include "common/play_measures.h"
#include "game/game.h"

// The sight's rules apart from the game object: its speeds and the arrow keys, its motion, the
// field's edges, the wind, the magnetic edges and the magnets. The game moves its sight with
// them, and a player looking ahead steps copies of the sight the same way.

constexpr int kSightStartX = 15;            // where the sight waits: this far from the left
constexpr int kSightStartAboveBottom = 30;  // and this far above the bottom edge
constexpr float kTopSightSpeed = 9.0f;
constexpr int kSightEdgeMargin = 10;         // the shot goes off once the sight is beyond it
constexpr float kMagnetFiringShare = 0.45f;  // of a magnet's side: nearer, it sets the shot off

struct TSightState {
    int32_t X = 0, Y = 0;
    float SpeedX = 1.0f;   // pixels per frame to the right
    float SpeedY = 1.0f;   // pixels per frame upward
    bool Waiting = false;  // at its start, not yet set off: it does not move, only magnets act
};

// What acts on the sight in a level.
struct TSightRules {
    TDifficulty Difficulty = dfNormal;
    bool Mirror = false;
    bool Wind = false;
    float WindX = 0.0f, WindY = 0.0f;
    bool MagneticEdges = false;
    TMagnetRec Magnets[kMagnetCount + 1] = {};  // 1..10
    int FieldWidth = kFieldWidth, FieldHeight = kFieldHeight;
};

// The game's sight and the rules of its current level.
TSightState SightState(const TGame& game);
TSightRules SightRules(const TGame& game);

// How one frame of the sight ended.
enum TSightStep : uint8_t {
    ssFlies,        // it goes on
    ssLeftField,    // beyond the edge margin: the shot goes off there
    ssMagnetFired,  // a magnet came so near that the shot goes off
};

// One arrow press on one speed: up to 9, or down to the floor (0 on children's difficulty,
// else 1). A speed already at or below the floor stays where it is.
float SteerSpeed(float speed, int direction, TDifficulty difficulty);
// An arrow press on both speeds, dx and dy each -1, 0 or 1; a mirrored level turns it round.
void SteerSight(TSightState& s, int dx, int dy, const TSightRules& rules);
// One frame's pulls and pushes: the magnets (on a waiting sight too), then, while it flies, the
// wind and the magnetic edges. True when a magnet sets the shot off; nothing after it acts.
bool ApplySightEffects(TSightState& s, const TSightRules& rules);
// One frame: a flying sight moves by its speeds in whole pixels (the fraction dropped toward
// zero), the edges are tested, the effects act and both speeds are kept within -9..9. Where
// the shot goes off the step ends.
TSightStep StepSight(TSightState& s, const TSightRules& rules);
