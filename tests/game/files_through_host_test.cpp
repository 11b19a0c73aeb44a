// Every file the game reads is read through its host's files, so that a host that keeps its
// files elsewhere (a page) serves them all, and the headless host sees each read.
#include <gtest/gtest.h>

#include <functional>

#include "common/text_table.h"
#include "resources/graph_collection.h"
#include "scenario/scenario_file.h"
#include "support/headless_game.h"

namespace {

struct TReadCase {
    const char* What;
    std::function<void(THeadlessGame&)> Act;
    std::vector<std::string> Read;  // the names the host is asked for, in order
};

// A scenario of one level, compiled from files the case writes.
void WriteScenario(THeadlessGame& g) {
    WriteFile("one.txt", "T1_VISIBLE=1\r\nT1_NEEDHIT=1\r\n");
    WriteFile("list.txt", "one.txt\r\n");
    CompileScenario(g.Host.Files(), "list.txt", "s.lev", g.Dialogs);
    g.Host.FilesRead.clear();
}

TEST(GameFiles, AreReadThroughTheHost) {
    const TReadCase cases[] = {
        {"the compile mode reads the list and its level files",
         [](THeadlessGame& g) {
             WriteFile("a.txt", "NAME=a\r\n");
             WriteFile("list.txt", "a.txt\r\nmissing.txt\r\n");
             CompileScenario(g.Host.Files(), "list.txt", "s.lev", g.Dialogs);
         },
         {"list.txt", "a.txt"}},
        {"a new game reads its scenario",
         [](THeadlessGame& g) {
             WriteScenario(g);
             g->NewGame("s.lev");
         },
         {"s.lev"}},
        {"choosing a scenario reads its records table",
         [](THeadlessGame& g) {
             WriteFile("s.tbl", std::string(10, 'x'));
             g->SetScenario("s.lev");
         },
         {"s.tbl"}},
        {"a missing records table is not read",
         [](THeadlessGame& g) { g->SetScenario("none.lev"); },
         {}},
        {"a picture container",
         [](THeadlessGame& g) {
             WriteFile("c.ccg", "");
             TGraphCollection pictures;
             pictures.FileName = "c.ccg";
             pictures.LoadFromContainer(g.Host.Files());
         },
         {"c.ccg"}},
    };
    SetupTextTable("ru");
    for (const TReadCase& c : cases) {
        TTempDir dir;
        THeadlessGame g;
        c.Act(g);
        EXPECT_EQ(g.Host.FilesRead, c.Read) << c.What;
    }
}

}  // namespace
