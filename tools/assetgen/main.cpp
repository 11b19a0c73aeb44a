// assetgen: builds the game's data from source.
//   assetgen build GAME_DIR EMBEDDED_SOURCE LEVELS_DIR WORK_DIR
//     writes back.ccg, targets.ccg, font.ccg and one .lev per folder of LEVELS_DIR that holds
//     a list.txt into GAME_DIR, and the compiled-in pictures and sounds as EMBEDDED_SOURCE.
//   assetgen preview DIR
//     writes PNG pictures of everything drawn, to look at.
//   assetgen levels DIR SCENARIO
//     writes a PNG of the start of every level of a scenario file.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "common/text_table.h"
#include "embed.h"
#include "file_formats.h"
#include "pictures.h"
#include "preview.h"
#include "scenarios.h"

namespace fs = std::filesystem;

namespace {

std::vector<TContainerPicture> Records(const std::vector<TArtPicture>& pictures) {
    std::vector<TContainerPicture> records;
    for (const TArtPicture& p : pictures) records.push_back({p.Kind, p.Name, p.Data});
    return records;
}

bool WriteContainer(const fs::path& path, const std::vector<TArtPicture>& pictures) {
    if (WriteBytes(path.string(), ContainerBytes(Records(pictures)))) return true;
    std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
    return false;
}

int Build(const fs::path& gameDir, const fs::path& embedded, const fs::path& levelsDir,
          const fs::path& workDir) {
    fs::create_directories(gameDir);
    fs::create_directories(embedded.parent_path());
    if (!WriteContainer(gameDir / "back.ccg", MakeBackgrounds()) ||
        !WriteContainer(gameDir / "targets.ccg", MakeTargets()) ||
        !WriteContainer(gameDir / "font.ccg", MakeFont()))
        return 1;
    std::vector<fs::path> scenarios;
    for (const fs::directory_entry& e : fs::directory_iterator(levelsDir))
        if (e.is_directory() && fs::exists(e.path() / "list.txt")) scenarios.push_back(e.path());
    std::sort(scenarios.begin(), scenarios.end());
    for (const fs::path& dir : scenarios) {
        const std::string name = dir.filename().string();
        std::string error;
        if (!BuildScenario(dir.string(), (workDir / name).string(),
                           (gameDir / (name + ".lev")).string(), error)) {
            std::fprintf(stderr, "assetgen: %s\n", error.c_str());
            return 1;
        }
    }
    const std::string source =
        EmbeddedMediaSource(MakePictureList(), MakeSounds(), MakeAboutLogo(), MakeAboutPortrait());
    if (!WriteBytes(embedded.string(), source)) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", embedded.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        SetupTextTable();  // the compile mode reports through the text table
        const std::string mode = argc > 1 ? argv[1] : "";
        if (mode == "build" && argc == 6) return Build(argv[2], argv[3], argv[4], argv[5]);
        if (mode == "preview" && argc == 3) return WritePreviews(argv[2]) ? 0 : 1;
        if (mode == "levels" && argc == 4) return WriteLevelPreviews(argv[2], argv[3]) ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: %s\n", e.what());
        return 1;
    }
    std::fprintf(stderr,
                 "usage: assetgen build GAME_DIR EMBEDDED_SOURCE LEVELS_DIR WORK_DIR\n"
                 "       assetgen preview DIR\n"
                 "       assetgen levels DIR SCENARIO\n");
    return 2;
}
