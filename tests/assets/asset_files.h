#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/dib.h"

// Reading the built game folder ($ZOP_GAME_DIR) the way the game reads it.

std::string GameDir();
std::string ReadGameFile(const std::string& name);  // empty when missing
std::string GameFile(const std::string& name);      // its path in the game folder

struct TRecord {
    uint8_t Kind = 0;
    std::string Name;
    std::string Data;
};
// Splits a graphics container into its records; false if the bytes do not end exactly after
// the last record.
bool ParseContainer(const std::string& bytes, std::vector<TRecord>& records);
// Decodes a BMP (kind 1) or JPEG (kind 2) record.
bool DecodeRecord(const TRecord& record, TDIB& out);

// An enhanced metafile's header and records, as far as the tests look into them.
struct TEmfInfo {
    uint32_t HeaderBytes = 0, DeclaredBytes = 0, DeclaredRecords = 0, Handles = 0;
    int32_t Bounds[4] = {}, Frame[4] = {};
    std::vector<std::pair<uint32_t, std::string>> Records;  // type, parameters
};
// False, with a reason, when the file is not a well-formed EMF.
bool ParseEmf(const std::string& bytes, TEmfInfo& info, std::string& reason);
// Nominal size in pixels at 96 dpi from the frame (0.01 mm).
int EmfPixels(int32_t from, int32_t to);

// A scenario file cut into its level texts.
bool ParseScenario(const std::string& bytes, std::vector<std::string>& levels);
// KEY=VALUE lines of a level text (lines end at CR); keys upper-cased, first occurrence wins.
std::map<std::string, std::string> LevelKeys(const std::string& text);
int32_t ToInt(const std::string& value);  // decimal or $/0x hexadecimal; 0 when not a number

struct TPathPointRec {
    int X, Y, Frames;
};
std::vector<TPathPointRec> ParsePath(const std::string& value);

class TGame;
// Gives the game the glyphs of the built "font.ccg" as the graphics start-up files them, with
// their shadowed forms; false when the file is missing or damaged.
bool LoadGameFont(TGame& game);
// The widest picture of a built graphics container; -1 when it cannot be read.
int WidestPicture(const std::string& container);
