// ctest starts every test of this program on SDL's dummy drivers: both settings arrive.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

const char* Setting(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "(not set)";
}

TEST(TestEnvironment, BothDummyDriversArrive) {
    if (!std::getenv("SDL_AUDIODRIVER") && !std::getenv("SDL_VIDEODRIVER"))
        GTEST_SKIP() << "run outside ctest";
    std::printf("SDL_AUDIODRIVER=%s\nSDL_VIDEODRIVER=%s\n", Setting("SDL_AUDIODRIVER"),
                Setting("SDL_VIDEODRIVER"));
    EXPECT_STREQ(Setting("SDL_AUDIODRIVER"), "dummy");
    EXPECT_STREQ(Setting("SDL_VIDEODRIVER"), "dummy");
}

}  // namespace
