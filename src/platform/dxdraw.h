#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "common/play_measures.h"
#include "platform/surface.h"

// Shows a finished back buffer on screen; the host supplies one.
class TPresenter {
public:
    virtual ~TPresenter() = default;
    virtual void Present(const TDirectDrawSurface& backBuffer) = 0;
};

// The drawing surface's default font (used by the loading screen only); the host supplies one.
// Texts are cp1251.
class TTextRenderer {
public:
    virtual ~TTextRenderer() = default;
    virtual void TextOut(TDirectDrawSurface& target, int x, int y, const std::string& text,
                         TColor color) = 0;
    virtual void TextExtent(const std::string& text, int& width, int& height) = 0;
};

// The drawing device: a back buffer of the window's size, a test whether it can be drawn on,
// and a flip that shows it. Without a presenter (headless) a flip only counts.
class TDXDraw {
public:
    explicit TDXDraw(int width = kFieldWidth, int height = kFieldHeight);
    ~TDXDraw();

    TDirectDrawSurface Surface;  // the back buffer
    int SurfaceWidth() const { return Surface.Width(); }
    int SurfaceHeight() const { return Surface.Height(); }

    void Initialize() { FInitialized = true; }
    void Finalize() { FInitialized = false; }
    bool CanDraw() const { return FInitialized; }

    void Flip();
    uint64_t FlipCount() const { return FFlips; }

    void SetPresenter(TPresenter* presenter) { FPresenter = presenter; }

    // The default font: drawn in one colour with no background. Until a renderer is set, or
    // when the host has none, a stand-in measures a fixed pitch and draws nothing.
    void TextOut(int x, int y, const std::string& text, TColor color);
    void TextExtent(const std::string& text, int& width, int& height);
    void SetTextRenderer(std::unique_ptr<TTextRenderer> renderer);

private:
    bool FInitialized = false;
    uint64_t FFlips = 0;
    TPresenter* FPresenter = nullptr;
    std::unique_ptr<TTextRenderer> FText;
};

// The default font's height in pixels.
constexpr int kDefaultFontHeight = 16;

// A font that measures every character half as wide as it is high and draws nothing: stands in
// where no font file can be opened.
class TFixedPitchText : public TTextRenderer {
public:
    explicit TFixedPitchText(int height) : FHeight(height) {}
    void TextOut(TDirectDrawSurface&, int, int, const std::string&, TColor) override {}
    void TextExtent(const std::string& text, int& width, int& height) override;

private:
    int FHeight;
};
