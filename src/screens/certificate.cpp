#include "screens/certificate.h"

#include "game/game.h"

std::string ScrambleAdd(const std::string& data, const std::string&) { return data; }
std::string ScrambleSub(const std::string& data, const std::string&) { return data; }
int32_t LevelChecksum(const std::vector<std::string>&) { return 0; }
bool ShowCertificate(const std::string&, const std::string&) { return false; }
bool TGame::WriteCertificate() { return false; }
