// The window's choices before it draws: which video drivers the game accepts, and whether an
// OpenGL renderer is worth trying.
#include "backends/sdl/video_choice.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "support/case_print.h"
#include "support/headless_game.h"

namespace {

struct TDriverCase {
    TDisplayEnvironment Env;
    const char* Driver;
    const char* Expected;  // nullptr: accepted; else a part of the message
};

void PrintTo(const TDriverCase& c, std::ostream* out) {
    *out << "driver " << Quoted(c.Driver) << ", SDL_VIDEODRIVER " << Quoted(c.Env.VideoDriver)
         << ", DISPLAY " << Quoted(c.Env.X11Display) << ", WAYLAND_DISPLAY "
         << Quoted(c.Env.WaylandDisplay);
}

class DriverChoice : public testing::TestWithParam<TDriverCase> {};

TEST_P(DriverChoice, AcceptsVisibleDriversAndInvisibleOnesOnlyWhenChosen) {
    const std::string problem = InvisibleDriverProblem(GetParam().Env, GetParam().Driver);
    if (!GetParam().Expected)
        EXPECT_EQ(problem, "");
    else
        EXPECT_NE(problem.find(GetParam().Expected), std::string::npos) << problem;
}

INSTANTIATE_TEST_SUITE_P(
    Environments, DriverChoice,
    testing::Values(TDriverCase{{nullptr, ":0", nullptr}, "x11", nullptr},
                    TDriverCase{{nullptr, nullptr, "wayland-0"}, "wayland", nullptr},
                    TDriverCase{{nullptr, nullptr, nullptr}, "kmsdrm", nullptr},
                    // SDL's fallbacks that draw nowhere, which the user did not ask for.
                    TDriverCase{{nullptr, nullptr, nullptr}, "offscreen", "desktop session"},
                    TDriverCase{{"", "", ""}, "offscreen", "DISPLAY"},
                    TDriverCase{{nullptr, ":917", nullptr}, "offscreen", "DISPLAY=:917"},
                    TDriverCase{
                        {nullptr, nullptr, "wayland-9"}, "offscreen", "WAYLAND_DISPLAY=wayland-9"},
                    // Asked for by name: tests and headless runs use them.
                    TDriverCase{{"offscreen", nullptr, nullptr}, "offscreen", nullptr},
                    TDriverCase{{"dummy", nullptr, nullptr}, "dummy", nullptr},
                    TDriverCase{{"evdev", nullptr, nullptr}, "evdev", nullptr}));

TEST(HardwareOpenGl, NeedsARenderNodeThatCanBeOpenedOrTheNvidiaDevice) {
    TTempDir dev;
    namespace fs = std::filesystem;
    EXPECT_FALSE(MayHaveHardwareOpenGl(dev.Path()));  // no dri folder at all
    fs::create_directory(dev.File("dri"));
    WriteFile(dev.File("dri/card0"), "");  // a display device alone renders nothing
    EXPECT_FALSE(MayHaveHardwareOpenGl(dev.Path()));
    fs::create_symlink(dev.File("gone"), dev.File("dri/renderD128"));  // cannot be opened
    EXPECT_FALSE(MayHaveHardwareOpenGl(dev.Path()));
    WriteFile(dev.File("dri/renderD129"), "");
    EXPECT_TRUE(MayHaveHardwareOpenGl(dev.Path()));
    fs::remove_all(dev.File("dri"));
    WriteFile(dev.File("nvidiactl"), "");
    EXPECT_TRUE(MayHaveHardwareOpenGl(dev.Path()));
}

}  // namespace
