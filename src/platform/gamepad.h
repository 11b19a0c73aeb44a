#pragma once
#include <cstdint>
#include <optional>

// A game controller turned into the keyboard presses the game already understands, so every
// rule of play applies unchanged. Pure mapping: the SDL backend feeds it buttons and stick
// values and sends the resulting presses down the keyboard's path.

// The controller buttons the game gives a meaning to; everything else is ignored.
enum TPadButton : uint8_t { pbA, pbB, pbStart, pbUp, pbDown, pbLeft, pbRight, pbOther };

// One key press, given as a key on the keyboard (with the character it types: keys.h).
struct TPadKey {
    uint16_t VirtualKey = 0;
    bool operator==(const TPadKey&) const = default;
};

// The press for a button going down, or none for a button without a meaning.
std::optional<TPadKey> PadButtonKey(TPadButton button);

// One stick axis acting as a pair of arrow keys: pushing past the press threshold gives one
// press of the key for that side; the axis must come back inside the release threshold before
// it can press again, so a stick resting near the threshold does not chatter.
class TStickAxis {
public:
    static constexpr int kPressThreshold = 16000;  // of the axis range -32768..32767
    static constexpr int kReleaseThreshold = 8000;

    TStickAxis(uint16_t negativeKey, uint16_t positiveKey)
        : FNegativeKey(negativeKey), FPositiveKey(positiveKey) {}

    // Takes the axis' new value; returns the key to press when this move pushes it over.
    std::optional<TPadKey> Move(int value);

private:
    uint16_t FNegativeKey, FPositiveKey;
    int FSide = 0;  // -1 held to the negative side, +1 to the positive, 0 at rest
};

// The left stick: x gives Left/Right, y (downward positive) gives Up/Down.
struct TLeftStick {
    TLeftStick();
    TStickAxis X, Y;
};
