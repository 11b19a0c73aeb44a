#include "backends/web/web_keys.h"

#include "common/encoding.h"
#include "platform/keys.h"

namespace {

struct TNamedKey {
    const char* Name;
    uint16_t VirtualKey;
};

// The game's keys, the level editor's among them.
constexpr TNamedKey kNamedKeys[] = {
    {"Backspace", VK_BACK},
    {"Enter", VK_RETURN},
    {"Escape", VK_ESCAPE},
    {" ", VK_SPACE},
    {"ArrowLeft", VK_LEFT},
    {"ArrowUp", VK_UP},
    {"ArrowRight", VK_RIGHT},
    {"ArrowDown", VK_DOWN},
    {"F1", VK_F1},
    {"F2", VK_F2},
    {"F3", VK_F3},
    {"F5", VK_F5},
    {"F9", VK_F9},
    {"Insert", VK_INSERT},
    {"Tab", VK_TAB},
    {"Delete", VK_DELETE},
    {"PageUp", VK_PRIOR},
    {"PageDown", VK_NEXT},
};

constexpr uint16_t kUnusedKey = 0xFF;

// Letters and digits by their place on the keyboard, whatever the layout types there.
uint16_t KeyByPlace(const std::string& code) {
    if (code.size() == 4 && code.compare(0, 3, "Key") == 0 && code[3] >= 'A' && code[3] <= 'Z')
        return uint16_t(code[3]);
    if (code.size() == 6 && code.compare(0, 5, "Digit") == 0 && code[5] >= '0' && code[5] <= '9')
        return uint16_t(code[5]);
    return kUnusedKey;
}

// One printable character: KeyboardEvent.key holds exactly one code point then.
bool IsOneCharacter(const std::string& key) {
    if (key.empty()) return false;
    const unsigned char lead = static_cast<unsigned char>(key[0]);
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : 4;
    if (key.size() != length) return false;
    return !(length == 1 && (lead < 0x20 || lead == 0x7F));
}

}  // namespace

TWebKeyPress MapWebKey(const std::string& key, const std::string& code, TWebModifiers mods) {
    TWebKeyPress press;
    if (key == "F11" || (key == "Enter" && mods.Alt)) {
        press.Fullscreen = true;
        return press;
    }
    press.VirtualKey = kUnusedKey;
    for (const TNamedKey& named : kNamedKeys)
        if (key == named.Name) press.VirtualKey = named.VirtualKey;
    if (press.VirtualKey == kUnusedKey) press.VirtualKey = KeyByPlace(code);
    if (code == "NumpadEnter") press.VirtualKey = VK_RETURN;
    const int typed = TypedControlCharacter(press.VirtualKey);
    if (typed >= 0) press.Characters = std::string(1, char(typed));
    // Typed text: a printable character without a shortcut modifier, in the game's code page
    // (one it lacks types nothing, as on the desktop).
    if (IsOneCharacter(key) && !mods.Ctrl && !mods.Meta) press.Characters = Utf8ToTypedCp1251(key);
    // Ctrl and a letter (by its place, whatever the layout) types its control character, as on
    // the desktop; Ctrl with Alt is AltGr on some systems, which types text instead.
    const int control = CtrlLetterCharacter(press.VirtualKey);
    if (mods.Ctrl && !mods.Alt && !mods.Meta && control >= 0) {
        press.Characters = std::string(1, char(control));
        press.CtrlLetter = true;
    }
    return press;
}

bool WebKeyIsGames(const TWebKeyPress& press, bool inEditor) {
    if (press.Fullscreen) return true;
    if (press.CtrlLetter) {
        const uint8_t typed = uint8_t(press.Characters[0]);
        return inEditor && (typed == kCtrlZ || typed == kCtrlY || typed == kCtrlS);
    }
    switch (press.VirtualKey) {
        case VK_F2:
        case VK_F3:
        case VK_F5:
        case VK_F9:
        case VK_INSERT:
        case VK_TAB:
        case VK_DELETE:
        case VK_PRIOR:
        case VK_NEXT:
            return inEditor;
        case VK_BACK:
        case VK_RETURN:
        case VK_ESCAPE:
        case VK_SPACE:
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN:
            return true;
        default:
            return !press.Characters.empty();
    }
}
