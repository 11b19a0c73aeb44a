#pragma once
#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include "game/game.h"
#include "gameplay/sight_rules.h"
#include "person_flight.h"
#include "person_plan.h"
#include "person_tracks.h"
#include "person_vision.h"

class TForm1;

// How a person differs from an oracle: the times are frames of 25 ms.
struct TPersonTraits {
    int ReactionMin = 8, ReactionMax = 12;  // 200 to 300 ms from seeing to acting
    int PressGap = 8;                       // at least 200 ms between presses: 5 a second
    float AimError = 2.0f;                  // pixels, spread of the point aimed at
    float TimingError = 1.0f;               // frames, spread of the moment of the shot
    float EyeError = 0.7f;                  // pixels, spread of where the eye puts a target
};

struct TPress {
    int Frame = 0;  // frames since the level started
    uint16_t Key = 0;
};

// A player that plays like a person: it sees only the drawn frames, judges speeds from what it
// saw in the last frames, acts on what it saw a reaction time ago, presses keys no faster than
// a hand does and aims with some error. It knows the game from its manual and its art.
class TPerson {
public:
    explicit TPerson(TForm1& form, TPersonTraits traits = {});

    // A level begins on a difficulty: everything seen of the last one is forgotten. The seed
    // makes the person's slips of this level.
    void NewLevel(TDifficulty difficulty, uint32_t seed);
    // The game has drawn a frame of play: look at it, then press what was decided.
    void Frame();

    const std::vector<TPress>& Presses() const { return PressLog; }
    bool Trace = false;  // tells every decision on standard error

private:
    enum TMode { kWaiting, kFlying };

    void Perceive(int frame);
    void FollowSight(int frame, const TPercept& p);
    void LearnKeys();
    void Decide();
    void PlanLaunch();
    void SteerFlight();
    // What the person knows, for a plan; a careless one also shoots where a target may not be.
    TPlanRequest Request(bool waiting, bool careless = false);
    void Press(TIntent intent);
    void Follow(const TPlan& plan);
    void Fire(int target);
    void StartEpisode();
    uint16_t KeyFor(TIntent intent) const;
    bool InView(float x, float y) const;
    float Floor() const { return Difficulty == dfChildren ? 0.0f : 1.0f; }

    TForm1& Form;
    TDifficulty Difficulty = dfNormal;
    TPersonTraits Traits;
    std::mt19937 Random;
    TVision Eye;

    int Now = -1;    // the frame just drawn, counted from the level's start
    int Known = -1;  // the last frame the person has taken in
    int Reaction = 10;
    std::map<int, TPercept> Percepts;  // drawn but not yet taken in
    TTracker Tracker;
    std::vector<TSeenMagnet> Magnets;
    TExplored Explored;
    bool Dark = false;
    float SightX = kSightStartX;  // where the sight was last seen
    float SightY = kFieldHeight - kSightStartAboveBottom;
    bool SeenAway = false;  // the sight was seen away from its start in this flight

    TMode Mode = kWaiting;
    TFlight Flight;
    int LastPress = -1000;
    int ResultAt = 0;  // the first frame that shows how the last shot went
    int NextPlan = 0;
    int Idle = 0;
    float AimX = 0, AimY = 0;  // this shot's error in the aimed point
    int FireSlip = 0;          // and in its moment
    int FireAt = -1;           // the moment the hand is set to fire at
    int FireTarget = -1;
    int NoShot = 0;                 // frames of this flight without a shot in view
    std::vector<TIntent> Intended;  // the presses still to make of the plan followed
    int AimedTrack = -1;            // the target this flight is meant for
    std::vector<int> PathTracks;    // track of each target of the last request
    bool MirrorX = false, MirrorY = false;
    int DoubtX = 0, DoubtY = 0;
    TPush Pushed;  // the push on the sight seen in this level's flights
    bool MirrorShown = false;
    std::vector<TPress> PressLog;
};
