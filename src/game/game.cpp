/*
 * Puts the game object into its idle starting state, joins its worker at the end, and offers small
 * services: sound, messages, file access, point conversion and brightness. Sound, messages and
 * files go through raw pointers that are not deleted here and may be unset, so each is checked
 * before use.
 */
#include "game/game.h"

#include "common/text_table.h"
#include "graphics/graphics_build.h"
#include "platform/dialogs.h"
#include "platform/dxdraw.h"
#include "platform/host.h"
#include "platform/image_list.h"
#include "platform/rounding.h"
#include "platform/wave_list.h"
#include "screens/editor_session.h"

TGame::TGame() {
    LoadError = 0;
    ScenarioName.clear();
    Brightness = 100;
    State = gsNone;
    GraphicsBusy.store(false);
    Levels.clear();
    ClearRecords();
    LastResult.Name = Text(txBlankName).substr(0, kNameLength);
    Difficulty = dfNormal;
    ScrollOffset = AnimPhase = TransitionFrame = ColumnFirstPicture = 0;
    for (auto& g : GlyphTable) g = 255;
}

TGame::~TGame() {
    // A worker still building (the window closed during start-up) must not outlive the game.
    if (GraphicsWorker.joinable()) GraphicsWorker.join();
}

void TGame::PlaySound(int index) {
    if (Sounds) Sounds->Play(index);
}

// Without the window's dialogs a message is the standard-error line only.
void TGame::ShowMessage(const std::string& cp1251Text) {
    TDialogs own(nullptr);
    (Dialogs ? *Dialogs : own).ShowMessage(cp1251Text);
}

void TGame::ShowFileMessage(const std::string& cp1251Format, const std::string& fileName) {
    TDialogs own(nullptr);
    (Dialogs ? *Dialogs : own).ShowFileMessage(cp1251Format, fileName);
}

TFiles* TGame::Files() const {
    if (FileAccess) return FileAccess;
    return Host ? &Host->Files() : nullptr;
}

// Odd amounts show the rounding: 75 pending points give 37 when halved, as integer division drops
// the fraction, and 112 at one and a half times, as 112.5 goes to the even neighbour.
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

void TGame::SetBrightness(uint8_t brightness) {
    if (brightness == Brightness) return;
    Brightness = brightness;
    DimmedBackgrounds.Clear();
    // Brightness 0 to 100 maps to opacity 5 to 255; 50 gives 130.
    const int opacity = RoundHalfEven(double(brightness) * 2.5) + 5;
    for (int i = 0; i < Backgrounds.Count(); ++i) {
        const TDirectDrawSurface& picture = Backgrounds.GetSurface(i);
        TDirectDrawSurface dimmed(picture.Width(), picture.Height());
        dimmed.DrawAlpha(0, 0, picture, opacity, true);
        // Added in the order of the originals, because DrawBackground uses one index for both
        // sets.
        DimmedBackgrounds.AddSurface(std::move(dimmed));
    }
    BuildBackgroundFrames();
}
