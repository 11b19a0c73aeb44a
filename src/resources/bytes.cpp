#include "resources/bytes.h"

bool ReadFileToString(const std::string&, std::string& out, size_t) {
    out.clear();
    return false;
}
bool WriteStringToFile(const std::string&, const std::string&) { return false; }
bool ReadFileToBlocks(const std::string&, std::vector<std::string>& blocks) {
    blocks.clear();
    return false;
}
std::string IntToBytes(int32_t) { return std::string(4, '\0'); }
int32_t BytesToInt(const std::string&) { return 0; }
