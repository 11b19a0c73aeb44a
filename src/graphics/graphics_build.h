#pragma once
#include <memory>

class TGame;
class TGraphCollection;

// The graphics build of the start-up in steps: the containers' pictures become surfaces, the
// generated discs, the font and its shadow, the night picture and the magnets are made, and the
// picture list is made drawable. Each Step finishes one part; a failure sets the game's
// LoadError and ends the build. Collections reached stay filled, the others stay empty.
class TGraphicsBuild {
public:
    explicit TGraphicsBuild(TGame& game);
    ~TGraphicsBuild();
    TGraphicsBuild(const TGraphicsBuild&) = delete;
    TGraphicsBuild& operator=(const TGraphicsBuild&) = delete;

    // Runs the next step; false once the build has ended, finished or failed.
    bool Step();

private:
    bool RunStep(int step);  // false to end the build early (a container is missing)

    TGame& FGame;
    std::unique_ptr<TGraphCollection> FPictures;  // the container being read
    int FNext = 0;
};
