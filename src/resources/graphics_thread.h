#pragma once

class TGame;

// The graphics worker: builds every picture of the game on its own thread, then clears the
// game's busy flag (release order) as its last action. Nobody joins it.
class TInitializeGraphThread {
public:
    explicit TInitializeGraphThread(TGame& game) : Game(game) {}
    void Execute();

    TGame& Game;
};

// Starts a detached worker for the game.
void StartGraphicsThread(TGame& game);
