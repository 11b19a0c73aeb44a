/*
 * Renders the generator's pictures onto surfaces and saves them as PNG sheets, and writes its
 * sounds out as WAV files. WritePreviews runs one helper per kind of media, each calling the
 * matching Make function afresh and returning whether its files were written. WriteLevelPreviews
 * instead reads a compiled scenario file, cuts it into level texts, turns each into a key map and
 * draws the level's opening field from that map. Both entry points create the output directory
 * first, since the helpers only write into it.
 */
#include "preview.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "common/encoding.h"
#include "common/media_table.h"
#include "common/play_measures.h"
#include "file_formats.h"
#include "pictures.h"
#include "platform/png_writer.h"
#include "platform/surface.h"
#include "scenario/level_text.h"

namespace fs = std::filesystem;

namespace {

TDirectDrawSurface SurfaceOf(const TDIB& dib, TColor key = clBlack) {
    TDirectDrawSurface s;
    s.LoadFromDIB(dib);
    s.TransparentColor = key;
    return s;
}

// Copies a picture with its own key colour transparent.
void DrawKeyed(TDirectDrawSurface& target, int x, int y, const TDIB& dib, TColor key) {
    // Works pixel by pixel on the source's own colours. Callers pass 0xFFFFFFFF as the key when
    // nothing is meant to be left out.
    for (int j = 0; j < dib.Height(); ++j)
        for (int i = 0; i < dib.Width(); ++i)
            if (dib.Pixel(i, j) != key) target.SetPixel(x + i, y + j, dib.Pixel(i, j));
}

// The game's large red and white disc (radius 19) centred on (cx, cy).
void DrawDisc(TDirectDrawSurface& target, int cx, int cy) {
    const int r = kDiscRadius[kLargeDisc];
    for (int y = 1; y < 2 * r; ++y)
        for (int x = 1; x < 2 * r; ++x) {
            const int q = (x - r) * (x - r) + (y - r) * (y - r);
            // Compares squared distances, so no root is needed: red inside a third of the radius,
            // white up to two thirds, red up to the rim, nothing beyond. With r = 19, q up to 40
            // is red, 41 to 160 white, 161 to 360 red, and 361 or more leaves the background.
            const int cell = 9 * q < r * r ? 1 : 9 * q < 4 * r * r ? 2 : q < r * r ? 1 : 0;
            if (cell) target.SetPixel(cx - r + x, cy - r + y, cell == 1 ? clRed : clWhite);
        }
}

bool Backgrounds(const fs::path& dir) {
    bool ok = true;
    int k = 0;
    for (const TArtPicture& p : MakeBackgrounds()) {
        TDirectDrawSurface field(kFieldWidth, kFieldHeight);
        const TDirectDrawSurface tile = SurfaceOf(p.Picture);
        // Steps by the tile's own size, so a tile with no width or height would never let these
        // loops end.
        for (int y = 0; y < kFieldHeight; y += tile.Height())
            for (int x = 0; x < kFieldWidth; x += tile.Width()) field.Draw(x, y, tile, false);
        const std::string name = "back_" + std::to_string(k++) + "_" + p.Name + ".png";
        // The write stands left of the &&, so one failed file does not keep the later ones from
        // being written.
        ok = WritePng((dir / name).string(), field) && ok;
    }
    return ok;
}

bool Targets(const fs::path& dir) {
    const std::vector<TArtPicture> targets = MakeTargets();
    const std::vector<TArtPicture> backs = MakeBackgrounds();
    TDirectDrawSurface sheet(kFieldWidth, kFieldHeight);
    const TDirectDrawSurface tile = SurfaceOf(backs[0].Picture);
    for (int y = 0; y < kFieldHeight; y += tile.Height())
        for (int x = 0; x < kFieldWidth; x += tile.Width()) sheet.Draw(x, y, tile, false);
    for (size_t i = 0; i < targets.size(); ++i) {
        // Eight targets to a row, 90 pixels apart, with rows 150 apart. Target 9 is in column 1 of
        // row 1, so its disc is centred on (150, 270).
        const int cx = 60 + int(i % 8) * 90, cy = 120 + int(i / 8) * 150;
        const TDIB& pic = targets[i].Picture;
        // The picture is centred on the disc and its bottom edge lies at the disc's centre. The
        // disc is drawn second and so covers the picture's foot.
        DrawKeyed(sheet, cx - pic.Width() / 2, cy - pic.Height(), pic, clBlack);
        DrawDisc(sheet, cx, cy);
    }
    return WritePng((dir / "targets.png").string(), sheet);
}

bool Font(const fs::path& dir) {
    const std::vector<TArtPicture> glyphs = MakeFont();
    TDIB const* table[256] = {};
    // A glyph's name is its character code in decimal, and stoi throws if it is not a number. The
    // table points into glyphs, which must stay alive and unchanged while the table is used.
    for (const TArtPicture& g : glyphs) table[std::stoi(g.Name) & 255] = &g.Picture;
    TDirectDrawSurface sheet(kFieldWidth, 330);
    sheet.Fill(RGB(30, 40, 70));
    const char* lines[] = {
        "УРОВЕНЬ: 12   ПАТРОНЫ: 7   ОЧКИ: 12500",
        "Съешь же ещё этих мягких французских булок, да выпей чаю.",
        "ШИРОКАЯ ЭЛЕКТРИФИКАЦИЯ ЮЖНЫХ ГУБЕРНИЙ ДАСТ МОЩНЫЙ ТОЛЧОК",
        "«Ёлка» — №5; Введите ваше имя: Игрок",
        "The quick brown fox jumps over the lazy dog 0123456789",
        "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~ Версия 1.1.0.6",
        "ТАБЛИЦА РЕКОРДОВ: Сложность игры: нормальная",
    };
    int y = 6;
    for (const char* utf8 : lines) {
        int x = 8;
        // The unsigned type matters: Cyrillic codes lie above 127 and would give negative indexes
        // with a signed char.
        for (unsigned char c : Utf8ToCp1251(utf8)) {
            // A character without a glyph shows as a gap of 10 pixels.
            if (!table[c]) {
                x += 10;
                continue;
            }
            DrawKeyed(sheet, x, y, *table[c], clBlack);
            x += table[c]->Width();
        }
        // The space glyph sets the line height, so the font must have a character 32.
        y += table[32]->Height() + 4;
    }
    // The whole character set, glyph by glyph.
    int x = 8;
    y += 8;
    for (const TArtPicture& g : glyphs) {
        if (x + g.Picture.Width() > kFieldWidth - 8) {
            x = 8;
            y += g.Picture.Height() + 4;
        }
        DrawKeyed(sheet, x, y, g.Picture, clBlack);
        x += g.Picture.Width() + 3;
    }
    return WritePng((dir / "font.png").string(), sheet);
}

bool PictureList(const fs::path& dir) {
    const std::vector<TArtPicture> list = MakePictureList();
    TDirectDrawSurface sheet(kFieldWidth, 680);
    sheet.Fill(RGB(70, 110, 90));
    // The long strips along the top and the left, then the rest in rows.
    DrawKeyed(sheet, 5, 5, list[0].Picture, 0xFFFFFFFF);
    DrawKeyed(sheet, 5, 12, list[0].Picture, 0xFFFFFFFF);
    int x = 20, y = 20, rowHeight = 0;
    for (int i = 2; i < kPictureCount; ++i) {
        const TDIB& pic = list[size_t(i)].Picture;
        const TColor key = kPictureSpecs[i].Transparent ? kPictureSpecs[i].Key : 0xFFFFFFFF;
        // Starts a new row below the tallest picture of the current one when the next picture
        // would pass the right margin.
        if (x + pic.Width() > kFieldWidth - 10) {
            x = 20;
            y += rowHeight + 12;
            rowHeight = 0;
        }
        DrawKeyed(sheet, x, y, pic, i == kNightPicture ? 0xFFFFFFFF : key);
        x += pic.Width() + 14;
        rowHeight = std::max(rowHeight, pic.Height());
    }
    // 536 x 256 pixels: two squares of 256 with a gap of 24, so the second sight starts at x =
    // 280.
    TDirectDrawSurface enlarged(32 * 8 * 2 + 24, 32 * 8);  // the two sights, eight times
    enlarged.Fill(RGB(70, 110, 90));
    for (int k = 0; k < 2; ++k)
        for (int j = 0; j < 32 * 8; ++j)
            for (int i = 0; i < 32 * 8; ++i) {
                // Dividing by 8 repeats each source pixel in an 8 x 8 block: columns 8 to 15 all
                // read source column 1. Positions 2 and 3 of the list are the sights.
                const TColor c = list[size_t(2 + k)].Picture.Pixel(i / 8, j / 8);
                if (c != clBlack) enlarged.SetPixel(k * (32 * 8 + 24) + i, j, c);
            }
    return WritePng((dir / "picture_list.png").string(), sheet) &&
           WritePng((dir / "sights.png").string(), enlarged);
}

bool About(const fs::path& dir) {
    TDirectDrawSurface sheet(273, 233);
    sheet.Fill(RGB(212, 208, 200));
    sheet.Draw(8, 8, SurfaceOf(MakeAboutLogo().Picture), false);
    sheet.Draw(8, 124, SurfaceOf(MakeAboutPortrait().Picture), false);
    return WritePng((dir / "about.png").string(), sheet);
}

bool Sounds(const fs::path& dir) {
    bool ok = true;
    int k = 0;
    for (const std::string& wave : MakeSounds())
        ok = WriteBytes((dir / ("sound_" + std::to_string(k++) + ".wav")).string(), wave) && ok;
    return ok;
}

// A level's start as the player first sees it: background, targets on their discs, magnets
// as rings, gliding and jumping paths as dotted lines.
std::map<std::string, std::string> Keys(const std::string& text) {
    std::map<std::string, std::string> keys;
    std::istringstream in(text);
    // Splits at CR alone, so a line feed after it would become part of the next key. Only the
    // first '=' separates, lines without one are skipped, and the first of several equal keys
    // wins.
    for (std::string line; std::getline(in, line, '\r');)
        if (const size_t eq = line.find('='); eq != std::string::npos)
            keys.emplace(line.substr(0, eq), line.substr(eq + 1));
    return keys;
}

// A missing key reads as 0, as does text that is not a number, so an item without a VISIBLE key is
// not drawn.
int Int(const std::map<std::string, std::string>& keys, const std::string& key) {
    const auto it = keys.find(key);
    return it == keys.end() ? 0 : std::atoi(it->second.c_str());
}

void Dots(TDirectDrawSurface& s, int x0, int y0, int x1, int y1, TColor c) {
    // One dot for about every 4 pixels of the longer axis; the + 1 avoids a division by zero when
    // both ends coincide. From (0, 0) to (40, 10) there are 11 steps and 12 dots, the last exactly
    // on the end point.
    const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0)) / 4 + 1;
    for (int k = 0; k <= steps; ++k)
        s.FillRect(x0 + (x1 - x0) * k / steps, y0 + (y1 - y0) * k / steps,
                   x0 + (x1 - x0) * k / steps + 2, y0 + (y1 - y0) * k / steps + 2, c);
}

TDirectDrawSurface LevelStart(const std::map<std::string, std::string>& keys,
                              const std::vector<TArtPicture>& backs,
                              const std::vector<TArtPicture>& targets) {
    TDirectDrawSurface field(kFieldWidth, kFieldHeight);
    // The remainder keeps an index beyond the list usable: with 5 backgrounds, index 7 draws
    // number 2. The list must not be empty.
    const TArtPicture& back = backs[size_t(Int(keys, "BACKGROUNDINDEX")) % backs.size()];
    const TDirectDrawSurface tile = SurfaceOf(back.Picture);
    for (int y = 0; y < kFieldHeight; y += tile.Height())
        for (int x = 0; x < kFieldWidth; x += tile.Width()) field.Draw(x, y, tile, false);
    for (int n = 1; n <= kMagnetCount; ++n) {
        // An empty field name gives the item's common prefix, to which the field names are added
        // below. Items count from 1.
        const std::string m = LevelItemKey('M', n, "");
        if (!Int(keys, m + "VISIBLE")) continue;
        const int r = kMagnetSide[Int(keys, m + "SIZE") % kDiscSizes] / 2;
        for (int a = 0; a < 360; a += 4) {
            const double t = a * M_PI / 180;
            field.SetPixel(Int(keys, m + "X") + int(r * std::cos(t)),
                           Int(keys, m + "Y") + int(r * std::sin(t)), RGB(255, 60, 255));
        }
    }
    for (int n = 1; n <= kTargetCount; ++n) {
        const std::string t = LevelItemKey('T', n, "");
        if (!Int(keys, t + "VISIBLE")) continue;
        const int x = Int(keys, t + "X"), y = Int(keys, t + "Y");
        if (keys.count(t + "COORDARRAY")) {
            // The path is a list of points such as "10,20:30,40", with ':' between points and ','
            // between x and y.
            std::istringstream in(keys.at(t + "COORDARRAY"));
            std::vector<std::pair<int, int>> points;
            for (std::string part; std::getline(in, part, ':');) {
                int px = 0, py = 0;
                std::sscanf(part.c_str(), "%d,%d", &px, &py);
                points.push_back({px, py});
            }
            for (size_t k = 0; k < points.size(); ++k) {
                const auto [ax, ay] = points[k];
                // The remainder joins the last point back to the first, closing the path. With no
                // points the loop body never runs, so there is no division by zero.
                const auto [bx, by] = points[(k + 1) % points.size()];
                Dots(field, ax, ay, bx, by, RGB(255, 255, 0));
            }
        }
        const TDIB& pic = targets[size_t(Int(keys, t + "PICTUREINDEX")) % targets.size()].Picture;
        DrawKeyed(field, x - pic.Width() / 2, y - pic.Height(), pic, clBlack);
        if (Int(keys, t + "TYPE") != ttPictureOnly) DrawDisc(field, x, y);
        // A blue bar marks a target whose NEEDHIT is 0 or missing. It starts 21 pixels below the
        // centre, just clear of the disc's radius of 19.
        if (!Int(keys, t + "NEEDHIT")) field.FillRect(x - 3, y + 21, x + 3, y + 24, clBlue);
    }
    return field;
}

bool Levels(const fs::path& dir, const std::string& scenario) {
    std::ifstream in(scenario, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // The header takes 768 bytes: the level count at 0 and, from 256, up to 128 level starts of 4
    // bytes each. The level texts follow.
    if (bytes.size() < 768) return false;
    auto at = [&](size_t k) {
        uint32_t v = 0;
        // Reads a little-endian number from its top byte down, whatever the host's byte order:
        // bytes 1, 2, 0, 0 give 513.
        for (int i = 3; i >= 0; --i) v = v << 8 | uint8_t(bytes[k + size_t(i)]);
        return v;
    };
    // The cap keeps table reads inside the header, as entry 127 ends at byte 767.
    const uint32_t n = std::min<uint32_t>(at(0), 128);
    const std::string text = bytes.substr(768);
    const std::vector<TArtPicture> backs = MakeBackgrounds(), targets = MakeTargets();
    bool ok = true;
    for (uint32_t k = 0; k < n; ++k) {
        // Starts count from the end of the header. A level runs to the next one's start, and the
        // last to the end of the text.
        const uint32_t start = at(256 + 4 * k), end = k + 1 < n ? at(260 + 4 * k) : text.size();
        const auto keys = Keys(text.substr(start, end - start));
        const std::string name =
            fs::path(scenario).stem().string() + "_level_" + std::to_string(k + 1) + ".png";
        ok = WritePng((dir / name).string(), LevelStart(keys, backs, targets)) && ok;
    }
    return ok;
}

}  // namespace

bool WriteLevelPreviews(const std::string& dirName, const std::string& scenario) {
    fs::create_directories(dirName);
    return Levels(fs::path(dirName), scenario);
}

bool WritePreviews(const std::string& dirName) {
    const fs::path dir(dirName);
    fs::create_directories(dir);
    // Each helper runs before the results are combined, so a failure in one does not skip the
    // rest.
    const bool a = Backgrounds(dir), b = Targets(dir), c = Font(dir), d = PictureList(dir),
               e = About(dir), f = Sounds(dir);
    return a && b && c && d && e && f;
}
