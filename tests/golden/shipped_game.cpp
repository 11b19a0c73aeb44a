/*
 * Sets up a complete game on the headless backend from the shipped data and steps it without a
 * window. Build must succeed before RunFrames is of use: it loads the embedded media, connects the
 * lists, host and dialogs to the game, builds the graphics and lays out the menu. The current
 * directory is changed for the whole process while the graphics are built.
 */
#include "shipped_game.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "common/random.h"
#include "common/text_table.h"
#include "resources/embedded_media.h"

std::string ShippedGameDir() {
    const char* dir = std::getenv("ZOP_GAME_DIR");
    // A variable that is set but empty counts as not set.
    return dir && *dir ? dir : ZOP_BUILD_GAME_DIR;
}

bool TShippedGame::Build(uint32_t seed, const std::string& language, std::string& error) {
    SetupTextTable(language);
    RandomSeed(seed);
    LoadEmbeddedMedia(Images, Sounds);
    Draw.Initialize();
    Game.SetDraw(&Draw);
    Game.Images = &Images;
    Game.Sounds = &Sounds;
    Game.Host = &Host;
    Game.Dialogs = &Dialogs;
    // The containers are read from the current directory, as the game reads them.
    std::error_code failed;
    const std::filesystem::path previous = std::filesystem::current_path(failed);
    std::filesystem::current_path(ShippedGameDir(), failed);
    if (failed) {
        error = "cannot enter the game folder " + ShippedGameDir() + ": " + failed.message();
        return false;
    }
    Game.BuildGraphics();
    // Going back comes before the check of LoadError, so a failed build also leaves the caller in
    // its own directory.
    std::filesystem::current_path(previous, failed);
    if (Game.LoadError != 0) {
        error = "the graphics containers in " + ShippedGameDir() + " cannot be read";
        return false;
    }
    Game.ScenarioName = "main.lev";
    Game.BuildMenu();
    // Makes what follows depend on the seed alone, however many random numbers the build has used.
    RandomSeed(seed);
    return true;
}

void RunFrames(TGame& game, int frames) {
    for (int i = 0; i < frames; ++i) {
        game.Frame();
        game.Tick();
    }
}
