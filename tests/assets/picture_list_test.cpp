// The picture list, sound list and about box pictures compiled into the program.
#include <gtest/gtest.h>

#include <cstdlib>

#include "asset_files.h"
#include "common/media_table.h"
#include "platform/image_list.h"
#include "platform/wave_list.h"
#include "resources/embedded_media.h"
#include "resources/picture_decoders.h"

namespace {

struct TMedia {
    TMedia() { LoadEmbeddedMedia(Pictures, Sounds); }
    TDXImageList Pictures;
    TDXWaveList Sounds;
};

uint32_t LE(const std::string& s, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | uint8_t(s[at + size_t(i)]);
    return v;
}

TEST(PictureList, EveryPictureHasItsTabledSizeDepthAndKey) {
    TMedia media;
    ASSERT_EQ(media.Pictures.Count(), kPictureCount);
    for (int i = 0; i < kPictureCount; ++i) {
        const TPictureSpec& spec = kPictureSpecs[i];
        const TPictureCollectionItem& item = media.Pictures.Items[size_t(i)];
        SCOPED_TRACE("picture " + std::to_string(i));
        EXPECT_EQ(item.Name, spec.Name);
        EXPECT_EQ(item.Picture.Width(), spec.Width);
        EXPECT_EQ(item.Picture.Height(), spec.Height);
        EXPECT_EQ(item.Picture.BitCount(), spec.BitCount);
        EXPECT_EQ(item.Transparent, spec.Transparent);
        EXPECT_EQ(item.TransparentColor, spec.Key);
        EXPECT_EQ(media.Pictures.Width(i), spec.Width) << "surfaces are made";
        if (spec.Transparent && i != kNightPicture) {
            // The key fills the corners, and the picture has something besides it.
            EXPECT_EQ(item.Picture.Pixel(0, 0), spec.Key);
            int ink = 0;
            for (TColor c : item.Picture.Pixels()) ink += c != spec.Key;
            EXPECT_GT(ink, spec.Width * spec.Height / 20);
        }
    }
    for (TColor c : media.Pictures.Items[kNightPicture].Picture.Pixels()) ASSERT_EQ(c, clBlack);
}

TEST(PictureList, SightsAreBlueAndYellowCrosshairsCentredOnTheirMiddle) {
    TMedia media;
    const TDIB& blue = media.Pictures.Items[2].Picture;
    const TDIB& yellow = media.Pictures.Items[3].Picture;
    EXPECT_GT(BlueOf(blue.Pixel(16, 4)), 2 * RedOf(blue.Pixel(16, 4)));
    EXPECT_GT(GreenOf(yellow.Pixel(16, 4)), 2 * BlueOf(yellow.Pixel(16, 4)));
    EXPECT_GT(RedOf(yellow.Pixel(16, 4)), 2 * BlueOf(yellow.Pixel(16, 4)));
    for (const TDIB* p : {&blue, &yellow}) {
        EXPECT_NE(p->Pixel(16, 16), clBlack) << "a centre dot";
        EXPECT_EQ(p->Pixel(12, 12), clBlack) << "open between ring and dot";
        EXPECT_NE(p->Pixel(16, 6), clBlack) << "cross arm above the centre";
        EXPECT_NE(p->Pixel(26, 16), clBlack) << "cross arm right of the centre";
    }
}

TEST(SoundList, EverySoundIsMonoPcmInItsTabledFormat) {
    TMedia media;
    ASSERT_EQ(int(media.Sounds.Items.size()), kSoundCount);
    for (int i = 0; i < kSoundCount; ++i) {
        const std::string& wav = media.Sounds.Items[size_t(i)];
        const TSoundSpec& spec = kSoundSpecs[i];
        SCOPED_TRACE("sound " + std::to_string(i));
        ASSERT_GE(wav.size(), 44u);
        EXPECT_EQ(wav.substr(0, 4), "RIFF");
        EXPECT_EQ(LE(wav, 4, 4), wav.size() - 8);
        EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
        EXPECT_EQ(LE(wav, 20, 2), 1u);  // PCM
        EXPECT_EQ(LE(wav, 22, 2), 1u);  // mono
        EXPECT_EQ(LE(wav, 24, 4), uint32_t(spec.Rate));
        EXPECT_EQ(LE(wav, 34, 2), uint32_t(spec.Bits));
        EXPECT_EQ(wav.substr(36, 4), "data");
        EXPECT_EQ(LE(wav, 40, 4), uint32_t(spec.DataBytes));
        EXPECT_EQ(wav.size(), 44u + spec.DataBytes + spec.DataBytes % 2) << "RIFF pad byte";
        // Quiet at both ends, never at full scale.
        const int bytes = spec.Bits / 8;
        auto sample = [&](size_t k) {
            return bytes == 1 ? (int(uint8_t(wav[44 + k])) - 128) / 128.0
                              : int16_t(LE(wav, 44 + 2 * k, 2)) / 32768.0;
        };
        const size_t count = size_t(spec.DataBytes / bytes);
        double peak = 0;
        for (size_t k = 0; k < count; ++k) peak = std::max(peak, std::abs(sample(k)));
        EXPECT_GT(peak, 0.2);
        EXPECT_LT(peak, 0.95);
        EXPECT_LT(std::abs(sample(0)), 0.02);
        EXPECT_LT(std::abs(sample(count - 1)), 0.02);
    }
}

TEST(SoundList, TheMixerAcceptsEverySound) {
    TMedia media;
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // the sounds' format matters here, not a device
    std::unique_ptr<TAudioBackend> mixer = OpenMixerBackend();
    if (!mixer) GTEST_SKIP() << "no audio device";
    EXPECT_TRUE(mixer->Load(media.Sounds.Items));
}

TEST(AboutPictures, LogoAndPortraitHaveTheirSizes) {
    const TAboutPictures about = EmbeddedAboutPictures();
    TDIB logo, portrait;
    ASSERT_TRUE(DecodeBmp(about.LogoBmp, logo));
    EXPECT_EQ(logo.Width(), 125);
    EXPECT_EQ(logo.Height(), 50);
    ASSERT_TRUE(DecodeJpeg(about.PortraitJpeg, portrait));
    EXPECT_EQ(portrait.Width(), 75);
    EXPECT_EQ(portrait.Height(), 100);
    int red = 0;  // the logo's lettering is made of red discs
    for (TColor c : logo.Pixels()) red += RedOf(c) > 150 && GreenOf(c) < 90;
    EXPECT_GT(red, 300);
}

}  // namespace
