// The picture list, sound list and about box pictures compiled into the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "asset_files.h"
#include "backends/headless/headless_host.h"
#include "common/media_table.h"
#include "platform/image_list.h"
#include "platform/wave_list.h"
#include "resources/embedded_media.h"
#include "resources/picture_decoders.h"

namespace {

// Each test builds its own lists, so none sees another's changes. Both members exist before the
// constructor body fills them, though they are declared below it.
struct TMedia {
    TMedia() { LoadEmbeddedMedia(Pictures, Sounds); }
    TDXImageList Pictures;
    TDXWaveList Sounds;
};

// Takes the highest byte first and shifts it up as the lower ones follow: bytes 22 56 00 00 in hex
// give 0x5622, or 22050. The cast to uint8_t keeps a byte of 0x80 or more from spreading its sign
// over the higher bits. Nothing checks the length here, so the caller must.
uint32_t LE(const std::string& s, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | uint8_t(s[at + size_t(i)]);
    return v;
}

TEST(PictureList, EveryPictureHasItsTabledSizeDepthAndKey) {
    TMedia media;
    // The loop indexes Items by the table's count, so a wrong count has to stop the test here.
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
        // A picture of one colour cannot have the key in its corner and other colours besides, so
        // the all-black night picture is checked on its own after the loop.
        if (spec.Transparent && i != kNightPicture) {
            // The key fills the corners, and the picture has something besides it.
            EXPECT_EQ(item.Picture.Pixel(0, 0), spec.Key);
            int ink = 0;
            for (TColor c : item.Picture.Pixels()) ink += c != spec.Key;
            // More than a twentieth of the pixels must differ from the key: for 32 by 32 pixels,
            // at least 52.
            EXPECT_GT(ink, spec.Width * spec.Height / 20);
        }
    }
    for (TColor c : media.Pictures.Items[kNightPicture].Picture.Pixels()) ASSERT_EQ(c, clBlack);
}

// Blue is left out so that the pale and the yellow line both count as light; the sight test tells
// them apart by blue alone.
bool Light(TColor c) { return std::min({RedOf(c), GreenOf(c)}) >= 150; }
// Pure black is refused because the open parts of a sight have that colour, and a missing rim
// would otherwise pass as a dark one.
bool Dark(TColor c) { return c != clBlack && std::max({RedOf(c), GreenOf(c), BlueOf(c)}) <= 40; }

TEST(PictureList, SightsAreLightCrosshairsBetweenDarkRimsCentredOnTheirMiddle) {
    TMedia media;
    const TDIB& free = media.Pictures.Items[kSightPicture].Picture;
    const TDIB& onTarget = media.Pictures.Items[kSightOnTargetPicture].Picture;
    EXPECT_GE(BlueOf(free.Pixel(16, 4)), 200) << "pale, not yellow, while over nothing";
    EXPECT_LE(BlueOf(onTarget.Pixel(16, 4)), 100) << "yellow over a target";
    for (const TDIB* p : {&free, &onTarget}) {
        // The light line is two pixels wide with a dark rim on both sides, in the ring, the
        // four arms (also at their ends) and the centre dot.
        const struct {
            int X, Y;
            bool Light;
        } cells[] = {
            {15, 4, true},  {16, 4, true},   {14, 4, false},  {17, 4, false},   // arm above
            {16, 1, false}, {16, 2, true},   {4, 15, true},   {4, 17, false},   // arm left
            {27, 16, true}, {30, 16, false}, {16, 27, true},  {16, 30, false},  // right, below
            {15, 15, true}, {16, 16, true},  {14, 14, false}, {17, 17, false},  // centre dot
            {6, 12, true},  {7, 12, true},   {8, 12, false},  {24, 12, true},   // ring
        };
        // The light pair is columns or rows 15 and 16, with 14 and 17 dark, so a sight shifted by
        // one pixel fails.
        for (const auto& cell : cells) {
            const TColor c = p->Pixel(cell.X, cell.Y);
            EXPECT_TRUE(cell.Light ? Light(c) : Dark(c)) << cell.X << "," << cell.Y;
        }
        EXPECT_EQ(p->Pixel(12, 12), clBlack) << "open between ring and dot";
        EXPECT_EQ(p->Pixel(0, 0), clBlack);
    }
}

TEST(SoundList, EverySoundIsMonoPcmInItsTabledFormat) {
    TMedia media;
    ASSERT_EQ(int(media.Sounds.Items.size()), kSoundCount);
    for (int i = 0; i < kSoundCount; ++i) {
        const std::string& wav = media.Sounds.Items[size_t(i)];
        const TSoundSpec& spec = kSoundSpecs[i];
        SCOPED_TRACE("sound " + std::to_string(i));
        // The header reads below use fixed offsets up to byte 43.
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
        // RIFF chunks start at even offsets: 1001 data bytes make a file of 1046, while the data
        // size field still says 1001.
        EXPECT_EQ(wav.size(), 44u + spec.DataBytes + spec.DataBytes % 2) << "RIFF pad byte";
        // Quiet at both ends, never at full scale.
        const int bytes = spec.Bits / 8;
        // Brings both formats to -1..1. 8-bit samples are unsigned around 128, so 192 gives 0.5;
        // 16-bit ones are signed, so 0xC000 gives -0.5 once cast to int16_t.
        auto sample = [&](size_t k) {
            return bytes == 1 ? (int(uint8_t(wav[44 + k])) - 128) / 128.0
                              : int16_t(LE(wav, 44 + 2 * k, 2)) / 32768.0;
        };
        const size_t count = size_t(spec.DataBytes / bytes);
        double peak = 0;
        for (size_t k = 0; k < count; ++k) peak = std::max(peak, std::abs(sample(k)));
        EXPECT_GT(peak, 0.2);
        EXPECT_LT(peak, 0.95);
        // A sound that starts or stops away from the middle line is heard with a click. The limit
        // allows 126 to 130 in 8 bits and up to 655 either way in 16 bits.
        EXPECT_LT(std::abs(sample(0)), 0.02);
        EXPECT_LT(std::abs(sample(count - 1)), 0.02);
    }
}

TEST(SoundList, TheHeadlessDeviceTakesEverySoundAsPlayablePcm) {
    TMedia media;
    THeadlessHost host;
    std::unique_ptr<TAudioBackend> device = host.OpenAudio();
    ASSERT_TRUE(device);
    EXPECT_TRUE(device->Load(media.Sounds.Items));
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
    // White is bright in red too, so the limit on green is what keeps a light background out of
    // the count.
    for (TColor c : logo.Pixels()) red += RedOf(c) > 150 && GreenOf(c) < 90;
    EXPECT_GT(red, 300);
}

}  // namespace
