#include "game/game.h"
#include "scenario/scenario_file.h"

// The game's scenario and the level it plays, read with the scenario's own readers.

bool TGame::LoadScenarioLevels(const std::string& scenarioFileName) {
    TFiles* files = Files();
    if (!files) {
        Levels.clear();
        return false;
    }
    return ReadScenarioLevels(*files, scenarioFileName, Levels);
}

void TGame::SetScenario(const std::string& scenarioFileName) {
    ScenarioName = scenarioFileName;
    if (!LoadRecords(RecordsFileName(scenarioFileName))) ClearRecords();
}

TPlayRules TGame::PlayRules() const {
    return {Difficulty, TargetPictures.Count(), Backgrounds.Count()};
}

void TGame::ParseLevelDescription() {
    LevelNameFrame = 0;
    if (LevelNumber < 1 || LevelNumber > Levels.size()) {
        Level = ReadLevelForPlay("", PlayRules());
        LoadError = 2;
        return;
    }
    Level = ReadLevelForPlay(Levels[LevelNumber - 1], PlayRules());
    if (!Level.Complete) LoadError = 2;
}
