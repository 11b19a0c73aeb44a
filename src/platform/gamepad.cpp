#include "platform/gamepad.h"

#include "platform/keys.h"

std::optional<TPadKey> PadButtonKey(TPadButton button) {
    switch (button) {
        case pbA:
            return TPadKey{VK_SPACE, std::nullopt};
        case pbB:
            return TPadKey{VK_ESCAPE, uint8_t(27)};
        case pbStart:
            return TPadKey{VK_RETURN, uint8_t(13)};
        case pbUp:
            return TPadKey{VK_UP, std::nullopt};
        case pbDown:
            return TPadKey{VK_DOWN, std::nullopt};
        case pbLeft:
            return TPadKey{VK_LEFT, std::nullopt};
        case pbRight:
            return TPadKey{VK_RIGHT, std::nullopt};
        case pbOther:
            break;
    }
    return std::nullopt;
}

std::optional<TPadKey> TStickAxis::Move(int value) {
    // Leaving a side needs the stick back inside the release band (or pushed to the other side).
    if (FSide > 0 && value < kReleaseThreshold) FSide = 0;
    if (FSide < 0 && value > -kReleaseThreshold) FSide = 0;
    if (FSide != 0) return std::nullopt;
    if (value >= kPressThreshold) {
        FSide = 1;
        return TPadKey{FPositiveKey, std::nullopt};
    }
    if (value <= -kPressThreshold) {
        FSide = -1;
        return TPadKey{FNegativeKey, std::nullopt};
    }
    return std::nullopt;
}

TLeftStick::TLeftStick() : X(VK_LEFT, VK_RIGHT), Y(VK_UP, VK_DOWN) {}
