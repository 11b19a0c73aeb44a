#include <algorithm>

#include "common/media_table.h"
#include "game/game.h"
#include "gameplay/sight_rules.h"
#include "platform/dxdraw.h"
#include "platform/image_list.h"

bool TGame::ApplyLevelEffects() {
    TSightState s = SightState(*this);
    const bool fired = ApplySightEffects(s, SightRules(*this));
    SightSpeedX = s.SpeedX;
    SightSpeedY = s.SpeedY;
    if (fired) Fire();
    return fired;
}

void TGame::DrawNight() {
    if (BonusTimers[bnLight] > 0 || !Draw) return;
    TDirectDrawSurface& s = Draw->Surface;
    const int w = s.Width(), h = s.Height(), r = kNightRadius;
    // The four rectangles around the sight's square, each pixel filled once: the bands above
    // and below, then the parts left and right of the square between them.
    const int64_t top = std::max<int64_t>(int64_t(SightY) - r, 0);
    const int64_t bottom = std::min<int64_t>(int64_t(SightY) + r, h);
    s.FillRect(0, 0, w, int(std::min<int64_t>(top, h)), clBlack);
    s.FillRect(0, int(std::max<int64_t>(bottom, 0)), w, h, clBlack);
    if (top < bottom) {
        s.FillRect(0, int(top), int(std::clamp<int64_t>(int64_t(SightX) - r, 0, w)), int(bottom),
                   clBlack);
        s.FillRect(int(std::clamp<int64_t>(int64_t(SightX) + r, 0, w)), int(top), w, int(bottom),
                   clBlack);
    }
    if (Images) Images->Draw(kNightPicture, s, SightX - r, SightY - r);
}
