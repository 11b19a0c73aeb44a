// Each shipped sound measured as it will be heard: how long it sounds, how loud its peak and its
// average are, and that it neither clips nor sits off the middle line.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/media_table.h"
#include "platform/image_list.h"
#include "platform/wave_list.h"
#include "resources/embedded_media.h"

namespace {

struct TLevels {
    double Sounding = 0;  // seconds from the start to the last sample at 2 % of full scale or more
    double Peak = 0, Rms = 0, Offset = 0;  // of full scale
    int Clipped = 0;                       // samples at full scale
};

uint32_t LE(const std::string& s, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | uint8_t(s[at + size_t(i)]);
    return v;
}

// A mono PCM WAV with its data chunk at byte 36, as the sound list holds them.
TLevels Measure(const std::string& wav) {
    TLevels m;
    const int rate = int(LE(wav, 24, 4)), bytes = int(LE(wav, 34, 2)) / 8;
    const size_t count = LE(wav, 40, 4) / size_t(bytes);
    double sum = 0, squares = 0;
    for (size_t k = 0; k < count; ++k) {
        double v;
        if (bytes == 1) {
            const int u = uint8_t(wav[44 + k]);
            v = (u - 128) / 128.0;
            m.Clipped += u == 0 || u == 255;
        } else {
            const int s = int16_t(LE(wav, 44 + 2 * k, 2));
            v = s / 32768.0;
            m.Clipped += s <= -32767 || s >= 32767;
        }
        m.Peak = std::max(m.Peak, std::abs(v));
        if (std::abs(v) >= 0.02) m.Sounding = double(k + 1) / rate;
        sum += v;
        squares += v * v;
    }
    m.Offset = sum / double(count);
    m.Rms = std::sqrt(squares / double(count));
    return m;
}

struct TRange {
    const char* What;
    double SoundingFrom, SoundingTo, PeakFrom, PeakTo, RmsFrom, RmsTo;
};

// What each sound is for decides its ranges: a hit and the "oh" of a miss are the loud ones and
// ring or sigh on; the counting tick, heard on every frame of a count, is short and soft.
const TRange kRanges[kSoundCount] = {
    {"a hit: a crack and a tin plate ringing on", 0.35, 0.63, 0.6, 0.9, 0.07, 0.15},
    {"a spare click", 0.02, 0.07, 0.3, 0.8, 0.05, 0.25},
    {"the counting tick", 0.01, 0.025, 0.2, 0.6, 0.05, 0.2},
    {"\"oh\" of a miss", 0.4, 0.65, 0.5, 0.9, 0.08, 0.25},
    {"a bonus running out: two falling beeps", 0.1, 0.126, 0.3, 0.8, 0.12, 0.35},
};

TEST(SoundLevels, EverySoundSoundsAsLongAndAsLoudAsItsPurposeAsksWithoutClippingOrOffset) {
    TDXImageList pictures;
    TDXWaveList sounds;
    LoadEmbeddedMedia(pictures, sounds);
    ASSERT_EQ(int(sounds.Items.size()), kSoundCount);
    for (int i = 0; i < kSoundCount; ++i) {
        const TRange& r = kRanges[i];
        SCOPED_TRACE(std::to_string(i) + ", " + r.What);
        ASSERT_GE(sounds.Items[size_t(i)].size(), 44u);
        const TLevels m = Measure(sounds.Items[size_t(i)]);
        EXPECT_GE(m.Sounding, r.SoundingFrom);
        EXPECT_LE(m.Sounding, r.SoundingTo);
        EXPECT_GE(m.Peak, r.PeakFrom);
        EXPECT_LE(m.Peak, r.PeakTo);
        EXPECT_GE(m.Rms, r.RmsFrom);
        EXPECT_LE(m.Rms, r.RmsTo);
        EXPECT_EQ(m.Clipped, 0);
        EXPECT_LT(std::abs(m.Offset), 0.01) << "offset from the middle line";
    }
}

}  // namespace
