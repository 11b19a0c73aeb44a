#include "screens/about_layout.h"

#include <gtest/gtest.h>

#include "common/text_table.h"
#include "support/headless_game.h"

namespace {

struct AboutFixture : ::testing::Test {
    void SetUp() override { SetupTextTable("ru"); }
    // A web link 100 pixels wide, right-aligned in its label; an e-mail link 80 wide.
    TAboutLinks Links{LinkTextRect(kHttpLabel, 100, aaRight),
                      LinkTextRect(kEMailLabel, 80, aaLeft)};
};

TEST_F(AboutFixture, LinkTextLiesOnTheLabelsAlignedSide) {
    EXPECT_EQ(Links.Http.X, 265 - 100);
    EXPECT_EQ(Links.Http.Right(), 265);
    EXPECT_EQ(Links.EMail.X, 123);
    EXPECT_EQ(Links.EMail.Right(), 203);
    EXPECT_EQ(Links.EMail.Y, 176);
}

TEST_F(AboutFixture, PartsUnderTheMouse) {
    struct {
        int X, Y;
        TAboutPart Part;
    } points[] = {
        {170, 50, apHttpLink},   {160, 50, apPanel},    // left of the right-aligned text
        {130, 180, apEMailLink}, {210, 180, apPanel},   // right of the e-mail text
        {20, 20, apControl},     {40, 150, apControl},  // logo, portrait
        {200, 210, apOkButton},  {264, 224, apOkButton}, {265, 225, apPanel},
        {250, 100, apPanel},     {10, 114, apPanel},  // between the panels
        {-1, 10, apNothing},     {273, 10, apNothing},
    };
    for (const auto& p : points)
        EXPECT_EQ(AboutPartAt(Links, p.X, p.Y), p.Part) << p.X << "," << p.Y;
}

TEST_F(AboutFixture, LinkStaysHighlightedUntilTheMouseMovesOverAPanel) {
    TAboutHover hover;
    EXPECT_EQ(hover.HttpColor(), clBlack);
    EXPECT_EQ(hover.EMailColor(), kNavy);
    EXPECT_TRUE(hover.MouseMove(apHttpLink));
    EXPECT_TRUE(hover.HttpHot());
    EXPECT_EQ(hover.HttpColor(), kLinkHotColor);
    EXPECT_FALSE(hover.MouseMove(apHttpLink));
    EXPECT_FALSE(hover.MouseMove(apControl));  // the logo or a label changes nothing
    EXPECT_TRUE(hover.MouseMove(apEMailLink));
    EXPECT_TRUE(hover.HttpHot() && hover.EMailHot());
    EXPECT_FALSE(hover.MouseMove(apNothing));
    EXPECT_TRUE(hover.MouseMove(apPanel));
    EXPECT_FALSE(hover.HttpHot() || hover.EMailHot());
    EXPECT_EQ(hover.HttpColor(), clBlack);
    EXPECT_EQ(hover.EMailColor(), kNavy);
}

TEST_F(AboutFixture, TextsAndAddresses) {
    EXPECT_EQ(AboutVersionText(), Cp("Версия 1.1.0.6"));
    EXPECT_EQ(MailAddress(), "mailto:" + Text(txMailAddress));
    EXPECT_EQ(WebAddress(), Text(txWebAddress));
    EXPECT_EQ(AboutCaption(), Cp("Команда Zop"));
}

TEST_F(AboutFixture, StandInPicturesFitTheirPlaces) {
    const TDIB logo = MakeAboutLogo(), portrait = MakePortraitPlaceholder();
    EXPECT_EQ(logo.Width(), kLogo.W);
    EXPECT_EQ(logo.Height(), kLogo.H);
    EXPECT_EQ(portrait.Width(), kPortrait.W);
    EXPECT_EQ(portrait.Height(), kPortrait.H);
}

}  // namespace
