/*
 * Brings the game up on a headless host and gives it one-level scenarios made on the spot.
 */
#include "scene.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "program_start.h"

TScene::TScene() : FForm(FHost, {}) {
    if (!StartProgram(FHost, FForm, 1))
        throw std::runtime_error("the game did not reach its menu: run this in a game folder");
}

// Replaces the game's whole level list with a single level, hence level 1 below. Index 3 by day
// with type 0 becomes "BACKGROUNDINDEX=3", "BACKGROUNDTYPE=0" and "ISNIGHT=0".
void TScene::StartBackgroundLevel(int index, uint8_t brightness, bool night, int type) {
    TGame& g = Game();
    g.SetBrightness(brightness);
    // Lines of a level as the scenario holds them, each ended by CR.
    g.Levels = {"BACKGROUNDINDEX=" + std::to_string(index) + "\rBACKGROUNDTYPE=" +
                std::to_string(type) + "\rISNIGHT=" + (night ? "1" : "0") + "\r"};
    g.StartLevel(1);
}

// Directory order is unspecified, so the names are sorted. The extension is compared by exact
// case.
std::vector<std::string> ScenarioFiles() {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator("."))
        if (e.is_regular_file() && e.path().extension() == ".lev")
            names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}
