/*
 * Generates pictures and sounds from the spec tables, using drawn shapes and computed tones. Each
 * list is cleared and refilled in table order, so an item's position matches its spec's index.
 */
#include "app/placeholder_media.h"

#include <cmath>

#include "common/media_table.h"
#include "platform/image_list.h"
#include "platform/wave_list.h"

namespace {

// Writes the low byte first: 0x1234 in 2 bytes becomes 34 12.
void PutLE(std::string& s, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) s += char((v >> (8 * i)) & 0xFF);
}

// A framed rectangle with a cross: enough to see where a picture lands.
void DrawPlaceholder(TDIB& dib, int index) {
    // The casts keep the low byte, so red reaches 255 at index 25 and wraps to 6 at index 26.
    const TColor ink = RGB(uint8_t(80 + 7 * index), uint8_t(200 - 5 * index), 220);
    for (int y = 0; y < dib.Height(); ++y)
        for (int x = 0; x < dib.Width(); ++x) {
            bool edge = x == 0 || y == 0 || x == dib.Width() - 1 || y == dib.Height() - 1;
            // Cross-multiplying avoids division; in a 4 by 2 picture this diagonal hits only (0,0)
            // and (2,1).
            bool cross = x * dib.Height() == y * dib.Width() ||
                         x * dib.Height() == (dib.Height() - 1 - y) * dib.Width();
            if (edge || cross) dib.SetPixel(x, y, ink);
        }
}

}  // namespace

void MakePlaceholderPictures(TDXImageList& list) {
    list.Items.clear();
    for (int i = 0; i < kPictureCount; ++i) {
        const TPictureSpec& spec = kPictureSpecs[i];
        TPictureCollectionItem item;
        item.Name = spec.Name;
        item.Transparent = spec.Transparent;
        item.TransparentColor = spec.Key;
        item.Picture.SetSize(spec.Width, spec.Height, spec.BitCount);
        if (i != kNightPicture) DrawPlaceholder(item.Picture, i);
        list.Items.push_back(std::move(item));
    }
    list.Restore();
}

std::string MakeWavFile(int bits, int rate, const std::string& samples) {
    // A data chunk of odd length is followed by one pad byte, as RIFF asks.
    const uint32_t pad = samples.size() % 2;
    std::string wav = "RIFF";
    // The 36 counts the header bytes after this field: 4 for WAVE, 24 for the format chunk, 8 for
    // the data header. The pad counts here but not in the data size: 3 sample bytes give 40 here
    // and 3 there.
    PutLE(wav, uint32_t(36 + samples.size() + pad), 4);
    wav += "WAVEfmt ";
    PutLE(wav, 16, 4);
    PutLE(wav, 1, 2);  // PCM
    PutLE(wav, 1, 2);  // mono
    PutLE(wav, uint32_t(rate), 4);
    PutLE(wav, uint32_t(rate * bits / 8), 4);
    PutLE(wav, uint32_t(bits / 8), 2);
    PutLE(wav, uint32_t(bits), 2);
    wav += "data";
    PutLE(wav, uint32_t(samples.size()), 4);
    wav += samples;
    // 128 is silence in unsigned 8-bit samples.
    if (pad) wav += char(bits == 8 ? 128 : 0);
    return wav;
}

void MakePlaceholderSounds(TDXWaveList& list) {
    list.Items.clear();
    for (int i = 0; i < kSoundCount; ++i) {
        const TSoundSpec& spec = kSoundSpecs[i];
        const int bytesPerSample = spec.Bits / 8;
        const int count = spec.DataBytes / bytesPerSample;
        std::string samples;
        for (int n = 0; n < count; ++n) {
            double t = double(n) / spec.Rate;
            double fade = 1.0 - double(n) / count;
            // Sound 0 plays at 300 Hz, sound 2 at 540, fading linearly from a 0.3 peak.
            double v = std::sin(2 * M_PI * (300 + 120 * i) * t) * fade * 0.3;
            if (bytesPerSample == 1)
                samples += char(uint8_t(128 + int(v * 127)));
            else
                PutLE(samples, uint16_t(int16_t(v * 32767)), 2);
        }
        // Fills what the division dropped: 5 bytes of 16-bit data hold 2 samples and one zero
        // byte.
        samples.resize(size_t(spec.DataBytes), bytesPerSample == 1 ? char(128) : char(0));
        list.Items.push_back(MakeWavFile(spec.Bits, spec.Rate, samples));
    }
}
