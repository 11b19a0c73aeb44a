#pragma once
#include <cstdint>
#include <string>
#include <vector>

class TDialogs;
class TFiles;

std::string ScrambleAdd(const std::string& data, const std::string& key);
std::string ScrambleSub(const std::string& data, const std::string& key);
int32_t LevelChecksum(const std::vector<std::string>& levels);
// The value that seals a certificate's numbers.
int32_t CertificateCheckValue(int32_t points, int32_t levelNumber, int32_t targetsHit,
                              int32_t medals, int32_t levelChecksum);

// The bytes of a certificate: the scenario name with its length, the ten-character player
// name, and the six numbers scrambled with the key.
struct TCertificate {
    std::string ScenarioName;
    std::string PlayerName;
    int32_t Points = 0;
    int32_t LevelNumber = 0;
    int32_t TargetsHit = 0;
    int32_t Medals = 0;
    int32_t LevelChecksum = 0;
};
std::string MakeCertificate(const TCertificate& c, const std::string& key);
// Reads certificate bytes; false when the stored check value does not match the numbers.
bool ParseCertificate(const std::string& data, const std::string& key, TCertificate& c);

// Shows the certificate's seven lines in a message box; false (and nothing shown) if unsound.
bool ShowCertificate(const std::string& data, const std::string& key, TDialogs& dialogs);
// Writes the bytes as the lowest-numbered "%d.win" that does not exist yet; false on failure.
bool WriteNewCertificateFile(TFiles& files, const std::string& bytes);
