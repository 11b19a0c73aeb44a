#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "common/color.h"

class TGame;

// The editor's look, shared by its pages: panels, buttons and value rows drawn in the
// drawing surface's default font (16 pixels), every control at least kEditorControlHeight
// high so that a finger can take it on a tablet.

constexpr int32_t kEditorControlHeight = 32;
constexpr int32_t kEditorGap = 4;
constexpr TColor kEditorPanelColor = 0x00202838;
constexpr TColor kEditorButtonColor = 0x00384868;
constexpr TColor kEditorButtonDownColor = 0x005878A8;  // pressed, or the item chosen
constexpr TColor kEditorTextColor = 0x00F0F0F0;
constexpr TColor kEditorDimTextColor = 0x00909098;  // a control that does nothing now
constexpr TColor kEditorWarningColor = 0x00F0C040;
constexpr TColor kEditorErrorColor = 0x00FF6050;

struct TEditorRect {
    int32_t X = 0, Y = 0, W = 0, H = 0;

    bool Contains(int32_t x, int32_t y) const { return x >= X && x < X + W && y >= Y && y < Y + H; }
    int32_t Right() const { return X + W; }
    int32_t Bottom() const { return Y + H; }
};

enum TEditorButtonLook : uint8_t { blNormal, blChosen, blDisabled };

// A filled box with a one-pixel light edge.
void DrawEditorPanel(TGame& game, const TEditorRect& r, TColor fill = kEditorPanelColor);
// A button: its caption (cp1251) centred, the shortcut (if any) small at its right end.
void DrawEditorButton(TGame& game, const TEditorRect& r, const std::string& caption,
                      TEditorButtonLook look = blNormal, const std::string& shortcut = "");
// Text in the default font with its top left at x, y; its width.
int32_t DrawEditorText(TGame& game, int32_t x, int32_t y, const std::string& cp1251,
                       TColor color = kEditorTextColor);
int32_t EditorTextWidth(TGame& game, const std::string& cp1251);
// Text cut with "..." to fit width pixels.
std::string FitEditorText(TGame& game, const std::string& cp1251, int32_t width);
// A one-pixel rectangle outline.
void DrawEditorOutline(TGame& game, const TEditorRect& r, TColor color);
// Text broken at blanks into lines of at most width pixels (a word longer than that is cut).
std::vector<std::string> WrapEditorText(TGame& game, const std::string& cp1251, int32_t width);
