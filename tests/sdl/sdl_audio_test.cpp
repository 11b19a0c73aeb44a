// The desktop's sound device takes the program's own sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "backends/sdl/audio_problem.h"
#include "backends/sdl/sdl_host.h"
#include "platform/image_list.h"
#include "platform/wave_list.h"
#include "resources/embedded_media.h"
#include "support/case_print.h"

namespace {

// Opens the real mixer through OpenMixerBackend to see that it loads the embedded sounds and that
// a failed start prints one line, and checks how audio failures are sorted and worded from made-up
// driver answers. The two mixer tests steer SDL through the process-wide SDL_AUDIODRIVER variable,
// so what one leaves there reaches the other. The classification tests pass plain values and open
// no device.
TEST(SoundList, TheMixerAcceptsEverySound) {
    TDXImageList pictures;
    TDXWaveList sounds;
    LoadEmbeddedMedia(pictures, sounds);
    // The final 0 keeps a driver already named in the environment; the dummy one is only a
    // fallback.
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // the sounds' format matters here, not a device
    std::unique_ptr<TAudioBackend> mixer = OpenMixerBackend();
    if (!mixer) GTEST_SKIP() << "no audio device";
    EXPECT_TRUE(mixer->Load(sounds.Items));
}

}  // namespace

namespace {

struct TAudioCase {
    bool Started;
    // May be -1, which SDL gives when it cannot list the devices; that is not the same as 0.
    int Devices;
    const char* Error;
    TAudioProblem Problem;
};

void PrintTo(const TAudioCase& c, std::ostream* out) {
    *out << (c.Started ? "started, " : "not started, ") << c.Devices << " devices, "
         << Quoted(c.Error);
}

class AudioProblem : public testing::TestWithParam<TAudioCase> {};

TEST_P(AudioProblem, TellsNoDeviceFromABusyOne) {
    const TAudioCase& c = GetParam();
    EXPECT_EQ(ClassifyAudioProblem(c.Started, c.Devices, c.Error), c.Problem);
}

// A started driver with 0 devices still means no device, whatever the message. With 1 or -1
// devices the "busy" text decides, and other text gives apFailed.
INSTANTIATE_TEST_SUITE_P(
    Cases, AudioProblem,
    testing::Values(
        TAudioCase{false, 0, "No available audio device", apNoDevice},
        TAudioCase{false, 0, "Audio target 'none' not available", apNoDevice},
        TAudioCase{true, 0, "ALSA: Couldn't open audio device: No such file or directory",
                   apNoDevice},
        TAudioCase{true, 1, "ALSA: Couldn't open audio device: Device or resource busy", apBusy},
        TAudioCase{true, -1, "Device or resource busy", apBusy},
        TAudioCase{true, 2, "Unsupported audio format", apFailed}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(AudioProblem, EachLineSaysWhichAndThatTheGamePlaysSilently) {
    EXPECT_EQ(AudioProblemLine(apNoDevice, "x"),
              "Zop: no sound: there is no sound device (x); the game plays silently.");
    EXPECT_EQ(AudioProblemLine(apBusy, ""),
              "Zop: no sound: the sound device is busy, another application is using it; the "
              "game plays silently.");
    EXPECT_NE(AudioProblemLine(apFailed, "y").find("cannot be opened (y)"), std::string::npos);
}

// A driver that does not exist stands for a machine without sound: one line on standard error.
TEST(SoundList, WithoutADeviceTheMixerSaysSoOnceOnStandardError) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied because the next setenv may invalidate the pointer from getenv.
    const std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testing::internal::CaptureStderr();
    std::unique_ptr<TAudioBackend> mixer = OpenMixerBackend();
    const std::string said = testing::internal::GetCapturedStderr();
    // A null pointer means the variable was unset, which differs from set but empty.
    if (before)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(mixer, nullptr);
    EXPECT_EQ(said.rfind("Zop: no sound: there is no sound device (", 0), 0u) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1);
}

}  // namespace
