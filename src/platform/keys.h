#pragma once
#include <cstdint>

// Virtual key codes as the game receives them in key-down events.
constexpr uint16_t VK_BACK = 8;
constexpr uint16_t VK_TAB = 9;
constexpr uint16_t VK_RETURN = 13;
constexpr uint16_t VK_ESCAPE = 27;
constexpr uint16_t VK_SPACE = 32;
constexpr uint16_t VK_PRIOR = 33;  // Page Up
constexpr uint16_t VK_NEXT = 34;   // Page Down
constexpr uint16_t VK_LEFT = 37;
constexpr uint16_t VK_UP = 38;
constexpr uint16_t VK_RIGHT = 39;
constexpr uint16_t VK_DOWN = 40;
constexpr uint16_t VK_INSERT = 45;
constexpr uint16_t VK_DELETE = 46;
constexpr uint16_t VK_F1 = 112;
constexpr uint16_t VK_F2 = 113;
constexpr uint16_t VK_F3 = 114;
constexpr uint16_t VK_F5 = 116;
constexpr uint16_t VK_F9 = 120;
constexpr uint16_t VK_F11 = 122;
constexpr uint16_t VK_P = 80;  // letters come as their capital's code

// With Ctrl held, a letter types its control character (Ctrl+A is 1 ... Ctrl+Z is 26), as the
// window toolkit the game was designed on delivers them: the editor's undo (26), redo (25) and
// save (19).
constexpr uint8_t kCtrlS = 19, kCtrlY = 25, kCtrlZ = 26;

// The control character a letter key types with Ctrl held; -1 for a key that is no letter.
constexpr int CtrlLetterCharacter(uint16_t virtualKey) {
    return virtualKey >= 'A' && virtualKey <= 'Z' ? virtualKey - 'A' + 1 : -1;
}

// Enter, Backspace and Esc also type a character as they go down (CR, BS, ESC), as the window
// toolkit the game was designed on delivers them; every host follows this one rule. -1 for a
// key that types nothing of itself.
constexpr int TypedControlCharacter(uint16_t virtualKey) {
    switch (virtualKey) {
        case VK_RETURN:
            return 13;
        case VK_BACK:
            return 8;
        case VK_ESCAPE:
            return 27;
        default:
            return -1;
    }
}
