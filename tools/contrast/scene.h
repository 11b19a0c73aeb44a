#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/form1.h"
#include "backends/headless/headless_host.h"

// The game of the current folder on a headless drawing surface, with the program's own
// pictures and its graphics built: what every measurement and picture of this tool draws with.
class TScene {
public:
    TScene();  // throws std::runtime_error when the game does not reach its menu
    TScene(const TScene&) = delete;
    TScene& operator=(const TScene&) = delete;

    TGame& Game() { return *FForm.Game; }
    TDirectDrawSurface& Frame() { return FForm.DXDraw.Surface; }
    TDXImageList& Pictures() { return FForm.DXMainGraphics; }

    // A level with nothing but background `index` at a backdrop brightness, its tiles still
    // (type 0) or shifted by the phases (type 1); with `night` the darkness falls around the
    // sight, which waits at its start.
    void StartBackgroundLevel(int index, uint8_t brightness, bool night, int type);

private:
    THeadlessHost FHost;  // no window: message boxes are answered at once
    TForm1 FForm;
};

// The scenario files (*.lev) of the current folder, sorted by name.
std::vector<std::string> ScenarioFiles();
