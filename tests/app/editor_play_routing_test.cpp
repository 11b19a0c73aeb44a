// The keys of a play from the editor through the main window, as a host sends them: each key's
// key-down, then the control character it types.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/form1.h"
#include "app/placeholder_media.h"
#include "platform/keys.h"
#include "screens/editor_play.h"
#include "screens/editor_session.h"
#include "support/headless_game.h"

namespace {

// The main window with the editor open on a level of one target, in a folder of its own.
struct TEditorWindow {
    TEditorWindow() : Form(Host, {}) {
        MakePlaceholderPictures(Form.DXMainGraphics);
        MakePlaceholderSounds(Form.DXWaveList);
        Form.FormCreate();
        Form.Game->SetDraw(&Form.DXDraw);
        Form.Game->Images = &Form.DXMainGraphics;
        Form.Connect(Events);
        WriteFile("edited.txt", "T1_VISIBLE=1\r\nT1_NEEDHIT=1\r\nT1_X=300\r\nT1_Y=200\r\n");
        EXPECT_TRUE(G().OpenEditor("edited.txt"));
    }
    TGame& G() { return *Form.Game; }
    void Keys(const std::vector<uint16_t>& keys) {
        for (uint16_t key : keys) Events.Key(key, false);
    }

    TTempDir Dir;
    THeadlessHost Host;
    TForm1 Form;
    TWindowEvents Events;
};

struct TKeysCase {
    const char* What;
    std::vector<uint16_t> Keys;
    TEditorPlayEnd End;
};

TEST(EditorPlayKeys, ThePauseLeadsBackToTheEditor) {
    const TKeysCase cases[] = {
        {"Esc opens the pause, Esc again goes back", {VK_ESCAPE, VK_ESCAPE}, peLeft},
        {"P opens the pause, Esc goes back", {VK_P, VK_ESCAPE}, peLeft},
        {"End the game with Enter", {VK_ESCAPE, VK_DOWN, VK_RETURN}, peLost},
        {"End the game with Space", {VK_ESCAPE, VK_DOWN, VK_SPACE}, peLost},
    };
    for (const TKeysCase& c : cases) {
        TEditorWindow w;
        ASSERT_TRUE(PlayEditedLevel(w.G(), w.G().Editor->Level.Model.Level())) << c.What;
        w.Keys({c.Keys.front()});
        // The character of the key that opened the pause does not close it.
        EXPECT_EQ(w.G().State, gsPlaying) << c.What;
        EXPECT_TRUE(w.G().Paused) << c.What;
        w.Keys(std::vector<uint16_t>(c.Keys.begin() + 1, c.Keys.end()));
        EXPECT_EQ(w.G().State, gsEditor) << c.What;
        EXPECT_EQ(w.G().Editor->Play.LastEnd, c.End) << c.What;
        EXPECT_FALSE(w.G().PlayingFromEditor) << c.What;
        EXPECT_TRUE(w.Host.FilesChanged.empty()) << c.What;
    }
}

TEST(EditorPlayKeys, InAGameOfTheMenuEscOnThePauseStillContinues) {
    TEditorWindow w;
    w.G().CloseEditor();
    w.G().Levels = {"T1_VISIBLE=1\rT1_NEEDHIT=1\r"};
    w.G().BeginGame();
    w.Keys({VK_ESCAPE, VK_ESCAPE});
    EXPECT_EQ(w.G().State, gsPlaying);
    EXPECT_FALSE(w.G().Paused);
    w.Keys({VK_ESCAPE, VK_DOWN, VK_RETURN});
    EXPECT_EQ(w.G().State, gsGameOver);
}

TEST(EditorPlayKeys, TheTimerPlaysTheLevelToItsEndAndTheEditorTakesKeysAgain) {
    TEditorWindow w;
    w.G().Editor->Level.Model.SetNumber("T1_NEEDHIT", 0);  // nothing to hit: cleared at once
    ASSERT_TRUE(PlayEditedLevel(w.G(), w.G().Editor->Level.Model.Level()));
    w.Form.DXDraw.Initialize();
    for (int tick = 0; tick < 100 && w.G().State != gsEditor; ++tick) w.Form.DXTimerTimer();
    EXPECT_EQ(w.G().State, gsEditor);
    EXPECT_EQ(w.G().Editor->Play.LastEnd, peCleared);
    // The level page's Esc: the change is unsaved, so it asks first; Esc again leaves for the
    // files page without saving.
    w.Keys({VK_ESCAPE});
    EXPECT_EQ(w.G().Editor->Page, epLevel);
    EXPECT_TRUE(w.G().Editor->Level.Asking);
    w.Keys({VK_ESCAPE});
    EXPECT_EQ(w.G().Editor->Page, epFiles);
    EXPECT_TRUE(w.Host.FilesChanged.empty());
}

}  // namespace
