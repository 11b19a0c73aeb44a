#pragma once
#include <cstdint>
#include <string>

// One slot of the main menu.
struct TMenuRec {
    int32_t X = 0;
    int32_t Y = 0;
    bool Visible = false;
    std::string Caption;
    int32_t Height = 0;
    int32_t Width = 0;
    bool Selected = false;
    int32_t PulseFrame = 0;
};

constexpr int kMenuSlots = 10;
