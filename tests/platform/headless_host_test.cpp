#include "backends/headless/headless_host.h"

#include <gtest/gtest.h>

#include "app/form1.h"
#include "app/placeholder_media.h"
#include "common/media_table.h"
#include "common/text_table.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "platform/wave_list.h"
#include "support/graphics_fixtures.h"
#include "support/headless_game.h"
#include "support/screen_fixtures.h"

namespace {

// The main window in the menu, its graphics made by hand, the frame timer running.
struct TMenuWindow {
    TMenuWindow() : Form(Host, {}) {
        Host.Attach(&Form);
        MakePlaceholderPictures(Form.DXMainGraphics);
        MakePlaceholderSounds(Form.DXWaveList);
        Form.FormCreate();
        Form.DXDraw.Initialize();
        Form.Game->SetDraw(&Form.DXDraw);
        Form.Game->Images = &Form.DXMainGraphics;
        Form.Game->BuildMenu();
        Form.Game->State = gsMenu;
        Form.DXTimer.SetEnabled(true);
    }
    THeadlessHost Host;
    TForm1 Form;
};

TEST(HeadlessHost, PressKeyTypesTheCharactersOfEnterBackspaceAndEsc) {
    TTempDir dir;  // the name entered is saved in the records table
    TMenuWindow w;
    TGame& g = *w.Form.Game;
    GiveBoxFont(g);
    g.State = gsNameEntry;
    g.LastResult.Name = "";
    w.Host.TypeChar('A');
    w.Host.PressKey('B');  // a letter key types nothing by itself: text comes as characters
    w.Host.TypeChar('C');
    w.Host.PressKey(VK_BACK);
    EXPECT_EQ(g.LastResult.Name, "A         ");
    w.Host.PressKey(VK_RETURN);
    EXPECT_EQ(g.State, gsRecords);
    w.Host.PressKey(VK_ESCAPE);
    EXPECT_EQ(g.State, gsMenu);
}

TEST(HeadlessHost, ScriptedInputArrivesWithTheStepThatReachesItsTime) {
    TMenuWindow w;
    w.Host.Script.push_back({100, THeadlessInput::ikPressKey, VK_DOWN});
    w.Host.Script.push_back({100, THeadlessInput::ikPressKey, VK_DOWN});
    w.Host.Script.push_back({300, THeadlessInput::ikClick, -50, -50});
    while (w.Host.NowMs < 75) w.Host.Step();
    EXPECT_TRUE(w.Form.Game->MenuItems[1].Selected);
    while (w.Host.NowMs < 100) w.Host.Step();
    EXPECT_TRUE(w.Form.Game->MenuItems[3].Selected);
    EXPECT_EQ(w.Host.Script.size(), 1u);
    while (w.Host.NowMs < 300) w.Host.Step();
    EXPECT_TRUE(w.Host.Script.empty());
    EXPECT_EQ(w.Host.MouseX, -50);
}

TEST(HeadlessHost, KeepsTheShownFrameAndRecordsSounds) {
    TMenuWindow w;
    EXPECT_EQ(w.Host.RunTicks(2), 2);
    EXPECT_EQ(w.Host.Presents, 2u);
    EXPECT_TRUE(w.Host.Frame.Pixels() == w.Form.DXDraw.Surface.Pixels());
    w.Host.PressKey(VK_DOWN);  // the selection sound
    ASSERT_FALSE(w.Host.SoundsPlayed.empty());
    EXPECT_EQ(w.Host.SoundsPlayed.back(), kMissSound);
    w.Host.KeepFrames = false;
    w.Host.KeepSounds = false;
    const size_t sounds = w.Host.SoundsPlayed.size();
    w.Host.PressKey(VK_DOWN);
    w.Host.RunTicks(1);
    EXPECT_EQ(w.Host.Presents, 3u);
    EXPECT_EQ(w.Host.SoundsPlayed.size(), sounds);
}

TEST(HeadlessHost, RunTicksStopsWhenTheProgramAsksToClose) {
    TMenuWindow w;
    w.Form.Game->State = gsQuit;
    EXPECT_EQ(w.Host.RunTicks(10), 1);
    EXPECT_EQ(w.Host.Closes, 1);
}

// No message box stops every start; the host itself tells why it has no device.
TEST(HeadlessHost, WithoutASoundDeviceTheGamePlaysSilentlyWithoutAMessageBox) {
    THeadlessHost host;
    host.SoundDevice = false;
    TForm1 form(host, {});
    MakePlaceholderSounds(form.DXWaveList);
    form.FormCreate();
    EXPECT_TRUE(host.Messages.empty());
    form.DXWaveList.Play(kMissSound);
    EXPECT_TRUE(host.SoundsPlayed.empty());
}

TEST(HeadlessHost, TheSoundDeviceRefusesWhatIsNotPcmWave) {
    THeadlessHost host;
    const std::string good = MakeWavFile(8, 11025, std::string(10, '\x80'));
    std::string compressed = good;
    compressed[20] = 2;  // a format other than PCM
    std::string cut = good.substr(0, good.size() - 4);
    const std::vector<std::vector<std::string>> refused = {
        {"RIFF"}, {good, compressed}, {cut}, {std::string(44, '\0')}};
    for (const auto& sounds : refused) EXPECT_FALSE(host.OpenAudio()->Load(sounds));
    EXPECT_TRUE(host.OpenAudio()->Load({good, good}));
}

TEST(HeadlessHost, TheDefaultFontWritesAndMeasuresTheLoadingText) {
    SetupTextTable();
    THeadlessHost host;
    std::unique_ptr<TTextRenderer> font = host.CreateTextRenderer(kDefaultFontHeight);
    int w = 0, h = 0;
    font->TextExtent(Text(txLoading), w, h);
    EXPECT_GT(w, 40);
    EXPECT_GE(h, kDefaultFontHeight);
    TDirectDrawSurface target(w, h);
    font->TextOut(target, 0, 0, Text(txLoading), clWhite);
    int inked = 0;
    for (TColor c : target.Pixels()) inked += c != clBlack;
    EXPECT_GT(inked, 50);
}

}  // namespace

namespace {

// The player's asking to close the window: the editor holding an unsaved change (a scenario
// being made that is not compiled) asks first and the window stays; asked again, it closes.
// Without a change it closes at once.
TEST(HeadlessHost, ACloseRequestWaitsForTheEditorsQuestionOnAnUnsavedChange) {
    TTempDir dir;
    WriteSmallGameData();
    ASSERT_TRUE(TFiles().Replace("a.txt", "NAME=A\r\n"));  // a level file to make it of
    TMenuWindow w;
    w.Form.Game->OpenEditorFiles();
    EXPECT_TRUE(w.Host.RequestClose());  // nothing changed yet
    EXPECT_EQ(w.Host.Closes, 1);
    w.Host.PressKey(VK_INSERT);  // the chosen level into the scenario being made
    ASSERT_TRUE(w.Form.Game->EditorUnsaved());
    EXPECT_FALSE(w.Host.RequestClose());
    EXPECT_EQ(w.Host.Closes, 1);
    EXPECT_EQ(w.Form.Game->State, gsEditor);
    w.Host.RunTicks(2);  // the question is shown, the game goes on
    EXPECT_TRUE(w.Host.RequestClose());
    EXPECT_EQ(w.Host.Closes, 2);
}

}  // namespace

namespace {

// The same on the level page: a level changed and not saved asks first, the second closes.
TEST(HeadlessHost, ACloseRequestWaitsForTheLevelPagesQuestionOnAnUnsavedLevel) {
    TTempDir dir;
    TMenuWindow w;
    ASSERT_TRUE(w.Form.Game->OpenEditor("new.txt"));
    EXPECT_TRUE(w.Host.RequestClose());  // nothing changed yet
    EXPECT_EQ(w.Host.Closes, 1);
    w.Host.PressKey('N');  // a new target
    ASSERT_TRUE(w.Form.Game->EditorUnsaved());
    EXPECT_FALSE(w.Host.RequestClose());
    EXPECT_EQ(w.Host.Closes, 1);
    EXPECT_EQ(w.Form.Game->State, gsEditor);
    w.Host.RunTicks(2);
    EXPECT_TRUE(w.Host.RequestClose());
    EXPECT_EQ(w.Host.Closes, 2);
}

}  // namespace
