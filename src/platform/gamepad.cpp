/*
 * Turns controller input into key presses: buttons through a fixed table, and each stick axis
 * through a remembered side that allows one press per push.
 */
#include "platform/gamepad.h"

#include "platform/keys.h"

std::optional<TPadKey> PadButtonKey(TPadButton button) {
    switch (button) {
        case pbA:
            return TPadKey{VK_SPACE};
        case pbB:
            return TPadKey{VK_ESCAPE};
        case pbStart:
            return TPadKey{VK_RETURN};
        case pbUp:
            return TPadKey{VK_UP};
        case pbDown:
            return TPadKey{VK_DOWN};
        case pbLeft:
            return TPadKey{VK_LEFT};
        case pbRight:
            return TPadKey{VK_RIGHT};
        case pbOther:
            break;
    }
    return std::nullopt;
}

std::optional<TPadKey> TStickAxis::Move(int value) {
    // Leaving a side needs the stick back inside the release band (or pushed to the other side).
    if (FSide > 0 && value < kReleaseThreshold) FSide = 0;
    // Both releases are checked before the press tests, so a jump across the centre presses at
    // once: held at +1, a value of -20000 clears the side and returns the negative key.
    if (FSide < 0 && value > -kReleaseThreshold) FSide = 0;
    if (FSide != 0) return std::nullopt;
    if (value >= kPressThreshold) {
        FSide = 1;
        return TPadKey{FPositiveKey};
    }
    if (value <= -kPressThreshold) {
        FSide = -1;
        return TPadKey{FNegativeKey};
    }
    return std::nullopt;
}

// The negative key comes first; y grows downward, so up is its negative side.
TLeftStick::TLeftStick() : X(VK_LEFT, VK_RIGHT), Y(VK_UP, VK_DOWN) {}
