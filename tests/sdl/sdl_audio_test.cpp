// The desktop's sound device takes the program's own sounds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "backends/sdl/sdl_host.h"
#include "platform/image_list.h"
#include "platform/wave_list.h"
#include "resources/embedded_media.h"

namespace {

TEST(SoundList, TheMixerAcceptsEverySound) {
    TDXImageList pictures;
    TDXWaveList sounds;
    LoadEmbeddedMedia(pictures, sounds);
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // the sounds' format matters here, not a device
    std::unique_ptr<TAudioBackend> mixer = OpenMixerBackend();
    if (!mixer) GTEST_SKIP() << "no audio device";
    EXPECT_TRUE(mixer->Load(sounds.Items));
}

}  // namespace
