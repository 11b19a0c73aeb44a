/*
 * Draws the editor's boxes, buttons and text on the game's drawing surface and fits text into a
 * given width. The pieces build on each other: a button is a panel with text on it, and a panel is
 * a fill with an outline. Cutting and wrapping both rest on EditorTextWidth. Without a drawing
 * surface nothing is drawn and widths come out as 0, so text passes through the fitting uncut.
 */
#include "screens/editor_widgets.h"

#include "game/game.h"
#include "platform/dxdraw.h"

// The far sides are drawn at Right() - 1 and Bottom() - 1, which keeps the edge inside the
// rectangle: with X 10 and W 20 the last column is 29.
void DrawEditorOutline(TGame& game, const TEditorRect& r, TColor color) {
    if (!game.Draw || r.W <= 0 || r.H <= 0) return;
    TDirectDrawSurface& s = game.Draw->Surface;
    s.FillRect(r.X, r.Y, r.Right(), r.Y + 1, color);
    s.FillRect(r.X, r.Bottom() - 1, r.Right(), r.Bottom(), color);
    s.FillRect(r.X, r.Y, r.X + 1, r.Bottom(), color);
    s.FillRect(r.Right() - 1, r.Y, r.Right(), r.Bottom(), color);
}

void DrawEditorPanel(TGame& game, const TEditorRect& r, TColor fill) {
    if (!game.Draw) return;
    game.Draw->Surface.FillRect(r.X, r.Y, r.Right(), r.Bottom(), fill);
    // Drawn after the fill, which would otherwise cover the edge.
    DrawEditorOutline(game, r, 0x00606878);
}

int32_t EditorTextWidth(TGame& game, const std::string& cp1251) {
    if (!game.Draw || cp1251.empty()) return 0;
    int w = 0, h = 0;
    game.Draw->TextExtent(cp1251, w, h);
    return w;
}

int32_t DrawEditorText(TGame& game, int32_t x, int32_t y, const std::string& cp1251, TColor color) {
    if (!game.Draw || cp1251.empty()) return 0;
    game.Draw->TextOut(x, y, cp1251, color);
    return EditorTextWidth(game, cp1251);
}

std::string FitEditorText(TGame& game, const std::string& cp1251, int32_t width) {
    if (EditorTextWidth(game, cp1251) <= width) return cp1251;
    // One byte is one character in cp1251, so dropping bytes from the end can't split one. If not
    // even the dots fit, the text runs empty and "..." alone is returned.
    std::string cut = cp1251;
    while (!cut.empty() && EditorTextWidth(game, cut + "...") > width) cut.pop_back();
    return cut + "...";
}

void DrawEditorButton(TGame& game, const TEditorRect& r, const std::string& caption,
                      TEditorButtonLook look, const std::string& shortcut) {
    DrawEditorPanel(game, r, look == blChosen ? kEditorButtonDownColor : kEditorButtonColor);
    const TColor text = look == blDisabled ? kEditorDimTextColor : kEditorTextColor;
    const int32_t shortcutWidth = EditorTextWidth(game, shortcut);
    // Leaves 4 pixels at each side and, with a shortcut, 6 more between it and the caption. A
    // button 100 wide with a shortcut of 20 has 100 - 8 - 26 = 66 left, and the caption is centred
    // in those 66, not in the whole button.
    const int32_t room = r.W - 8 - (shortcutWidth ? shortcutWidth + 6 : 0);
    const std::string shown = FitEditorText(game, caption, room);
    const int32_t top = r.Y + (r.H - kDefaultFontHeight) / 2 - 1;
    DrawEditorText(game, r.X + 4 + (room - EditorTextWidth(game, shown)) / 2, top, shown, text);
    if (shortcutWidth)
        DrawEditorText(game, r.Right() - 4 - shortcutWidth, top, shortcut, kEditorDimTextColor);
}

std::vector<std::string> WrapEditorText(TGame& game, const std::string& cp1251, int32_t width) {
    std::vector<std::string> lines;
    std::string line;
    size_t at = 0;
    while (at < cp1251.size()) {
        const size_t blank = cp1251.find(' ', at);
        const std::string word =
            cp1251.substr(at, blank == std::string::npos ? std::string::npos : blank - at);
        at = blank == std::string::npos ? cp1251.size() : blank + 1;
        const std::string joined = line.empty() ? word : line + " " + word;
        // An empty line takes the next word whatever its width, so a word that is too long gets a
        // line of its own and is cut when that line is stored.
        if (line.empty() || EditorTextWidth(game, joined) <= width) {
            line = joined;
            continue;
        }
        lines.push_back(FitEditorText(game, line, width));
        line = word;
    }
    // Stores the last line, which the loop leaves pending; an empty text gives no lines at all.
    if (!line.empty()) lines.push_back(FitEditorText(game, line, width));
    return lines;
}
