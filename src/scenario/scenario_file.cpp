#include "scenario/scenario_file.h"

#include "game/game.h"

void CompileScenario(const std::string&, const std::string&) {}
std::string RecordsFileName(const std::string& scenarioFileName) { return scenarioFileName + ".tbl"; }

bool TGame::LoadScenarioLevels(const std::string&) {
    Levels.clear();
    return false;
}
void TGame::SetScenario(const std::string& scenarioFileName) { ScenarioName = scenarioFileName; }
