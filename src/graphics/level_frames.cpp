/*
 * Prepares the frames that depend on the current level: the background's effect and the fading or
 * dissolving of picture targets. Both builders read pictures loaded earlier, so they must run
 * after the graphics build and once Level is set. They replace the frames of the level before.
 */
#include "common/random.h"
#include "game/game.h"
#include "platform/dib.h"

namespace {

constexpr int kFadeInFrames = 41;
constexpr int kFadeInSteps = 25;  // frames 0..25 at 10 per step, then full opacity
constexpr int kBlurFrames = 21;
constexpr int kFadingTargetFrames = 10;
constexpr int kDissolvingTargetFrames = 20;

// The picture blended onto black at an opacity.
TDirectDrawSurface AtOpacity(const TDirectDrawSurface& picture, int alpha, bool transparent) {
    // A new surface for each call leaves the source picture untouched for the next frame.
    TDirectDrawSurface frame(picture.Width(), picture.Height());
    frame.DrawAlpha(0, 0, picture, alpha, transparent);
    return frame;
}

void BuildBlurFrames(TDXDraw* device, const TDirectDrawSurface& picture,
                     TSurfaceCollection& frames) {
    TDIB blurred;
    for (int i = 0; i < kBlurFrames; ++i) {
        // Three frames in a row share a radius: blur once, add it three times.
        if (i % 3 == 0) {
            // Each radius starts again from the sharp picture, so blurs do not pile up. The radius
            // grows from 2 in frames 0 to 2 up to 8 in frames 18 to 20.
            picture.SaveToDIB(blurred);
            blurred.BoxBlur(i / 3 + 2);
        }
        frames.AddSurface(device, blurred);
    }
}

// The picture on black, losing about k/20 of its pixels in frame k.
void BuildDissolveFrames(const TDirectDrawSurface& picture, TSurfaceCollection& frames) {
    for (int k = 0; k < kDissolvingTargetFrames; ++k) {
        TDirectDrawSurface frame(picture.Width(), picture.Height());
        frame.Draw(0, 0, picture, true);
        // Frame 0 is whole and frame 19 keeps about one pixel in twenty. Each frame starts from
        // the full picture, so pixels can return.
        const double keep = 1.0 - 0.05 * k;
        // Black pixels are see-through already: no draw is spent on them.
        if (k > 0)
            for (TColor& pixel : frame.Pixels())
                if (pixel != clBlack && RandomReal() > keep) pixel = clBlack;
        frames.AddSurface(std::move(frame));
    }
}

}  // namespace

void TGame::BuildBackgroundFrames() {
    // Other types leave before the Clear, so BackgroundFrames then keeps its old content.
    if (Level.BackgroundType < 2 || Level.BackgroundType > 4) return;
    BackgroundFrames.Clear();
    const TSurfaceCollection& source = Brightness == 100 ? Backgrounds : DimmedBackgrounds;
    if (!source.Valid(Level.BackgroundIndex)) return;
    const TDirectDrawSurface& picture = source.GetSurface(Level.BackgroundIndex);
    switch (Level.BackgroundType) {
        case 2:
            for (int i = 0; i < kFadeInFrames; ++i)
                BackgroundFrames.AddSurface(
                    AtOpacity(picture, i <= kFadeInSteps ? 10 * i : 255, false));
            break;
        case 3:
            BackgroundFrames.AddSurface(AtOpacity(picture, 255, false));
            BackgroundFrames.AddSurface(AtOpacity(picture, 128, false));
            break;
        case 4:
            BuildBlurFrames(Draw, picture, BackgroundFrames);
            break;
    }
}

void TGame::BuildPerTargetFrames() {
    for (int n = 1; n <= kTargetCount; ++n) {
        TSurfaceCollection& frames = PerTargetFrames[n];
        // Cleared before the picture check, so a target without a valid picture keeps no frames
        // from an earlier level.
        frames.Clear();
        const TTargetRec& target = Level.Targets[n];
        if (!TargetPictures.Valid(target.PictureIndex)) continue;
        const TDirectDrawSurface& picture = TargetPictures.GetSurface(target.PictureIndex);
        // Opacity falls from 235 to 55, so no frame here is fully gone.
        if (target.Type == ttFading) {
            for (int k = 1; k <= kFadingTargetFrames; ++k)
                frames.AddSurface(AtOpacity(picture, 255 - 20 * k, true));
        } else if (target.Type == ttDissolving) {
            BuildDissolveFrames(picture, frames);
        }
    }
}
