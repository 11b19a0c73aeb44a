#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dib.h"

// The two metafile formats, each played into a new bitmap of its nominal size at 96 dpi.
// False, with a reason, for data that is not such a metafile or is cut short.

// Callers such as fuzz targets may pass tighter limits.
struct TMetafileLimits {
    // Larger pictures are rejected.
    int MaxSide = 4096;
    // Pixel and edge work allowed for one picture; a picture that needs more is drawn in part.
    int64_t WorkBudget = int64_t(1) << 27;
};

bool IsEmf(std::string_view bytes);
bool IsPlaceableWmf(std::string_view bytes);
bool PlayEmf(std::string_view bytes, TDIB& out, std::string* error,
             const TMetafileLimits& limits = {});
bool PlayWmf(std::string_view bytes, TDIB& out, std::string* error,
             const TMetafileLimits& limits = {});
