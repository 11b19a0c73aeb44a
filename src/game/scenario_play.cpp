/*
 * Loads a scenario's level texts into Levels and turns the current one into the Level that play
 * then changes. Both loaders empty Levels first, so without file access no levels of an earlier
 * scenario remain.
 */
#include "game/game.h"
#include "scenario/scenario_file.h"

// The game's scenario and the level it plays, read with the scenario's own readers.

bool TGame::LoadScenarioLevels(const std::string& scenarioFileName) {
    Levels.clear();
    TFiles* files = Files();
    return files && ReadScenarioLevels(*files, scenarioFileName, Levels);
}

bool TGame::LoadPlayableScenario(const std::string& scenarioFileName) {
    Levels.clear();
    TFiles* files = Files();
    return files && ReadScenarioLevels(*files, scenarioFileName, Levels, true);
}

void TGame::SetScenario(const std::string& scenarioFileName) {
    ScenarioName = scenarioFileName;
    // Keeps the previous scenario's records from standing under the new name when no table can be
    // read.
    if (!LoadRecords(RecordsFileName(scenarioFileName))) ClearRecords();
}

TPlayRules TGame::PlayRules() const {
    return {Difficulty, TargetPictures.Count(), Backgrounds.Count()};
}

void TGame::ParseLevelDescription() {
    LevelNameFrame = 0;
    // Level numbers start at 1 while the texts start at index 0, so 0 is as invalid as a number
    // past the end.
    if (LevelNumber < 1 || LevelNumber > Levels.size()) {
        Level = ReadLevelForPlay("", PlayRules());
        LoadError = 2;
        return;
    }
    Level = ReadLevelForPlay(Levels[LevelNumber - 1], PlayRules());
    if (!Level.Complete) LoadError = 2;
}
