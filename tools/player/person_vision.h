#pragma once
#include <vector>

#include "person_sprites.h"
#include "platform/surface.h"

class TDXImageList;
class TSurfaceCollection;

// What the eye made out in one frame. Positions are pixels of the field.
struct TSeenSight {
    int X = 0, Y = 0;       // the middle of the sight
    bool OnTarget = false;  // drawn in its "over a target" look
};

struct TSeenTarget {
    int X = 0, Y = 0;  // the foot of the picture, where its disc has its middle
    int Picture = 0;
    int Radius = 0;     // of the disc under it; 0 when no disc could be made out
    bool Ring = false;  // the disc's middle ring is see-through
};

struct TSeenMagnet {
    int X = 0, Y = 0;
    int Size = 0;  // 0 large, 1 medium, 2 small, from the size of its picture
};

struct TPercept {
    bool Dark = false;  // most of the field is black: night, with light only around the sight
    bool MagnetIcon = false, MirrorIcon = false;  // the display shows these effects
    std::vector<TSeenSight> Sights;
    std::vector<TSeenTarget> Targets;
    std::vector<TSeenMagnet> Magnets;
};

// The eye: it knows the look of the sight, the target pictures and the magnets (the game's art)
// and finds them in a drawn frame. It reads nothing but the frame's pixels.
class TVision {
public:
    TVision(const TDXImageList& pictures, const TSurfaceCollection& targetPictures,
            const TSurfaceCollection (&magnetFrames)[3], const TSurfaceCollection& backgrounds);

    TPercept Look(const TDirectDrawSurface& frame) const;
    // The disc drawn around a target's foot: its radius (0 when none shows) and whether its
    // middle ring is see-through.
    static int DiscAt(const TDirectDrawSurface& frame, int x, int y, bool& ring);

private:
    TSpriteFinder Finder;
};
