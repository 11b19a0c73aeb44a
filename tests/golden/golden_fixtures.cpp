/*
 * Builds the fixed input of the golden screens: level texts as key=value lines, a typed name and a
 * filled records table. A level text grows from small pieces: Prefix names the object, Target and
 * Magnet turn its values into lines, and Level puts the name and the level's own keys before a
 * target set that all levels share. Each piece ends its last line itself, so pieces join by plain
 * concatenation.
 */
#include "golden_fixtures.h"

#include <initializer_list>

#include "common/encoding.h"

namespace {

// The last line gets its CR too; without it the next piece would run on into the same line.
std::string Lines(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r";
    return text;
}

// "T3_" or "M3_"; built step by step, which GCC 12 does not misreport as overlapping copies.
std::string Prefix(char kind, int n) {
    std::string prefix(1, kind);
    prefix += std::to_string(n);
    prefix += '_';
    return prefix;
}

// Splits the keys at single spaces and prefixes each one: for n = 7, "X=340 Y=130" adds T7_X=340
// and T7_Y=130 after the two fixed lines. A value must not contain a space, and a doubled space
// would give a line with the bare prefix.
std::string Target(int n, const std::string& keys) {
    const std::string prefix = Prefix('T', n);
    std::string text = prefix + "VISIBLE=1\r" + prefix + "NEEDHIT=1\r";
    size_t start = 0;
    while (start < keys.size()) {
        const size_t end = keys.find(' ', start);
        // For the last key end is npos; the huge length is cut by substr at the end of the string.
        text += prefix + keys.substr(start, end - start) + "\r";
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return text;
}

std::string Magnet(int n, int x, int y, int size, int phase) {
    const std::string p = Prefix('M', n);
    return Lines({p + "VISIBLE=1", p + "X=" + std::to_string(x), p + "Y=" + std::to_string(y),
                  p + "SIZE=" + std::to_string(size), p + "PHAZE1=" + std::to_string(phase)});
}

// Every disc type, standing, gliding and jumping targets and a bonus target.
std::string Targets() {
    // The points in COORDARRAY are joined by commas and colons, not spaces, so Target keeps each
    // path as one key.
    return Target(1, "X=150 Y=300 SIZE=0 TYPE=0 PICTUREINDEX=1") +
           Target(2, "X=270 Y=240 SIZE=1 TYPE=1 PHAZE1=5 PICTUREINDEX=2") +
           Target(3, "X=390 Y=330 SIZE=0 TYPE=2 PHAZE1=20 PICTUREINDEX=5") +
           Target(4, "X=500 Y=220 SIZE=0 TYPE=3 PICTUREINDEX=8") +
           Target(5, "X=620 Y=330 SIZE=1 TYPE=4 PHAZE1=12 PICTUREINDEX=9") +
           Target(6, "X=690 Y=170 SIZE=2 TYPE=5 PHAZE1=30 PICTUREINDEX=10") +
           Target(7, "X=340 Y=130 TYPE=7 PICTUREINDEX=19") +
           Target(8,
                  "X=100 Y=420 SIZE=2 GOTYPE=1 COORDARRAY=100,420,200:650,420,200 "
                  "PICTUREINDEX=13") +
           Target(9,
                  "X=560 Y=120 SIZE=1 GOTYPE=2 COORDARRAY=560,120,30:200,110,30 "
                  "PICTUREINDEX=16 ISBONUS=1 BONUSNUMBER=3");
}

std::string Level(const char* utf8Name, std::initializer_list<std::string> lines) {
    return Lines({"NAME=" + Utf8ToCp1251(utf8Name)}) + Lines(lines) + Targets();
}

}  // namespace

std::string PlainLevel() { return Level("Все мишени", {"BACKGROUNDINDEX=0"}); }

// Name becomes part of the screen's name and so of its picture's file name: "night" is compared
// with play-night.png. Entries that stop after the frame count keep the default speed of 1 on both
// axes. Magnets are appended after the targets, since Level has already closed its text.
std::vector<TEffectLevel> EffectLevels() {
    return {
        {"plain", PlainLevel(), 90, 2, 2},
        {"night", Level("Ночь", {"BACKGROUNDINDEX=6", "ISNIGHT=1"}), 150, 1, 1},
        {"wind", Level("Ветер", {"BACKGROUNDINDEX=1", "ISWIND=1", "WINDX=3", "WINDY=-2"}), 60},
        {"mirror", Level("Зеркало", {"BACKGROUNDINDEX=4", "ISMIRROR=1"}), 60, 3, 2},
        {"magnets",
         Level("Магниты", {"BACKGROUNDINDEX=8", "ISMAGNET=1"}) + Magnet(1, 300, 150, 0, 0) +
             Magnet(2, 470, 430, 1, 9) + Magnet(3, 640, 250, 2, 20),
         80},
        {"time", Level("Время", {"BACKGROUNDINDEX=9", "ISTIME=1", "TIMELIMIT=2000"}), 90},
        {"drift",
         Level("Дрейф", {"BACKGROUNDINDEX=5", "BACKGROUNDTYPE=1", "BACKGROUNDPHAZE1=7",
                         "BACKGROUNDPHAZE2=3"}),
         45},
        {"fade", Level("Затмение", {"BACKGROUNDINDEX=10", "BACKGROUNDTYPE=2"}), 45},
        {"columns",
         Level("Колонны", {"BACKGROUNDINDEX=3", "BACKGROUNDTYPE=3", "BACKGROUNDPHAZE1=2",
                           "BACKGROUNDPHAZE2=1"}),
         45},
        {"blur", Level("Туман", {"BACKGROUNDINDEX=7", "BACKGROUNDTYPE=4"}), 45},
        {"uniform", Level("Без фона", {"ISUNIFORMBACKGROUND=1", "BACKGROUNDCOLOR=$336699"}), 45},
    };
}

// Four letters and six spaces, one byte each in cp1251.
std::string PlayerName() { return Utf8ToCp1251("Вася      "); }

void FillRecordsTable(TGame& game) {
    struct TRow {
        const char* Name;
        int32_t Points, Targets, Medals, Level;
        uint8_t Won, Difficulty;
        int32_t Misses;
    };
    // Listed from the highest points down; the rows are copied in this order and nothing here
    // sorts them.
    const TRow rows[] = {
        {"Аня", 48200, 96, 31, 12, 1, dfNormal, 2},   {"Вася", 41500, 90, 28, 12, 1, dfChildren, 5},
        {"Пётр", 36750, 71, 19, 9, 0, dfSuper, 14},   {"Zed", 29900, 88, 25, 12, 1, dfSuper, 0},
        {"Ёлка", 18000, 40, 9, 5, 0, dfChildren, 21}, {"Max", 9050, 22, 4, 3, 0, dfNormal, 17},
        {"Оля", 1200, 3, 0, 1, 0, dfNormal, 7},
    };
    // Clear first, so slots beyond these seven rows hold nothing from before. Filling starts at
    // index 1 and ends at 7.
    game.ClearRecords();
    int i = 1;
    for (const TRow& row : rows) {
        TScoreRec& r = game.Records[i++];
        r.Used = 1;
        r.Name = Utf8ToCp1251(row.Name);
        r.Points = row.Points;
        r.TargetsHit = row.Targets;
        r.Medals = row.Medals;
        r.LevelNumber = row.Level;
        r.Won = row.Won;
        r.Difficulty = row.Difficulty;
        r.Misses = row.Misses;
    }
}
