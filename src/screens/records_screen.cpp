// The name entry screen and the records table screen.
#include <string>

#include "common/media_table.h"
#include "common/text_table.h"
#include "game/game.h"
#include "platform/dxdraw.h"
#include "platform/image_list.h"
#include "screens/screen_text.h"

namespace {

// Column centres of the records screen; the name column is left-aligned at kNameX.
constexpr int32_t kNameX = 20;
constexpr int32_t kPointsX = 300;
constexpr int32_t kWonX = 410;
constexpr int32_t kMedalsX = 480;
constexpr int32_t kTargetsX = 550;
constexpr int32_t kDifficultyX = 620;
constexpr int32_t kMissesX = 690;
constexpr int32_t kCursorWidth = 12;
constexpr int32_t kLegendAboveBottom = 40;

// Without a picture list the index is -1, and callers need no check of their own because
// DrawPictureOnLine returns early when the list is absent.
int PictureIndex(const TGame& game, const char* name) {
    return game.Images ? game.Images->Find(name) : -1;
}

// Any value other than dfChildren and dfSuper gives "man", so a row's lookup has a name whatever
// byte the record holds.
const char* DifficultyPicture(uint8_t difficulty) {
    switch (difficulty) {
        case dfChildren:
            return "kinder";
        case dfSuper:
            return "super";
        default:
            return "man";
    }
}

// Here x is the column's centre: text 31 pixels wide at 300 starts at 285, the half being rounded
// down.
void DrawCentredNumber(TGame& game, int32_t value, TTextStyle style, int32_t x, int32_t y) {
    const std::string text = std::to_string(value);
    DrawText(game, text, style, x - TextWidth(game, text, style) / 2, y);
}

// Each heading uses the same x constant as its column in DrawRecordRow, so changing a constant
// moves both together.
void DrawRecordsHeader(TGame& game, int32_t y, int32_t lh) {
    DrawText(game, Text(txPlayerHeading), tsShadowed, kNameX, y);
    DrawPictureOnLine(game, PictureIndex(game, "bonus6"), kPointsX, y, lh);
    DrawPictureOnLine(game, PictureIndex(game, "cup_small"), kWonX, y, lh);
    DrawPictureOnLine(game, kMedalPicture, kMedalsX, y, lh);
    DrawPictureOnLine(game, PictureIndex(game, "bonus4"), kTargetsX, y, lh);
    DrawPictureOnLine(game, PictureIndex(game, "up"), kDifficultyX, y, lh);
    DrawPictureOnLine(game, PictureIndex(game, "bonus3"), kMissesX, y, lh);
}

void DrawRecordRow(TGame& game, const TScoreRec& r, TTextStyle style, int32_t y, int32_t lh) {
    DrawText(game, r.Name, style, kNameX, y);
    DrawCentredNumber(game, r.Points, style, kPointsX, y);
    // A won game shows the cup here; otherwise the column holds the level number.
    if (r.Won)
        DrawPictureOnLine(game, PictureIndex(game, "cup_small"), kWonX, y, lh);
    else
        DrawCentredNumber(game, r.LevelNumber, style, kWonX, y);
    DrawCentredNumber(game, r.Medals, style, kMedalsX, y);
    DrawCentredNumber(game, r.TargetsHit, style, kTargetsX, y);
    DrawPictureOnLine(game, PictureIndex(game, DifficultyPicture(r.Difficulty)), kDifficultyX, y,
                      lh);
    DrawCentredNumber(game, r.Misses, style, kMissesX, y);
}

}  // namespace

void TGame::DrawNameEntry() {
    if (!Draw) return;
    Draw->Surface.Fill(clBlack);
    const int32_t cx = Draw->SurfaceWidth() / 2;
    // The result is the picture's height, not its bottom edge: one 100 high ends at 110 and the
    // title stands at 135. With no picture, -1 becomes 120 and the title stands at 155.
    int32_t y0 = DrawCentredPicture(*this, "ZOP", 10);
    if (y0 < 0) y0 = 120;
    DrawShimmerTitle(*this, Text(txEnterName), y0 + 35, clRed, clWhite);
    // The width includes the blanks ResultKey pads the name with, while the cursor is placed by
    // the trimmed text.
    const int32_t nameX = cx - TextWidth(*this, LastResult.Name, tsShadowed) / 2;
    DrawText(*this, LastResult.Name, tsShadowed, nameX, y0 + 75);
    // The cursor stands after the last letter typed, on the line's foot.
    std::string typed = LastResult.Name;
    while (!typed.empty() && typed.back() == ' ') typed.pop_back();
    // The fallback keeps the cursor and hint apart from the name when there is no glyph height.
    // With y0 at 120 and lh at 20, the bar spans 212 to 215 and the hint starts at 255.
    const int32_t lh = GlyphHeight() > 0 ? GlyphHeight() : 20;
    const int32_t cursorX = nameX + (typed.empty() ? 0 : TextWidth(*this, typed, tsShadowed)) + 2;
    Draw->Surface.FillRect(cursorX, y0 + 75 + lh - 3, cursorX + kCursorWidth, y0 + 75 + lh,
                           clWhite);
    const std::string& hint = Phrase(phNameEntryHint);
    DrawText(*this, hint, tsPlain, cx - TextWidth(*this, hint, tsPlain) / 2, y0 + 75 + 2 * lh + 20);
}

// Rows are drawn in the order the table already has; nothing is sorted here. With lh at 20 the
// header is at 90, the blue rule at 115 and the first row at 125, with 30 pixels between rows.
void TGame::DrawRecords() {
    if (!Draw) return;
    Draw->Surface.Fill(clBlack);
    const int32_t lh = GlyphHeight();
    int32_t y = 50;
    DrawShimmerTitle(*this, Text(txRecordsTitle), y, clRed, clWhite);
    y += 40;
    DrawRecordsHeader(*this, y, lh);
    y += lh + 5;
    Draw->Surface.FillRect(20, y, Draw->SurfaceWidth() - 20, y + 2, clBlue);
    y += 10;
    for (int i = 1; i <= kRecordCount; ++i) {
        // Skipping before y advances means an unused entry leaves no gap.
        if (!Records[i].Used) continue;
        // The style follows the entry number, not the count of rows drawn.
        DrawRecordRow(*this, Records[i], i % 2 == 1 ? tsPlain : tsShadowed, y, lh);
        y += lh + 10;
    }
    const std::string& legend = Phrase(phRecordsLegend);
    DrawText(*this, legend, tsPlain,
             Draw->SurfaceWidth() / 2 - TextWidth(*this, legend, tsPlain) / 2,
             Draw->SurfaceHeight() - kLegendAboveBottom);
}
