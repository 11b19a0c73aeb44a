#include "backends/web/frame_change.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/case_print.h"

namespace {

struct TChangeCase {
    const char* Name;
    size_t Changed;  // the word that differs in the second frame, or npos for none
};

void PrintTo(const TChangeCase& c, std::ostream* out) { *out << c.Name; }

class FrameChangeCases : public testing::TestWithParam<TChangeCase> {};

// A second frame that differs in one word anywhere (first, middle, last) is a change, and the
// copy kept afterwards is that frame: the same frame a third time is no change.
TEST_P(FrameChangeCases, SeesOneWordAnywhere) {
    std::vector<uint32_t> frame(750 * 519, 0x00112233u);
    TFrameChange change;
    EXPECT_TRUE(change.Changed(frame.data(), frame.size()));  // the first frame is always new
    const size_t at = GetParam().Changed;
    if (at != std::string::npos) frame[at] ^= 0x00010000u;
    EXPECT_EQ(change.Changed(frame.data(), frame.size()), at != std::string::npos);
    EXPECT_FALSE(change.Changed(frame.data(), frame.size()));
}

INSTANTIATE_TEST_SUITE_P(Frames, FrameChangeCases,
                         testing::Values(TChangeCase{"none", std::string::npos},
                                         TChangeCase{"first", 0}, TChangeCase{"middle", 194625},
                                         TChangeCase{"last", 750 * 519 - 1}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(FrameChange, ANewSizeOrAForgottenFrameIsAChange) {
    std::vector<uint32_t> frame(64, 7u);
    TFrameChange change;
    change.Changed(frame.data(), frame.size());
    EXPECT_TRUE(change.Changed(frame.data(), 32));
    EXPECT_FALSE(change.Changed(frame.data(), 32));
    change.Forget();
    EXPECT_TRUE(change.Changed(frame.data(), 32));
}

}  // namespace
