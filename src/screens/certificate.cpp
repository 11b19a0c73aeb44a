// Victory certificates: numbered files that record a won game, scrambled and sealed.
#include "screens/certificate.h"

#include <climits>
#include <initializer_list>

#include "common/encoding.h"
#include "common/text_table.h"
#include "game/game.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "resources/bytes.h"

namespace {

// The level checksum: every byte of every level text counts with the first factor; bytes at
// positions divisible by the first modulus count again with the second factor, and bytes at
// positions leaving the remainder under the second modulus are taken out again. Two small
// primes as moduli make the two patterns cross at different places in every text.
constexpr uint32_t kChecksumSeed = 0x2F6B1D53;
constexpr uint32_t kFirstFactor = 131;
constexpr uint32_t kSecondFactor = 8191;
constexpr uint32_t kFirstModulus = 7;
constexpr uint32_t kSecondModulus = 11;
constexpr uint32_t kSecondRemainder = 3;

// The check value: an FNV-style mix of the five numbers (multiply by the FNV prime after
// each one, then fold the high bits down), so that changing any bit of any number changes it.
constexpr uint32_t kCheckSeed = 0x6B43A9B5;
constexpr uint32_t kCheckPrime = 0x01000193;

constexpr size_t kNameBytes = 10;
constexpr size_t kBlockBytes = 24;

std::string Scramble(const std::string& data, const std::string& key, int sign) {
    if (key.empty()) return data;
    std::string out(data.size(), '\0');
    size_t k = 0;
    for (size_t i = 0; i < data.size(); ++i) {
        out[i] = char(uint8_t(uint8_t(data[i]) + sign * uint8_t(key[k])));
        if (++k == key.size()) k = 0;
    }
    return out;
}

// Takes up to n bytes from the front of s.
std::string TakeFront(std::string& s, size_t n) {
    std::string front = s.substr(0, std::min(n, s.size()));
    s.erase(0, front.size());
    return front;
}

std::string Line(TPhrase label, const std::string& cp1251Value) {
    return Phrase(label) + cp1251Value;
}

}  // namespace

std::string ScrambleAdd(const std::string& data, const std::string& key) {
    return Scramble(data, key, 1);
}

std::string ScrambleSub(const std::string& data, const std::string& key) {
    return Scramble(data, key, -1);
}

int32_t LevelChecksum(const std::vector<std::string>& levels) {
    uint32_t sum = kChecksumSeed;
    for (const std::string& text : levels) {
        for (size_t at = 0; at < text.size(); ++at) {
            const uint32_t b = uint8_t(text[at]);
            const uint32_t i = uint32_t(at + 1);
            sum += b * kFirstFactor;
            if (i % kFirstModulus == 0) sum += b * kSecondFactor;
            if (i % kSecondModulus == kSecondRemainder) sum -= b * kFirstFactor;
        }
    }
    return int32_t(sum);
}

int32_t CertificateCheckValue(int32_t points, int32_t levelNumber, int32_t targetsHit,
                              int32_t medals, int32_t levelChecksum) {
    uint32_t h = kCheckSeed;
    for (int32_t v : {levelNumber, points, targetsHit, medals, levelChecksum}) {
        h = (h ^ uint32_t(v)) * kCheckPrime;
        h ^= h >> 13;
    }
    return int32_t(h);
}

std::string MakeCertificate(const TCertificate& c, const std::string& key) {
    std::string name = c.PlayerName.substr(0, kNameBytes);
    name.resize(kNameBytes, ' ');
    std::string block = IntToBytes(c.Points) + IntToBytes(c.LevelNumber) +
                        IntToBytes(c.TargetsHit) + IntToBytes(c.Medals) +
                        IntToBytes(c.LevelChecksum) +
                        IntToBytes(CertificateCheckValue(c.Points, c.LevelNumber, c.TargetsHit,
                                                         c.Medals, c.LevelChecksum));
    return IntToBytes(int32_t(c.ScenarioName.size())) + c.ScenarioName + name +
           ScrambleAdd(block, key);
}

bool ParseCertificate(const std::string& data, const std::string& key, TCertificate& c) {
    std::string rest = data;
    const int32_t length = BytesToInt(TakeFront(rest, 4));
    c.ScenarioName = TakeFront(rest, length > 0 ? size_t(length) : 0);
    c.PlayerName = TakeFront(rest, kNameBytes);
    const std::string block = ScrambleSub(rest, key);
    int32_t v[kBlockBytes / 4];  // six numbers
    for (size_t k = 0; k < kBlockBytes / 4; ++k)
        v[k] = BytesToInt(block.substr(std::min(4 * k, block.size()), 4));
    c.Points = v[0];
    c.LevelNumber = v[1];
    c.TargetsHit = v[2];
    c.Medals = v[3];
    c.LevelChecksum = v[4];
    return CertificateCheckValue(v[0], v[1], v[2], v[3], v[4]) == v[5];
}

// Each name is created exclusively, so two games finishing at once never write into the same
// certificate.
bool WriteNewCertificateFile(TFiles& files, const std::string& bytes) {
    for (int n = 1; n < INT_MAX; ++n) {
        switch (files.CreateNew(std::to_string(n) + ".win", bytes)) {
            case crCreated:
                return true;
            case crTaken:
                continue;
            case crFailed:
                return false;
        }
    }
    return false;
}

bool ShowCertificate(const std::string& data, const std::string& key, TDialogs& dialogs) {
    TCertificate c;
    if (!ParseCertificate(data, key, c)) return false;
    const std::string lines[] = {
        Line(phCertificateScenario, c.ScenarioName),
        Line(phCertificatePlayer, c.PlayerName),
        Line(phCertificateChecksum, std::to_string(c.LevelChecksum)),
        Line(phCertificatePoints, std::to_string(c.Points)),
        Line(phCertificateLevel, std::to_string(c.LevelNumber)),
        Line(phCertificateTargets, std::to_string(c.TargetsHit)),
        Line(phCertificateMedals, std::to_string(c.Medals)),
    };
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\r\n") + line;
    dialogs.ShowMessage(text);
    return true;
}

bool TGame::WriteCertificate() {
    TCertificate c;
    c.ScenarioName = Utf8ToCp1251(ScenarioName);  // the file's texts are all cp1251
    c.PlayerName = LastResult.Name;
    c.Points = Points;
    c.LevelNumber = LevelNumber;
    c.TargetsHit = TargetsHit;
    c.Medals = Medals;
    c.LevelChecksum = LevelChecksum(Levels);
    return Files() && WriteNewCertificateFile(*Files(), MakeCertificate(c, Text(txCertificateKey)));
}
