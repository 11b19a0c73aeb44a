// Reading a graphics container of many small pictures: the cost per picture should not grow
// with the number of pictures (each record's name is looked up among those read before it).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/files.h"
#include "resources/bytes.h"
#include "resources/graph_collection.h"

namespace {

// A 1 x 1 24-bit BMP file.
std::string TinyBmp() {
    std::string s = "BM";
    const auto put = [&s](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) s += char((v >> (8 * i)) & 0xFF);
    };
    put(54 + 4, 4), put(0, 4), put(54, 4), put(40, 4), put(1, 4), put(1, 4), put(1, 2), put(24, 2);
    for (int i = 0; i < 6; ++i) put(0, 4);
    s += std::string("\x10\x20\x30\x00", 4);
    return s;
}

// A container of count pictures named "p0", "p1", ... in a temporary file.
class TManyPictures {
public:
    explicit TManyPictures(int count) {
        const std::string picture = TinyBmp();
        std::string bytes;
        for (int i = 0; i < count; ++i) {
            const std::string name = "\x01p" + std::to_string(i);
            bytes += IntToBytes(int32_t(name.size())) + name + IntToBytes(int32_t(picture.size())) +
                     picture;
        }
        FileName = (std::filesystem::temp_directory_path() /
                    ("zop-bench-" + std::to_string(::getpid()) + ".ccg"))
                       .string();
        if (!WriteStringToFile(FileName, bytes)) std::abort();
    }
    ~TManyPictures() { std::filesystem::remove(FileName); }

    std::string FileName;
};

void BM_ContainerOfManyPictures(benchmark::State& state) {
    const int count = int(state.range(0));
    TManyPictures file(count);
    TFiles disk;
    for (auto _ : state) {
        TGraphCollection pictures;
        pictures.FileName = file.FileName;
        if (!pictures.LoadFromContainer(disk) || pictures.Count() != count) std::abort();
        benchmark::DoNotOptimize(pictures.Count());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ContainerOfManyPictures)
    ->Arg(2000)
    ->Arg(20000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
