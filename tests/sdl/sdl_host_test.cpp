// The SDL window's input path, run on SDL's dummy video driver with made-up events.
#include "backends/sdl/sdl_host.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "common/address_sanitizer.h"
#if ZOP_ADDRESS_SANITIZER
#include <sanitizer/lsan_interface.h>
#endif

#include "backends/sdl/about_box.h"
#include "backends/sdl/sdl_synthetic_input.h"
#include "common/play_measures.h"
#include "platform/dib.h"
#include "platform/keys.h"

namespace {

// What reached the game, in order: key-downs as +key, characters as -char, clicks as points.
// A press's moves and release, and every press, go to Pointer as "down x y", "move x y" and
// "up x y".
struct TRecorder {
    std::vector<int> Keys;
    std::vector<std::pair<int, int>> Clicks;
    std::vector<std::string> Pointer;
};

std::string PointerEvent(const char* what, int x, int y) {
    return std::string(what) + " " + std::to_string(x) + " " + std::to_string(y);
}

// SDL's video and controller start-up loads system libraries that keep allocations of their own
// until they are unloaded; the leak checker is told to look away while the window lives.
struct TSystemLibraryAllocations {
#if ZOP_ADDRESS_SANITIZER
    TSystemLibraryAllocations() { __lsan_disable(); }
    ~TSystemLibraryAllocations() { __lsan_enable(); }
#endif
};

class SdlHostInput : public testing::Test {
protected:
    TSystemLibraryAllocations Ignored;  // first: outlives the window
    void SetUp() override {
        // SDL's dummy driver, named as a user would: the window refuses unnamed invisible ones.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        ASSERT_TRUE(Host.Create("Zop", kFieldWidth, kFieldHeight));
        Host.Events.KeyDown = [this](uint16_t k, bool) { Got.Keys.push_back(k); };
        Host.Events.KeyPress = [this](uint8_t c, bool) { Got.Keys.push_back(-int(c)); };
        Host.Events.MouseDown = [this](int x, int y) {
            Got.Clicks.push_back({x, y});
            Got.Pointer.push_back(PointerEvent("down", x, y));
        };
        Host.Events.MouseMove = [this](int x, int y) {
            Got.Pointer.push_back(PointerEvent("move", x, y));
        };
        Host.Events.MouseUp = [this](int x, int y) {
            Got.Pointer.push_back(PointerEvent("up", x, y));
        };
        Host.ProcessMessages();
        Got = {};
    }
    TSdlHost Host;
    TRecorder Got;
};

TEST_F(SdlHostInput, FullscreenKeysSwitchTheWindowAndNeverReachTheGame) {
    PushKeyDown("F11");
    PushKeyDown("F11", false, true);  // held: auto-repeat does not switch again
    Host.ProcessMessages();
    EXPECT_TRUE(Host.Fullscreen());
    PushKeyDown("Return", true);
    Host.ProcessMessages();
    EXPECT_FALSE(Host.Fullscreen());
    EXPECT_TRUE(Got.Keys.empty());
    // Enter without Alt is the game's: its key and its character 13.
    PushKeyDown("Return");
    PushKeyDown("F10");
    Host.ProcessMessages();
    EXPECT_EQ(Got.Keys, (std::vector<int>{VK_RETURN, -13, 0xFF}));
}

// Typed text as SDL hands it over, in UTF-8.
void PushText(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
    SDL_PushEvent(&e);
}

// A character the game's code page lacks (ä, an emoji, a CJK one) reaches the game as nothing,
// not as '?': the name being typed stays as it was.
TEST_F(SdlHostInput, TypedCharactersWithoutACounterpartTypeNothing) {
    PushText("a");
    PushText("ä");
    PushText("😀");
    PushText("日");
    PushText("ж");
    Host.ProcessMessages();
    EXPECT_EQ(Got.Keys, (std::vector<int>{-'a', -0xE6}));
}

// A dialog's keys close the about box when let go after a press in the box: a key already held
// when it appeared, and that key's auto-repeat, do nothing.
TEST_F(SdlHostInput, AboutBoxClosesOnAKeyPressedAndLetGoInIt) {
    PushKeyDown("Return", false, true);
    PushKeyUp("Return");  // the held key let go: not pressed in the box
    PushKeyDown("Escape");
    PushKeyDown("Escape", false, true);
    PushKeyUp("Escape");  // closes the box
    PushKeyDown("Down");  // after the box: the game's again
    ShowAboutBox(Host.Window(), nullptr, nullptr);
    Host.ProcessMessages();
    EXPECT_EQ(Got.Keys, (std::vector<int>{VK_DOWN}));
}

// Chosen with a key, the box waits until that key is let go, so that no key is down while the
// keyboard moves between the game's windows; chosen otherwise it opens at once.
TEST_F(SdlHostInput, AboutBoxOpensWhenTheKeyThatChoseItIsLetGo) {
    int opened = 0, closed = 0;
    Host.AboutBoxWindow = [&opened](const TDIB*, const TDIB*) { ++opened; };
    const TDIB none;
    Host.Events.KeyDown = [&](uint16_t key, bool) {
        if (key == VK_RETURN) Host.ShowAboutBox(none, none, [&closed] { ++closed; });
    };
    PushKeyDown("Return");
    PushKeyDown("Return", false, true);
    PushKeyDown("Return", false, true);
    Host.ProcessMessages();
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(closed, 0);  // the game waits for the box meanwhile
    PushKeyUp("Return");
    Host.ProcessMessages();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 1);
    Host.ShowAboutBox(none, none, [&closed] { ++closed; });  // a click on the menu item
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(closed, 2);
}

TEST_F(SdlHostInput, ClicksAreMappedToFieldPixelsAndBarsIgnored) {
    // A 1920 x 1080 window shows the field at 2x from (210, 21).
    SetWindowSizeForTest(Host.Window(), 1920, 1080);
    Host.ProcessMessages();
    SDL_Window* window = Host.Window();
    PushMouseDown(window, 210, 21);     // the field's top left pixel
    PushMouseDown(window, 1709, 1058);  // its bottom right
    PushMouseDown(window, 100, 500);    // the bar on the left
    PushMouseDown(window, 960, 1070);   // the bar below
    Host.ProcessMessages();
    using P = std::pair<int, int>;
    EXPECT_EQ(Got.Clicks, (std::vector<P>{{0, 0}, {749, 518}}));
}

// A press on the field, the pointer moved with the button held, and its release: the editor's
// drag, in field pixels as clicks are, also beyond the field's edge (held at the edge) and in
// the whole screen with black bars. Moves without a press, and a press on the bars, drag
// nothing.
TEST_F(SdlHostInput, DragsArriveAsDownMoveAndUpInFieldPixels) {
    SetWindowSizeForTest(Host.Window(), 1920, 1080);  // the field at 2x from (210, 21)
    Host.ProcessMessages();
    SDL_Window* window = Host.Window();
    PushMouseMove(window, 400, 400, false);  // hovering
    PushMouseDown(window, 212, 23);
    PushMouseMove(window, 410, 221, true);
    PushMouseMove(window, 100, 500, true);   // over the bar on the left
    PushMouseMove(window, 2500, -40, true);  // beyond the window's corner
    PushMouseUp(window, 1709, 1058);
    PushMouseMove(window, 500, 500, false);  // after the release
    PushMouseDown(window, 100, 500);         // on the bar: no press on the field
    PushMouseMove(window, 410, 221, true);
    PushMouseUp(window, 410, 221);
    Host.ProcessMessages();
    EXPECT_EQ(Got.Pointer, (std::vector<std::string>{"down 1 1", "move 100 100", "move 0 239",
                                                     "move 749 0", "up 749 518"}));
}

// A press whose release the window never sees (the keyboard and mouse went to another window)
// ends where the pointer was last, so the game is not left holding it.
TEST_F(SdlHostInput, APressEndsWhenTheWindowLosesTheFocus) {
    SDL_Window* window = Host.Window();
    PushMouseDown(window, 10, 20);
    PushMouseMove(window, 30, 40, true);
    Host.ProcessMessages();
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(window);
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
    PushMouseUp(window, 50, 60);  // a late release belongs to no press
    Host.ProcessMessages();
    EXPECT_EQ(Got.Pointer, (std::vector<std::string>{"down 10 20", "move 30 40", "up 30 40"}));
}

// The editor's keys; and with Ctrl a letter also types its control character (SDL's text input
// types nothing then): undo, redo and save are Ctrl+Z, Ctrl+Y and Ctrl+S.
TEST_F(SdlHostInput, EditorKeysAndCtrlLettersReachTheGame) {
    struct TCase {
        const char* Key;
        bool Ctrl;
        std::vector<int> Expected;
    };
    const TCase cases[] = {
        {"F2", false, {VK_F2}},
        {"F5", false, {VK_F5}},
        {"F3", false, {VK_F3}},
        {"F9", false, {VK_F9}},
        {"Insert", false, {VK_INSERT}},
        {"Tab", false, {VK_TAB}},
        {"Delete", false, {VK_DELETE}},
        {"PageUp", false, {VK_PRIOR}},
        {"PageDown", false, {VK_NEXT}},
        {"Z", true, {'Z', -kCtrlZ}},
        {"Y", true, {'Y', -kCtrlY}},
        {"S", true, {'S', -kCtrlS}},
        {"A", true, {'A', -1}},
        {"Z", false, {'Z'}},  // its character comes from the text input
        {"Return", true, {VK_RETURN, -13}},
        {"F2", true, {VK_F2}},
    };
    for (const TCase& c : cases) {
        Got = {};
        if (c.Ctrl)
            PushCtrlKeyDown(c.Key);
        else
            PushKeyDown(c.Key);
        Host.ProcessMessages();
        EXPECT_EQ(Got.Keys, c.Expected) << c.Key << (c.Ctrl ? " with Ctrl" : "");
    }
}

// The window's close button and the desktop's quit ask the game first: refused, the loop goes
// on; asked again and allowed, the window closes.
TEST_F(SdlHostInput, ARefusedCloseRequestKeepsTheWindowOpen) {
    int asked = 0;
    Host.Events.CloseRequest = [&asked] { return ++asked > 1; };
    PushWindowClose(Host.Window());
    Host.ProcessMessages();
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(Host.Closing());
    PushQuit();
    Host.ProcessMessages();
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(Host.Closing());
}

TEST_F(SdlHostInput, ControllerPressesArriveAsKeys) {
    TVirtualPad pad;
    ASSERT_TRUE(pad.Attached());
    Host.ProcessMessages();  // the controller is announced and opened
    pad.SetButton(pbA, true);
    Host.ProcessMessages();
    pad.SetButton(pbA, false);
    pad.SetButton(pbStart, true);
    Host.ProcessMessages();
    pad.SetButton(pbB, true);
    Host.ProcessMessages();
    pad.SetLeftStick(30000, 0);  // pushed right: one press however long it is held
    Host.ProcessMessages();
    pad.SetLeftStick(31000, 0);
    Host.ProcessMessages();
    pad.SetLeftStick(0, 0);
    Host.ProcessMessages();
    pad.SetLeftStick(0, -30000);  // and up
    Host.ProcessMessages();
    EXPECT_EQ(Got.Keys,
              (std::vector<int>{VK_SPACE, VK_RETURN, -13, VK_ESCAPE, -27, VK_RIGHT, VK_UP}));
    // Once it is unplugged nothing more comes from it.
    pad.Detach();
    Host.ProcessMessages();
    Got = {};
    Host.ProcessMessages();
    EXPECT_TRUE(Got.Keys.empty());
}

}  // namespace
