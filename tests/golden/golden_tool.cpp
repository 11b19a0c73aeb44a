// Writes the golden screens' pictures: all of them into the golden folder after an intended
// change, or the screenshots for the README and the AppStream metadata.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "golden_screens.h"
#include "platform/png_writer.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: zop-golden --update [DIR]       every screen's picture (default: "
                 "tests/golden)\n"
                 "       zop-golden --screenshots [DIR]  the README's screenshots (default: "
                 "docs/screenshots)\n"
                 "       zop-golden --list               the screens' names\n");
    // Exit status 2 marks a wrong command line, while 1 means that a folder or a picture failed.
    return 2;
}

// Draws into a fresh surface and prints the path only after the file is written, so standard
// output lists just the finished pictures; both kinds of failure go to standard error.
bool Write(const std::string& screen, const std::string& path) {
    TDirectDrawSurface frame;
    std::string error;
    if (!DrawGoldenScreen(screen, frame, error)) {
        std::fprintf(stderr, "zop-golden: %s: %s\n", screen.c_str(), error.c_str());
        return false;
    }
    if (!WritePng(path, frame)) {
        std::fprintf(stderr, "zop-golden: cannot write %s\n", path.c_str());
        return false;
    }
    std::printf("%s\n", path.c_str());
    return true;
}

bool MakeFolder(const std::string& dir) {
    std::error_code failed;
    // Also makes missing parent folders. A folder that already exists sets no error, so the tool
    // can run again over its own output.
    std::filesystem::create_directories(dir, failed);
    if (failed) std::fprintf(stderr, "zop-golden: cannot make %s\n", dir.c_str());
    return !failed;
}

int Update(const std::string& dir) {
    if (!MakeFolder(dir)) return 1;
    bool ok = true;
    // Write stands to the left of && so that a failed screen does not stop the rest; with ok
    // first, all later pictures would be skipped.
    for (const std::string& name : GoldenScreenNames())
        ok = Write(name, dir + "/" + name + ".png") && ok;
    return ok ? 0 : 1;
}

int Screenshots(const std::string& dir) {
    if (!MakeFolder(dir)) return 1;
    bool ok = true;
    // The file names are used as they come, with no ".png" added as in Update.
    for (const auto& [file, screen] : ScreenshotScreens())
        ok = Write(screen, dir + "/" + file) && ok;
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) return Usage();
    const std::string mode = argv[1];
    const char* dir = argc == 3 ? argv[2] : nullptr;
    if (mode == "--update") return Update(dir ? dir : ZOP_SOURCE_DIR "/tests/golden");
    if (mode == "--screenshots") return Screenshots(dir ? dir : ZOP_SOURCE_DIR "/docs/screenshots");
    // Takes no folder: "--list DIR" falls through to the usage text.
    if (mode == "--list" && argc == 2) {
        for (const std::string& name : GoldenScreenNames()) std::printf("%s\n", name.c_str());
        return 0;
    }
    return Usage();
}
