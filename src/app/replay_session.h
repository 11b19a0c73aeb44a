#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "app/form1.h"
#include "app/logged_files.h"
#include "app/recording.h"

// The main window's recording or replay while it runs.
struct TForm1::TSession {
    bool Replaying = false;
    std::string Path;      // where a recording is written, or the replay was read from
    TRecording Recording;  // being written, or being played
    std::unique_ptr<TLoggedFiles> Files;
    std::vector<std::string> Warnings;
    bool Started = false;
    bool KeepWrites = false;  // a replay writes the game's files to memory only
    // Replay
    size_t Next = 0;         // the next event to deliver
    size_t NextListing = 0;  // the next listing to give the game
    int Speed = 1;
    bool Paused = false;
    bool Over = false;  // handed over: the game takes live input again
    bool PointerKnown = false;
    int PointerX = 0, PointerY = 0;
    // Recording
    bool LastActive = true;
    bool LoggedPointer = false;  // a pointer event has been written
    bool LastPointerKnown = false;
    int LastX = 0, LastY = 0;
    bool Saved = false;
};
