/*
 * Checks the about box without a window: where the link texts lie, which part is under a point,
 * how links light up, and what the drawn picture holds. AboutFixture works on rectangles made from
 * given text widths. AboutPictureFixture goes further and lets TAboutPicture measure and draw its
 * texts with a block font, so that widths can be worked out by hand and colours counted pixel by
 * pixel.
 */
#include "screens/about_layout.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/text_table.h"
#include "support/headless_game.h"

namespace {

struct AboutFixture : ::testing::Test {
    void SetUp() override { SetupTextTable("ru"); }
    // A web link 100 pixels wide, right-aligned in its label; an e-mail link 80 wide.
    TAboutLinks Links{LinkTextRect(kHttpLabel, 100, aaRight),
                      LinkTextRect(kEMailLabel, 80, aaLeft)};
};

// Only the text is a link, not its whole label: 100 pixels ending at 265 start at 165, and 80
// pixels from 123 end at 203. Right() is the first column after the text.
TEST_F(AboutFixture, LinkTextLiesOnTheLabelsAlignedSide) {
    EXPECT_EQ(Links.Http.X, 265 - 100);
    EXPECT_EQ(Links.Http.Right(), 265);
    EXPECT_EQ(Links.EMail.X, 123);
    EXPECT_EQ(Links.EMail.Right(), 203);
    EXPECT_EQ(Links.EMail.Y, 176);
}

TEST_F(AboutFixture, PartsUnderTheMouse) {
    // The points sit close to the edges: 170 is inside the web text that starts at 165, and 160 is
    // in front of it. The button takes (264, 224) but not (265, 225), so its right and bottom
    // edges are exclusive.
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

// MouseMove returns true only when a colour changed, which tells the caller to redraw. Moving to
// the second link does not put out the first, so both can be hot at once. Leaving for apNothing or
// a control keeps them lit, and only apPanel clears both.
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

// A font that fills each text's box in its colour, 7 pixels a character at 11 pixels (one more
// for each pixel of height above), and remembers which sizes were asked for.
class TBlockText : public TTextRenderer {
public:
    explicit TBlockText(int pixelHeight) : FAdvance(pixelHeight - 4), FHeight(pixelHeight + 2) {}
    void TextOut(TDirectDrawSurface& target, int x, int y, const std::string& text,
                 TColor color) override {
        // Filling the whole box makes the count of coloured pixels equal to width times height,
        // which real letters would not give.
        target.FillRect(x, y, x + Width(text), y + FHeight, color);
    }
    void TextExtent(const std::string& text, int& width, int& height) override {
        width = Width(text);
        height = FHeight;
    }

private:
    int Width(const std::string& text) const { return int(text.size()) * FAdvance; }
    int FAdvance, FHeight;
};

struct AboutPictureFixture : AboutFixture {
    // Each request for a font is recorded here in order, so a test can follow the search for a
    // fitting size. The lambda below captures this fixture and must not be used after it is gone.
    std::vector<std::pair<int, bool>> Asked;
    TAboutFonts Fonts = [this](int pixelHeight, bool bold) {
        Asked.push_back({pixelHeight, bold});
        return std::make_unique<TBlockText>(pixelHeight);
    };
    // Counts the pixels of exactly this colour, leaving out the right and bottom edges; each
    // comparison adds 0 or 1.
    int Count(const TDirectDrawSurface& s, const TAboutRect& r, TColor c) {
        int n = 0;
        for (int y = r.Y; y < r.Y + r.H; ++y)
            for (int x = r.X; x < r.Right(); ++x) n += s.GetPixel(x, y) == c;
        return n;
    }
};

// The picture measures its links with the font it is given: 7 pixels a character means it asked
// for 11 pixels.
TEST_F(AboutPictureFixture, LinksLieOnTheirTextsInTheHostsFont) {
    const TAboutPicture picture(TDIB(), TDIB(), Fonts);
    EXPECT_EQ(picture.Links().Http.W, int(WebAddress().size()) * 7);
    EXPECT_EQ(picture.Links().Http.Right(), kHttpLabel.Right());
    EXPECT_EQ(picture.Links().EMail.W, int(Text(txMailAddress).size()) * 7);
    EXPECT_EQ(picture.Links().EMail.X, kEMailLabel.X);
}

TEST_F(AboutPictureFixture, LitLinksAndAHeldButtonChangeOnlyTheirOwnPlaces) {
    const TAboutPicture picture(TDIB(), TDIB(), Fonts);
    TDirectDrawSurface rest, lit, held;
    picture.Draw(rest, {});
    // The three flags are the web link lit, the e-mail link lit and the button held.
    picture.Draw(lit, {true, true, false});
    picture.Draw(held, {false, false, true});
    ASSERT_EQ(rest.Width(), kAboutWidth);
    ASSERT_EQ(rest.Height(), kAboutHeight);
    const TAboutLinks& links = picture.Links();
    EXPECT_EQ(Count(rest, links.Http, clBlack), links.Http.W * 13);
    EXPECT_EQ(Count(lit, links.Http, kLinkHotColor), links.Http.W * 13);
    EXPECT_EQ(Count(rest, links.EMail, kNavy), links.EMail.W * 13);
    EXPECT_EQ(Count(lit, links.EMail, kLinkHotColor), links.EMail.W * 13);
    int changed = 0, outsideButton = 0;
    for (int y = 0; y < kAboutHeight; ++y)
        for (int x = 0; x < kAboutWidth; ++x)
            if (held.GetPixel(x, y) != rest.GetPixel(x, y)) {
                ++changed;
                outsideButton += !kOkButton.Contains(x, y);
            }
    // Without this check the next one would also pass if holding the button changed nothing.
    EXPECT_GT(changed, 0);
    EXPECT_EQ(outsideButton, 0);
}

TEST_F(AboutPictureFixture, AuthorsNameTakesTheLargestSizeThatFitsTwoLines) {
    const TAboutPicture picture(TDIB(), TDIB(), Fonts);
    // "разработчиков Zop" goes on one line of the label's 147 pixels only at size 12; above,
    // the name takes three lines, more than the label's 36 pixels hold.
    std::vector<int> authorSizes;
    // The strict limits leave out the sizes of the ordinary text and of the title, so only the
    // tries for the author's name remain.
    for (const auto& [size, bold] : Asked)
        if (size > kAboutTextSize && size < kAboutTitleSize) authorSizes.push_back(size);
    // The tries go down from 16 and end at the first fit. At 12 the 17 characters take 17 * 8 =
    // 136 of the 147 pixels, and two lines take 28 of the 36. At 13 they would need 153, and three
    // lines would be 45 high.
    EXPECT_EQ(authorSizes, (std::vector<int>{16, 15, 14, 13, 12}));
    EXPECT_NE(std::find(Asked.begin(), Asked.end(), std::pair(kAboutTextSize, true)), Asked.end())
        << "the version's bold font";
}

// A font factory may return null. The links then have no width, so no point can hit them, and the
// box is still drawn at full size.
TEST_F(AboutPictureFixture, WithoutFontsThePictureIsDrawnWithoutTexts) {
    const TAboutPicture picture(TDIB(), TDIB(),
                                [](int, bool) { return std::unique_ptr<TTextRenderer>(); });
    TDirectDrawSurface box;
    picture.Draw(box, {true, true, true});
    EXPECT_EQ(box.Width(), kAboutWidth);
    EXPECT_EQ(picture.Links().Http.W, 0);
    EXPECT_EQ(Count(box, kTitleLabel, clBlack), 0);
}

}  // namespace
