// Many random taps, drags and keys on the level page: the page keeps its scroll in range, and
// undoing every step brings back the level as opened, redoing them the end of the history.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "editor/level_editor.h"
#include "platform/keys.h"
#include "screens/editor_level_layout.h"
#include "screens/editor_level_rows.h"
#include "screens/editor_session.h"
#include "support/headless_game.h"

namespace {

constexpr const char* kLevel =
    "NAME=Random\r\nT1_VISIBLE=1\r\nT1_NEEDHIT=1\r\nT1_X=100\r\nT1_Y=100\r\nT1_GOTYPE=1\r\n"
    "T1_COORDARRAY=100,100,20:300,150,20\r\nT2_VISIBLE=1\r\nT2_X=250\r\nT2_Y=300\r\n"
    "M1_VISIBLE=1\r\nM1_X=350\r\nM1_Y=400\r\n";

// Whether a tap there would leave the page, save it or play it: taps the test keeps off.
bool LeavesOrSaves(const TLevelPageLayout& l, int32_t x, int32_t y) {
    for (TLevelTool t : {ltSave, ltPlay, ltBack})
        if (l.Tools[t].Contains(x, y)) return true;
    return false;
}

TEST(LevelPageRandomInput, UndoingEveryStepBringsBackTheLevelAsOpened) {
    THeadlessGame g;
    TTempDir dir;
    WriteFile("random.txt", kLevel);
    g->Draw->Initialize();
    ASSERT_TRUE(g->OpenEditor("random.txt"));
    TEditorLevelPage& page = g->Editor->Level;
    const TLevel opened = page.Model.Level();
    // ZOP_EDITOR_SEED tries another sequence.
    const char* seed = std::getenv("ZOP_EDITOR_SEED");
    std::mt19937 random(seed ? uint32_t(std::strtoul(seed, nullptr, 10)) : 20261219u);
    auto pick = [&](int n) { return int(random() % uint32_t(n)); };
    const uint16_t keys[] = {'N', 'M', VK_DELETE, VK_TAB, VK_PRIOR, VK_NEXT, VK_LEFT, VK_DOWN};
    const uint8_t chars[] = {kCtrlZ, kCtrlY, 'a', 8, 13, 27};
    for (int step = 0; step < 3000; ++step) {
        const TLevelPageLayout l = LevelPageLayout(page.PanelLeft);
        int32_t x = pick(kFieldWidth), y = pick(kFieldHeight);
        if (LeavesOrSaves(l, x, y)) continue;
        switch (pick(4)) {
            case 0:
                g->EditorKey(keys[pick(8)], pick(2) == 0);
                break;
            case 1:
                g->EditorChar(chars[pick(6)], false);
                break;
            default:
                g->EditorPointer(paDown, x, y);
                for (int k = pick(4); k > 0; --k) {
                    x = pick(kFieldWidth), y = pick(kFieldHeight);
                    g->EditorPointer(paMove, x, y);
                }
                g->EditorPointer(paUp, x, y);
                break;
        }
        ASSERT_EQ(g->Editor->Page, epLevel) << "step " << step;
        ASSERT_FALSE(page.Asking) << "step " << step;
        const int rows = int(PanelRows(page.Model).size());
        ASSERT_GE(page.Scroll, 0);
        ASSERT_TRUE(page.Scroll == 0 || page.Scroll < rows) << "step " << step;
        if (step % 200 == 0) g->Frame();
    }
    g->EditorChar(27, false);  // a name being typed is dropped
    // The history as left may hold undone steps too: redoing runs to their end.
    TLevelEditor tip = page.Model;
    int redoable = 0;
    while (tip.Redo()) ++redoable;
    int steps = 0;
    while (page.Model.Undo()) ++steps;
    EXPECT_GT(steps, 0);
    EXPECT_EQ(page.Model.Level(), opened);
    while (page.Model.Redo()) --steps;
    EXPECT_EQ(steps, -redoable);
    EXPECT_EQ(page.Model.Level(), tip.Level());
}

}  // namespace
