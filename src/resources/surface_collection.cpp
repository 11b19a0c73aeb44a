/*
 * Adds and removes surfaces held through pointers, so growing the list does not move the surfaces
 * themselves.
 */
#include "resources/surface_collection.h"

#include "platform/dib.h"

int TSurfaceCollection::AddSurface(TDXDraw* /*device*/, const TDIB& dib) {
    auto surface = std::make_unique<TDirectDrawSurface>();
    surface->LoadFromDIB(dib);
    FItems.push_back(std::move(surface));
    return Count() - 1;
}

int TSurfaceCollection::AddSurface(TDirectDrawSurface surface) {
    FItems.push_back(std::make_unique<TDirectDrawSurface>(std::move(surface)));
    return Count() - 1;
}

void TSurfaceCollection::Delete(int index) {
    // Later surfaces move down by one index; an invalid index is ignored.
    if (Valid(index)) FItems.erase(FItems.begin() + index);
}
