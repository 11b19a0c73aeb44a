#include "game/game.h"

#include "common/text_table.h"
#include "platform/dxdraw.h"
#include "platform/image_list.h"
#include "platform/rounding.h"
#include "platform/wave_list.h"
#include "platform/window_host.h"
#include "resources/graphics_thread.h"

TGame::TGame() {
    LoadError = 0;
    ScenarioName.clear();
    Brightness = 100;
    State = gsNone;
    GraphicsBusy.store(false);
    Levels.clear();
    ClearRecords();
    LastResult.Name = Text(30).substr(0, kNameLength);
    Difficulty = dfNormal;
    ScrollOffset = AnimPhase = TransitionFrame = ColumnFirstPicture = 0;
    for (auto& g : GlyphTable) g = 255;
}

TGame::~TGame() = default;

void TGame::PlaySound(int index) {
    if (Sounds) Sounds->Play(index);
}

int32_t TGame::ConvertPoints(int32_t pending) const {
    switch (Difficulty) {
        case dfChildren:
            return pending / 2;
        case dfSuper:
            return RoundHalfEven(double(pending) * 1.5);
        default:
            return pending;
    }
}

bool TGame::StartGraphics() {
    AnimPhase = 0;
    State = gsLoading;
    LoadError = 0;
    GraphicsBusy.store(true, std::memory_order_relaxed);
    StartGraphicsThread(*this);
    int counter = 0;
    while (GraphicsBusy.load(std::memory_order_acquire)) {
        counter = (counter + 1) % 20;
        if (counter == 0) DrawFrame();
        if (Host) Host->ProcessMessages();
    }
    if (LoadError != 0) {
        State = gsNone;
        return false;
    }
    BuildMenu();
    State = gsMenu;
    return true;
}

void TGame::SetBrightness(uint8_t brightness) {
    if (brightness == Brightness) return;
    Brightness = brightness;
    DimmedBackgrounds.Clear();
    const int opacity = RoundHalfEven(double(brightness) * 2.5) + 5;
    for (int i = 0; i < Backgrounds.Count(); ++i) {
        const TDirectDrawSurface& picture = Backgrounds.GetSurface(i);
        TDirectDrawSurface dimmed(picture.Width(), picture.Height());
        dimmed.DrawAlpha(0, 0, picture, opacity, true);
        DimmedBackgrounds.AddSurface(std::move(dimmed));
    }
    BuildBackgroundFrames();
}
