#pragma once
#include <string>

// Builds one scenario: the level files named by sourceDir/list.txt (UTF-8, any line ends) are
// converted to Windows-1251 with CR LF line ends into workDir, and that list is compiled into
// scenarioPath with the game's own compile mode. False with a reason on any failure.
bool BuildScenario(const std::string& sourceDir, const std::string& workDir,
                   const std::string& scenarioPath, std::string& error);
