// Whole screens drawn headless on the shipped data, compared pixel for pixel with the pictures
// kept beside this file. A screen that differs leaves its picture and a map of the differences
// in the build tree; `scripts/golden --update` takes the new pictures after an intended change.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>

#include "golden_screens.h"
#include "platform/png_writer.h"
#include "png_reader.h"

namespace {

const std::string kGoldenDir = ZOP_SOURCE_DIR "/tests/golden";
const std::string kFailureDir = ZOP_GOLDEN_FAILURES;

struct TDifference {
    int Pixels = 0;
    int FirstX = -1, FirstY = -1;
};

TColor At(const TDirectDrawSurface& s, int x, int y) {
    return x < s.Width() && y < s.Height() ? s.GetPixel(x, y) : 0xFF000000;
}

// Counts the pixels that differ (a pixel outside one of the two counts as differing) and
// draws the map: the expected picture dimmed, every differing pixel magenta.
TDifference Compare(const TDirectDrawSurface& expected, const TDirectDrawSurface& actual,
                    TDirectDrawSurface& map) {
    TDifference d;
    map.SetSize(std::max(expected.Width(), actual.Width()),
                std::max(expected.Height(), actual.Height()));
    for (int y = 0; y < map.Height(); ++y)
        for (int x = 0; x < map.Width(); ++x) {
            const TColor e = At(expected, x, y);
            if (e == At(actual, x, y)) {
                map.SetPixel(x, y, RGB(RedOf(e) / 4, GreenOf(e) / 4, BlueOf(e) / 4));
                continue;
            }
            map.SetPixel(x, y, RGB(255, 0, 255));
            if (d.Pixels++ == 0) d.FirstX = x, d.FirstY = y;
        }
    return d;
}

class GoldenFrame : public testing::TestWithParam<std::string> {};

TEST_P(GoldenFrame, MatchesItsPicture) {
    const std::string& name = GetParam();
    TDirectDrawSurface actual, expected, map;
    std::string error;
    ASSERT_TRUE(DrawGoldenScreen(name, actual, error)) << error;
    const bool haveExpected = ReadPng(kGoldenDir + "/" + name + ".png", expected, error);
    const TDifference d = Compare(expected, actual, map);
    if (haveExpected && d.Pixels == 0) return;

    std::filesystem::create_directories(kFailureDir);
    const std::string actualPath = kFailureDir + "/" + name + "-actual.png";
    const std::string mapPath = kFailureDir + "/" + name + "-diff.png";
    ASSERT_TRUE(WritePng(actualPath, actual)) << actualPath;
    std::ostringstream why;
    if (!haveExpected) {
        why << error;
    } else {
        ASSERT_TRUE(WritePng(mapPath, map)) << mapPath;
        why << d.Pixels << " pixels differ, the first at (" << d.FirstX << ", " << d.FirstY
            << "); expected " << expected.Width() << " x " << expected.Height() << ", drawn "
            << actual.Width() << " x " << actual.Height() << "; differences: " << mapPath;
    }
    ADD_FAILURE() << name << ": " << why.str() << "; drawn: " << actualPath
                  << ". After an intended change: scripts/golden --update";
}

INSTANTIATE_TEST_SUITE_P(Screens, GoldenFrame, testing::ValuesIn(GoldenScreenNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string n = info.param;
                             std::replace(n.begin(), n.end(), '-', '_');
                             return n;
                         });

// A picture no screen draws any more would never be compared.
TEST(GoldenFrames, EveryPictureBelongsToAScreen) {
    const std::vector<std::string> names = GoldenScreenNames();
    const std::set<std::string> screens(names.begin(), names.end());
    EXPECT_EQ(screens.size(), names.size()) << "two screens share a name";
    for (const auto& entry : std::filesystem::directory_iterator(kGoldenDir)) {
        if (entry.path().extension() != ".png") continue;
        EXPECT_TRUE(screens.count(entry.path().stem().string()))
            << entry.path() << " belongs to no screen";
    }
}

}  // namespace
