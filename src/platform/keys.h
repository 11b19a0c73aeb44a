#pragma once
#include <cstdint>

// Virtual key codes as the game receives them in key-down events.
constexpr uint16_t VK_BACK = 8;
constexpr uint16_t VK_RETURN = 13;
constexpr uint16_t VK_ESCAPE = 27;
constexpr uint16_t VK_SPACE = 32;
constexpr uint16_t VK_LEFT = 37;
constexpr uint16_t VK_UP = 38;
constexpr uint16_t VK_RIGHT = 39;
constexpr uint16_t VK_DOWN = 40;
constexpr uint16_t VK_F1 = 112;
constexpr uint16_t VK_F11 = 122;
constexpr uint16_t VK_P = 80;  // letters come as their capital's code
