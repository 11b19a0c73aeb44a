// Feeds arbitrary bytes to the level reader and writer as a level file: the text of an
// unchanged level always comes back byte for byte, and a changed level reads back as it was
// written.
#include <cstddef>
#include <cstdint>
#include <string>

#include "scenario/level_parse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    TLevel level = ParseLevel(text);
    if (WriteLevel(level) != text) __builtin_trap();
    if (!level.Complete) return 0;  // a fixed flag would let the author's later keys count
    // Change a few values picked by the input and read the written text back.
    const uint8_t pick = size ? data[0] : 0;
    int32_t& x = level.Targets[1 + pick % kTargetCount].X;
    x = int32_t(uint32_t(x) + 1u + pick);
    level.Magnets[1 + pick / 26 % kMagnetCount].Size = uint8_t(pick % 3);
    level.IsNight = !level.IsNight;
    level.Targets[1 + pick / 10 % kTargetCount].Path[pick % kPathPoints].Frames = pick;
    const std::string written = WriteLevel(level);
    const TLevel read = ParseLevel(written);
    if (!(static_cast<const TLevelValues&>(read) == level)) __builtin_trap();
    if (WriteLevel(read) != written) __builtin_trap();
    return 0;
}
