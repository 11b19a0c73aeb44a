/*
 * Counts and presents finished frames and passes text calls to the current renderer, creating a
 * fixed-pitch one on the first text call if none is set.
 */
#include "platform/dxdraw.h"

TDXDraw::TDXDraw(int width, int height) { Surface.SetSize(width, height); }

TDXDraw::~TDXDraw() = default;

void TDXDraw::Flip() {
    ++FFlips;
    if (FPresenter) FPresenter->Present(Surface);
}

void TDXDraw::SetTextRenderer(std::unique_ptr<TTextRenderer> renderer) {
    FText = std::move(renderer);
}

void TDXDraw::TextOut(int x, int y, const std::string& text, TColor color) {
    if (!FText) FText = std::make_unique<TFixedPitchText>(kDefaultFontHeight);
    FText->TextOut(Surface, x, y, text, color);
}

void TDXDraw::TextExtent(const std::string& text, int& width, int& height) {
    if (!FText) FText = std::make_unique<TFixedPitchText>(kDefaultFontHeight);
    FText->TextExtent(text, width, height);
}

void TFixedPitchText::TextExtent(const std::string& text, int& width, int& height) {
    // Halving comes last, so an odd height loses at most half a pixel over the whole text: 3
    // characters at height 15 give 45 / 2 = 22.
    width = int(text.size()) * FHeight / 2;
    height = FHeight;
}
