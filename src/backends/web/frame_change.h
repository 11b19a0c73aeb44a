#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Tells whether a finished frame differs from the last one shown, so that an unchanged frame
// (a still menu, a paused screen) costs no upload. It keeps a copy of the last frame; a changed
// frame is compared up to its first difference and copied from there, one pass in either case.
class TFrameChange {
public:
    // Whether `pixels` (count words) differ from the last frame given; remembers them.
    bool Changed(const uint32_t* pixels, size_t count);
    // The next frame counts as changed whatever it holds (the canvas was cleared or resized).
    void Forget() { FLast.clear(); }

private:
    std::vector<uint32_t> FLast;
};
