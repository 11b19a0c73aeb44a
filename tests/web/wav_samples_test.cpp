/*
 * Builds small WAV files in memory and checks that DecodeWav turns them into one channel of float
 * samples with the right rate, or refuses them. U16 and U32 write the numbers, Chunk and Format
 * the parts, and Wave the outer shell.
 */
#include "backends/web/wav_samples.h"

#include <gtest/gtest.h>

namespace {

// Lowest byte first, as RIFF wants: 1000 becomes E8 03 00 00.
std::string U32(uint32_t v) { return {char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; }
std::string U16(uint16_t v) { return {char(v), char(v >> 8)}; }

// The size field leaves out the padding byte: "abc" is stored with size 3 but takes 12 bytes,
// header included.
std::string Chunk(const std::string& id, const std::string& body) {
    std::string c = id + U32(uint32_t(body.size())) + body;
    if (body.size() & 1) c += '\0';
    return c;
}

// For 16-bit stereo at 22050, align is 2 * 16 / 8 = 4 and the byte rate 88200.
std::string Format(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits) {
    const uint16_t align = uint16_t(channels * bits / 8);
    return Chunk("fmt ",
                 U16(tag) + U16(channels) + U32(rate) + U32(rate * align) + U16(align) + U16(bits));
}

std::string Wave(const std::string& chunks) {
    return "RIFF" + U32(uint32_t(4 + chunks.size())) + "WAVE" + chunks;
}

// The explicit length 3 keeps the final zero byte, which would otherwise end the literal.
TEST(DecodeWav, EightBitSamplesAreCentredOn128) {
    TWavSamples s;
    ASSERT_TRUE(
        DecodeWav(Wave(Format(1, 1, 11025, 8) + Chunk("data", std::string("\x80\xff\x00", 3))), s));
    EXPECT_EQ(s.SampleRate, 11025);
    ASSERT_EQ(s.Samples.size(), 3u);
    EXPECT_FLOAT_EQ(s.Samples[0], 0.0f);
    EXPECT_FLOAT_EQ(s.Samples[1], 127.0f / 128.0f);
    EXPECT_FLOAT_EQ(s.Samples[2], -1.0f);
}

// 0x4000 is 0.5, averaged with 0 to 0.25. The odd-sized LIST chunk must be skipped together with
// its padding.
TEST(DecodeWav, SixteenBitStereoIsMixedDown) {
    TWavSamples s;
    const std::string data = U16(0x4000) + U16(0x0000) + U16(0x8000) + U16(0x8000);
    ASSERT_TRUE(
        DecodeWav(Wave(Format(1, 2, 22050, 16) + Chunk("LIST", "abc") + Chunk("data", data)), s));
    EXPECT_EQ(s.SampleRate, 22050);
    ASSERT_EQ(s.Samples.size(), 2u);
    EXPECT_FLOAT_EQ(s.Samples[0], 0.25f);
    EXPECT_FLOAT_EQ(s.Samples[1], -1.0f);
}

TEST(DecodeWav, RefusesWhatItCannotPlay) {
    const std::string data = Chunk("data", "\x80\x80");
    const std::string cases[] = {
        "",
        "RIFF\x04\0\0\0WAVE",
        Wave(data),                                                  // no format before the samples
        Wave(Format(3, 1, 11025, 32) + data),                        // floating point
        Wave(Format(1, 1, 11025, 12) + data),                        // odd sample size
        Wave(Format(1, 6, 11025, 8) + data),                         // surround
        Wave(Format(1, 1, 100, 8) + data),                           // a rate no device plays
        Wave(Format(1, 1, 11025, 8) + "data" + U32(1000) + "\x80"),  // runs past the end
        Wave(Format(1, 1, 11025, 8)),                                // no samples
    };
    for (const std::string& c : cases) {
        TWavSamples s;
        EXPECT_FALSE(DecodeWav(c, s)) << testing::PrintToString(c);
    }
}

}  // namespace
