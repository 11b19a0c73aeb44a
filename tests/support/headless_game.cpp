/*
 * Sets up a game that tests can drive without a window, along with file, temporary-folder and text
 * helpers. The constructor fills the picture and sound lists and readies the drawing surface, then
 * hands the game pointers to these members, so they must outlive it; Game is declared last and is
 * therefore destroyed first.
 */
#include "support/headless_game.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/placeholder_media.h"
#include "common/encoding.h"
#include "common/random.h"
#include "common/text_table.h"
#include "platform/png_writer.h"

THeadlessGame::THeadlessGame(uint32_t seed) {
    SetupTextTable("ru");
    RandomSeed(seed);
    MakePlaceholderPictures(Images);
    MakePlaceholderSounds(Sounds);
    Draw.Initialize();
    Draw.SetTextRenderer(Host.CreateTextRenderer(kDefaultFontHeight));
    Game = std::make_unique<TGame>();
    Game->SetDraw(&Draw);
    Game->Images = &Images;
    Game->Sounds = &Sounds;
    Game->Host = &Host;
    Game->Dialogs = &Dialogs;
}

THeadlessGame::~THeadlessGame() = default;

void SaveFrame(const TDXDraw& draw, const std::string& name) {
    const char* dir = std::getenv("ZOP_FRAME_DIR");
    if (!dir || !*dir) return;
    std::filesystem::create_directories(dir);
    WritePng(std::string(dir) + "/" + name + ".png", draw.Surface);
}

TTempDir::TTempDir() {
    FPrevious = std::filesystem::current_path().string();
    std::string pattern = (std::filesystem::temp_directory_path() / "zop-test-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so it needs the string's own writable
    // buffer.
    char* made = mkdtemp(pattern.data());
    FPath = made ? made : pattern;
    std::filesystem::current_path(FPath);
}

TTempDir::~TTempDir() {
    // Step out before deleting the folder; the error_code form keeps a failed removal from
    // throwing out of the destructor.
    std::filesystem::current_path(FPrevious);
    std::error_code ignored;
    std::filesystem::remove_all(FPath, ignored);
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string Cp(const char* utf8) { return Utf8ToCp1251(utf8); }
