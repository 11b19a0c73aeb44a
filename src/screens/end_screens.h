#pragma once
#include <cstdint>

// Where the end screens put their title and the five result lines, from the height of the
// picture at the top (-1 when the picture is missing).
struct TEndScreenLayout {
    int32_t TitleY = 0;
    int32_t LineY[5] = {};
};

TEndScreenLayout EndScreenLayout(int32_t pictureHeight);

// Left edge of the result labels and right edge of the values.
constexpr int32_t kResultLabelX = 250;
constexpr int32_t kResultValueRight = 500;
