/*
 * Reads files of the built game folder and cuts graphics containers, metafiles, scenarios and
 * level texts into pieces that tests can examine. The whole-file parsers take byte strings, read
 * numbers through U32 and return false at the first inconsistency they find, leaving what they
 * have already stored in the output. LoadGameFont and WidestPicture go through the game's own
 * TGraphCollection instead and turn both a false result and an EGraphicError into their own
 * failure value.
 */
#include "asset_files.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "game/game.h"
#include "graphics/font.h"
#include "platform/files.h"
#include "resources/graph_collection.h"
#include "resources/picture_decoders.h"

std::string GameDir() {
    const char* dir = std::getenv("ZOP_GAME_DIR");
    return dir ? dir : "";
}

std::string GameFile(const std::string& name) { return GameDir() + "/" + name; }

std::string ReadGameFile(const std::string& name) {
    std::ifstream in(GameDir() + "/" + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

namespace {
// Little-endian: bytes 01 02 00 00 give 0x0201 = 513. The caller must have made sure that four
// bytes exist at this offset.
uint32_t U32(const std::string& s, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | uint8_t(s[at + size_t(i)]);
    return v;
}
}  // namespace

// A record is a length l1, a kind byte, a name of l1 - 1 bytes, a length l2 and the data. With l1
// = 4 and l2 = 10 the name has 3 bytes and the next record starts 22 bytes on.
bool ParseContainer(const std::string& bytes, std::vector<TRecord>& records) {
    size_t at = 0;
    while (at < bytes.size()) {
        if (bytes.size() - at < 4) return false;
        const uint32_t l1 = U32(bytes, at);
        if (l1 < 1 || bytes.size() - at - 4 < l1 + 4) return false;
        TRecord r;
        r.Kind = uint8_t(bytes[at + 4]);
        r.Name = bytes.substr(at + 5, l1 - 1);
        const uint32_t l2 = U32(bytes, at + 4 + l1);
        if (bytes.size() - at - 8 - l1 < l2) return false;
        r.Data = bytes.substr(at + 8 + l1, l2);
        records.push_back(std::move(r));
        at += 8 + l1 + l2;
    }
    return true;
}

// Decoded by the game's own decoders, metafiles included.
bool DecodeRecord(const TRecord& record, TDIB& out) {
    return DecodePicture(record.Kind, record.Data, out);
}

bool ParseEmf(const std::string& bytes, TEmfInfo& info, std::string& reason) {
    if (bytes.size() < 88 || U32(bytes, 0) != 1) {
        reason = "no EMF header";
        return false;
    }
    info.HeaderBytes = U32(bytes, 4);
    for (int i = 0; i < 4; ++i) {
        info.Bounds[i] = int32_t(U32(bytes, 8 + 4 * size_t(i)));
        info.Frame[i] = int32_t(U32(bytes, 24 + 4 * size_t(i)));
    }
    if (U32(bytes, 40) != 0x464D4520) {
        reason = "bad signature";
        return false;
    }
    info.DeclaredBytes = U32(bytes, 48);
    info.DeclaredRecords = U32(bytes, 52);
    info.Handles = uint8_t(bytes[56]) | uint32_t(uint8_t(bytes[57])) << 8;
    // The header record is stepped over and does not appear in Records. If it reaches the end of
    // the file, the loop is skipped and lastType stays 0, which fails the EOF check.
    size_t at = info.HeaderBytes;
    uint32_t lastType = 0;
    info.Records.clear();
    while (at < bytes.size()) {
        if (bytes.size() - at < 8) {
            reason = "truncated record";
            return false;
        }
        const uint32_t type = U32(bytes, at), size = U32(bytes, at + 4);
        // The 8 bytes of type and size count towards size; a smaller value would make size - 8
        // wrap, and zero would stop the loop from advancing.
        if (size < 8 || size % 4 || size > bytes.size() - at) {
            reason = "bad record size";
            return false;
        }
        info.Records.push_back({type, bytes.substr(at + 8, size - 8)});
        lastType = type;
        at += size;
    }
    if (lastType != 14) {
        reason = "does not end with EOF";
        return false;
    }
    return true;
}

// An inch is 2540 units and 96 pixels; adding 1270 rounds to the nearest pixel. A span of 1000
// gives 97270 / 2540 = 38.
int EmfPixels(int32_t from, int32_t to) { return int(((to - from) * 96 + 1270) / 2540); }

bool ParseScenario(const std::string& bytes, std::vector<std::string>& levels) {
    if (bytes.size() < 768) return false;
    const int32_t n = int32_t(U32(bytes, 0));
    if (n < 0 || n > 128) return false;
    const std::string text = bytes.substr(768);
    for (int k = 0; k < n; ++k) {
        const uint32_t start = U32(bytes, 256 + 4 * size_t(k));
        // Starts are relative to the text after the fixed part, and the last level runs to its
        // end: starts 0 and 50 in 80 bytes give levels of 50 and 30.
        const uint32_t end = k + 1 < n ? U32(bytes, 256 + 4 * size_t(k + 1)) : text.size();
        if (start > end || end > text.size()) return false;
        levels.push_back(text.substr(start, end - start));
    }
    return true;
}

std::map<std::string, std::string> LevelKeys(const std::string& text) {
    std::map<std::string, std::string> keys;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line, '\r')) {
        const size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        std::string key = line.substr(0, eq);
        for (char& c : key)
            if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        keys.emplace(key, line.substr(eq + 1));
    }
    return keys;
}

int32_t ToInt(const std::string& value) {
    if (value.empty()) return 0;
    size_t used = 0;
    try {
        if (value[0] == '$') return int32_t(std::stoul(value.substr(1), &used, 16));
        const long long v = std::stoll(value, &used, 0);
        return used == value.size() ? int32_t(v) : 0;
    } catch (...) {
        return 0;
    }
}

// Points are separated by colons, fields by commas, and absent fields stay 0: "10,20,5:30,40"
// gives {10, 20, 5} and {30, 40, 0}. Points after the twentieth are dropped.
std::vector<TPathPointRec> ParsePath(const std::string& value) {
    std::vector<TPathPointRec> points;
    std::istringstream in(value);
    std::string part;
    while (std::getline(in, part, ':') && points.size() < 20) {
        TPathPointRec p{0, 0, 0};
        std::istringstream fields(part);
        std::string f;
        int* slots[3] = {&p.X, &p.Y, &p.Frames};
        for (int k = 0; k < 3 && std::getline(fields, f, ','); ++k) *slots[k] = ToInt(f);
        points.push_back(p);
    }
    return points;
}

bool LoadGameFont(TGame& game) {
    TFiles disk;
    TGraphCollection pictures;
    pictures.FileName = GameFile("font.ccg");
    try {
        if (!pictures.LoadFromContainer(disk)) return false;
    } catch (const EGraphicError&) {
        return false;
    }
    game.Glyphs.Clear();
    // 255 marks a code without a glyph, which is why the loop below takes at most 255 pictures,
    // numbered 0 to 254.
    for (auto& g : game.GlyphTable) g = 255;
    for (int i = 0; i < pictures.Count() && i < 255; ++i) {
        const int g = game.Glyphs.AddSurface(game.Draw, pictures.GetGraphic(i));
        game.GlyphTable[uint8_t(GlyphCodeOf(pictures.GetGraphicName(i)))] = uint8_t(g);
    }
    game.ShadowGlyphs.Clear();
    game.BuildShadowGlyphs();
    return game.Glyphs.Count() > 0;
}

int WidestPicture(const std::string& container) {
    TFiles disk;
    TGraphCollection pictures;
    pictures.FileName = GameFile(container);
    try {
        if (!pictures.LoadFromContainer(disk)) return -1;
    } catch (const EGraphicError&) {
        return -1;
    }
    // A container that loads but holds no pictures also gives -1.
    int widest = -1;
    for (int i = 0; i < pictures.Count(); ++i)
        widest = std::max(widest, pictures.GetGraphic(i).Width());
    return widest;
}
