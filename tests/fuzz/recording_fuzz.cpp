// Feeds arbitrary bytes to the recording reader; whatever it takes must write back into text
// that reads the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/recording.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    TRecording r, again;
    std::string error;
    if (!ParseRecording(text, r, error)) return 0;
    const std::string written = FormatRecording(r);
    if (!ParseRecording(written, again, error) || FormatRecording(again) != written)
        __builtin_trap();
    return 0;
}
