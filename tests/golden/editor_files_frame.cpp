/*
 * Fills a temporary folder with small level and scenario files, opens the editor's files page on
 * it and works the page as a player would, by choosing rows and calling the add and edit actions.
 * The scratch folder is a scoped object, so the files exist until the last frame has run and are
 * removed on return.
 */
#include "editor_files_frame.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "backends/headless/headless_host.h"
#include "common/encoding.h"
#include "platform/dxdraw.h"
#include "platform/files.h"
#include "scenario/scenario_file.h"
#include "screens/editor_session.h"
#include "shipped_game.h"

namespace {

// A new folder that is the current one while it lives.
class TScratchFolder {
public:
    TScratchFolder() {
        std::error_code failed;
        FPrevious = std::filesystem::current_path(failed);
        std::string pattern = (std::filesystem::temp_directory_path() / "zop-golden-XXXXXX");
        // mkdtemp writes the unique name over the six X's in place, so it needs the string's own
        // writable buffer, not a constant.
        if (mkdtemp(pattern.data())) FPath = pattern;
        std::filesystem::current_path(FPath, failed);
    }
    ~TScratchFolder() {
        std::error_code failed;
        // Step back out first, so that the process is not left standing in a deleted folder.
        std::filesystem::current_path(FPrevious, failed);
        std::filesystem::remove_all(FPath, failed);
    }
    TScratchFolder(const TScratchFolder&) = delete;
    TScratchFolder& operator=(const TScratchFolder&) = delete;

private:
    std::filesystem::path FPrevious, FPath;
};

// The keys are appended as given, so the caller ends each with CR LF.
std::string LevelFile(const char* utf8Name, const char* keys) {
    return "NAME=" + Utf8ToCp1251(utf8Name) + "\r\n" + keys;
}

void WriteFolder(TFiles& files) {
    files.Replace("autumn.txt", LevelFile("Осень", "T1_VISIBLE=1\r\n"));
    files.Replace("bottles.txt", LevelFile("Три бутылки", "T1_VISIBLE=1\r\nT2_VISIBLE=1\r\n"));
    files.Replace("night_run.txt", LevelFile("Ночной забег", "ISNIGHT=1\r\n"));
    files.Replace("wind.txt", LevelFile("Ветер", "ISWIND=1\r\n"));
    files.Replace("list.txt", "autumn.txt\r\nwind.txt\r\n");  // a list file: no level
    files.Replace("demo.lev",
                  ScenarioBytes({"NAME=" + Utf8ToCp1251("Разминка") + "\r", "T1_VISIBLE=1\r"}));
}

}  // namespace

void DrawEditorFilesPage(TShippedGame& s) {
    s.Draw.SetTextRenderer(CreateFreeTypeText(kDefaultFontHeight));
    TScratchFolder folder;
    TGame& g = s.Game;
    WriteFolder(*g.Files());
    g.OpenEditorFiles();
    TEditorFilesPage& page = g.Editor->Files;
    // Added out of row order, with row 2 left out.
    for (int row : {1, 0, 3}) {
        page.Chosen = row;
        FilesPageAdd(g);
    }
    page.Chosen = 4;  // demo.lev, its levels shown
    FilesPageEdit(g);
    page.Chosen = 5;
    RunFrames(g, 2);
}
