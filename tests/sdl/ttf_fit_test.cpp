// The texts drawn with the TrueType font fit their places in every language: the about box's
// labels, measured in the box's own font, and the loading screen's text beside its bar.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "backends/sdl/about_box.h"
#include "backends/sdl/sdl_host.h"
#include "common/catalogue.h"
#include "common/encoding.h"
#include "common/language.h"
#include "common/text_table.h"
#include "platform/dxdraw.h"
#include "screens/about_layout.h"

namespace {

constexpr int kTitlePictureWidth = 400;  // the "ZOP" title the loading bar runs under
constexpr int kLeastBar = 100;
constexpr int kGap = 3;

// A one-line label grows with its text: a right-aligned one to the left, a left-aligned one to
// the right. Its room reaches to its nearest neighbour on that side.
constexpr int kRightOfLogo = kLogoBevel.Right() + kGap;
constexpr int kTitleRoom = kTitleLabel.Right() - kRightOfLogo;
constexpr int kVersionRoom = kVersionLabel.Right() - kRightOfLogo;
constexpr int kAuthorCaptionRoom = kPanel2.Right() - kGap - kAuthorCaption.X;
constexpr int kMessengerRoom = kOkButton.X - kGap - kMessengerLabel.X;  // the button is beside it

struct TTtfCase {
    const char* Place;
    std::string (*Shown)();
    int (*Used)(const std::string& text);
    int Room;
};

int Plain(const std::string& t) { return AboutTextSize(t, kAboutTextSize, false).Width; }

// The author's name goes on two lines of its label at the largest size that fits, down to one
// pixel above the box's text size.
int AuthorFits(const std::string& t) {
    for (int size = kAboutAuthorSize; size > kAboutTextSize; --size)
        if (AboutTextSize(t, size, false, kAuthorName.W).Height <= kAuthorName.H) return 1;
    return 0;
}

int LoadingBarRoom(const std::string& t) {
    int width = 0, height = 0;
    CreateTtfTextRenderer(kDefaultFontHeight)->TextExtent(t, width, height);
    return -(kTitlePictureWidth - width - 10);  // the bar's room, as a negative "used" width
}

void PrintTo(const TTtfCase& c, std::ostream* out) { *out << c.Place; }

const TTtfCase kCases[] = {
    {"about: title", AboutTitle,
     [](const std::string& t) { return AboutTextSize(t, kAboutTitleSize, false).Width; },
     kTitleRoom},
    {"about: version", AboutVersionText,
     [](const std::string& t) { return AboutTextSize(t, kAboutTextSize, true).Width; },
     kVersionRoom},
    {"about: author caption", [] { return Text(txAuthorCaption); }, Plain, kAuthorCaptionRoom},
    {"about: author", [] { return Text(txAuthorName); },
     [](const std::string& t) { return -AuthorFits(t); }, -1},
    {"about: messenger", AboutMessenger, Plain, kMessengerRoom},
    {"loading screen", [] { return Text(txLoading); }, LoadingBarRoom, -kLeastBar},
};

struct TtfFit : ::testing::TestWithParam<std::tuple<std::string, TTtfCase>> {};

TEST_P(TtfFit, FitsItsPlace) {
    const auto& [language, c] = GetParam();
    SetupTextTable(language);
    const std::string text = c.Shown();
    ASSERT_GE(AboutTextSize("x", kAboutTextSize, false).Width, 0) << "no TrueType font opens";
    EXPECT_LE(c.Used(text), c.Room) << c.Place << ": " << Cp1251ToUtf8(text);
    SetupTextTable(kSourceLanguage);
}

std::vector<std::string> Languages() {
    std::vector<std::string> languages = {kSourceLanguage};
    for (const TCatalogue& c : Catalogues()) languages.push_back(c.Language);
    return languages;
}

std::string CaseName(const ::testing::TestParamInfo<TtfFit::ParamType>& info) {
    std::string name = std::get<0>(info.param) + "_";
    for (const char* p = std::get<1>(info.param).Place; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Places, TtfFit,
                         ::testing::Combine(::testing::ValuesIn(Languages()),
                                            ::testing::ValuesIn(kCases)),
                         CaseName);

}  // namespace
