#pragma once
#include <memory>
#include <vector>

#include "platform/surface.h"

class TDIB;
class TDXDraw;

// An indexed list of owned drawable surfaces, in the order they were added.
class TSurfaceCollection {
public:
    // Makes a surface from the bitmap's size and pixels (the caller keeps the bitmap) and
    // appends it; returns its index.
    int AddSurface(TDXDraw* device, const TDIB& dib);
    int AddSurface(TDirectDrawSurface surface);
    TDirectDrawSurface& GetSurface(int index) { return *FItems[index]; }
    const TDirectDrawSurface& GetSurface(int index) const { return *FItems[index]; }
    int Count() const { return int(FItems.size()); }
    bool Valid(int index) const { return index >= 0 && index < Count(); }
    void Clear() { FItems.clear(); }
    void Delete(int index);

private:
    std::vector<std::unique_ptr<TDirectDrawSurface>> FItems;
};
