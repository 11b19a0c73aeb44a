// Feeds arbitrary bytes to the graphics container loader, which decodes every BMP, JPEG and
// metafile record it finds.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz_input.h"
#include "platform/files.h"
#include "resources/graph_collection.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = "/tmp/zop-container-fuzz-" + std::to_string(getpid()) + ".ccg";
    WriteFuzzInput(path, data, size);
    TGraphCollection pictures;
    pictures.FileName = path;
    try {
        TFiles files;
        pictures.LoadFromContainer(files);
    } catch (const EGraphicError&) {
        // a damaged container is refused: that is the expected outcome
    }
    std::remove(path.c_str());
    return 0;
}
