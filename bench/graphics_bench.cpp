// The graphics start-up and a level's blurred background, beside the cost of copying one frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "app/placeholder_media.h"
#include "common/random.h"
#include "common/text_table.h"
#include "game/game.h"
#include "platform/dxdraw.h"
#include "platform/image_list.h"
#include "resources/bytes.h"

namespace {

// Appends the low bytes of v, least significant first, the order BMP fields are stored in: Put(s,
// 54, 4) adds 36 00 00 00 in hex.
void Put(std::string& s, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) s += char((v >> (8 * i)) & 0xFF);
}

std::string Bmp24(int w, int h, uint32_t seed) {
    // BMP rows are padded to a multiple of four bytes: a width of 375 gives 1125 bytes of pixels
    // and a stride of 1128, a width of 64 stays at 192.
    const int stride = (w * 3 + 3) / 4 * 4;
    std::string s = "BM";
    Put(s, uint32_t(54 + stride * h), 4);
    Put(s, 0, 4);
    Put(s, 54, 4);
    Put(s, 40, 4);
    Put(s, uint32_t(w), 4);
    Put(s, uint32_t(h), 4);
    Put(s, 1, 2);
    Put(s, 24, 2);
    // Six zero fields fill the info header up to the 40 bytes announced above; zero compression
    // means plain pixels.
    for (int i = 0; i < 6; ++i) Put(s, 0, 4);
    for (int y = 0; y < h; ++y) {
        std::string row;
        for (int x = 0; x < w; ++x) {
            // Bytes go blue, green, red; the seed shifts only the first two, which is enough to
            // make the pictures differ.
            row += char((x * 7 + seed) & 0xFF);
            row += char((y * 5 + seed) & 0xFF);
            row += char((x ^ y) & 0xFF);
        }
        row.resize(size_t(stride), '\0');
        s += row;
    }
    return s;
}

std::string Record(const std::string& name, const std::string& data) {
    // The name's length counts the \x01 byte in front of it, hence the + 1.
    return IntToBytes(int32_t(name.size() + 1)) + '\x01' + name + IntToBytes(int32_t(data.size())) +
           data;
}

// Synthetic containers in a temporary folder: 4 backgrounds of 375 x 260, 20 target pictures
// of 64 x 64 and 160 glyphs of 16 x 20.
class TSyntheticData {
public:
    TSyntheticData() {
        FPrevious = std::filesystem::current_path();
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zop-bench-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs the string's own writable buffer.
        FPath = mkdtemp(pattern.data());
        // The containers are written under bare names, so the folder must be current before the
        // first Write.
        std::filesystem::current_path(FPath);
        Write("back.ccg", 4, 375, 260);
        Write("targets.ccg", 20, 64, 64);
        std::string font;
        // Codes 32 to 191 make the 160 glyphs, each record named by its code in decimal.
        for (int code = 32; code < 192; ++code)
            font += Record(std::to_string(code), Bmp24(16, 20, uint32_t(code)));
        std::ofstream("font.ccg", std::ios::binary) << font;
    }
    ~TSyntheticData() {
        // Steps out of the folder first, since it is about to be deleted.
        std::filesystem::current_path(FPrevious);
        std::filesystem::remove_all(FPath);
    }

private:
    static void Write(const char* name, int count, int w, int h) {
        std::string bytes;
        for (int i = 0; i < count; ++i) bytes += Record("p" + std::to_string(i), Bmp24(w, h, i));
        std::ofstream(name, std::ios::binary) << bytes;
    }
    std::filesystem::path FPrevious, FPath;
};

struct TBenchGame {
    TBenchGame() {
        SetupTextTable();
        RandomSeed(1);
        MakePlaceholderPictures(Images);
        Draw.Initialize();
        Game.SetDraw(&Draw);
        Game.Images = &Images;
    }
    // Declared before Game, which keeps pointers to both: members are destroyed in reverse order,
    // so Game goes first.
    TDXDraw Draw;
    TDXImageList Images;
    TGame Game;
};

void BM_CopyFrame(benchmark::State& state) {
    TDXDraw draw;
    TDirectDrawSurface frame(kFieldWidth, kFieldHeight);
    frame.Fill(RGB(10, 20, 30));
    for (auto _ : state) {
        draw.Surface.Draw(0, 0, frame, false);
        benchmark::DoNotOptimize(draw.Surface.Pixels().data());
    }
}
BENCHMARK(BM_CopyFrame)->Unit(benchmark::kMicrosecond);

void BM_BuildGraphics(benchmark::State& state) {
    // Declared before the game so that the folder outlives it and stays current during every
    // build.
    TSyntheticData data;
    TBenchGame g;
    for (auto _ : state) {
        g.Game.BuildGraphics();
        if (g.Game.LoadError != 0) state.SkipWithError("graphics build failed");
    }
}
BENCHMARK(BM_BuildGraphics)->Unit(benchmark::kMillisecond);

// A type-4 level on a background of the field's full size.
void BM_BuildBlurredBackground(benchmark::State& state) {
    TBenchGame g;
    TDirectDrawSurface picture(kFieldWidth, kFieldHeight);
    // The multiplier scatters the index over the 24 colour bits, so neighbouring pixels differ
    // widely.
    for (size_t i = 0; i < picture.Pixels().size(); ++i)
        picture.Pixels()[i] = TColor(i * 2654435761u) & 0xFFFFFF;
    g.Game.Backgrounds.AddSurface(std::move(picture));
    // The level's fields are set by hand, without starting a level, so the loop times the
    // background frames alone.
    g.Game.Level.BackgroundIndex = 0;
    g.Game.Level.BackgroundType = 4;
    for (auto _ : state) g.Game.BuildBackgroundFrames();
}
BENCHMARK(BM_BuildBlurredBackground)->Unit(benchmark::kMillisecond);

}  // namespace
