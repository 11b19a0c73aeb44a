#pragma once
#include <mutex>
#include <string>
#include <vector>

#include "platform/dib.h"
#include "platform/surface.h"

// One named picture of the picture list, with its transparency and the surface made from it.
struct TPictureCollectionItem {
    std::string Name;
    TDIB Picture;
    bool Transparent = true;
    TColor TransparentColor = clBlack;
    TDirectDrawSurface Surface;
};

// The window's picture list: pictures found by position or by exact name.
class TDXImageList {
public:
    std::vector<TPictureCollectionItem> Items;
    // Held by the loading screen while it reads the list and by the graphics worker while it
    // replaces a picture or rebuilds the surfaces.
    std::mutex Lock;

    int Count() const { return int(Items.size()); }
    int Find(const std::string& name) const;  // -1 if absent
    bool Valid(int k) const { return k >= 0 && k < Count(); }

    // Turns every picture into a drawable surface with its own colour key.
    void Restore();
    // Draws item k with its top-left corner at (x, y), honouring the item's transparency.
    void Draw(int k, TDirectDrawSurface& target, int x, int y) const;
    int Width(int k) const { return Items[k].Surface.Width(); }
    int Height(int k) const { return Items[k].Surface.Height(); }
};
