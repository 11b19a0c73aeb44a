#pragma once

class TGame;

// The graphics worker's body: runs the whole graphics build on its own thread, frees what the
// platform keeps for the thread, then clears the game's busy flag (release order) as its last
// action.
class TInitializeGraphThread {
public:
    explicit TInitializeGraphThread(TGame& game) : Game(game) {}
    void Execute();

    TGame& Game;
};
