/*
 * Compares a frame with the kept copy and brings the copy up to date from the first differing word
 * on.
 */
#include "backends/web/frame_change.h"

#include <algorithm>

bool TFrameChange::Changed(const uint32_t* pixels, size_t count) {
    // The copy must have count words before the comparison below may walk both; an emptied copy
    // ends here too.
    if (FLast.size() != count) {
        FLast.assign(pixels, pixels + count);
        return true;
    }
    const auto first = std::mismatch(pixels, pixels + count, FLast.begin());
    if (first.first == pixels + count) return false;
    std::copy(first.first, pixels + count, first.second);
    return true;
}
