// The about box as a dialog of the page: the game's picture of the box, drawn in the page's
// font in each look of its links, with the page's own links and Ok button over it.
#include "backends/web/browser/about_page.h"

#include <cstdio>
#include <string>
#include <vector>

#include "backends/web/browser/page.h"
#include "backends/web/browser/web_host.h"
#include "common/encoding.h"
#include "common/text_table.h"
#include "screens/about_layout.h"

namespace {

// A JSON string of a cp1251 text.
std::string Json(const std::string& cp1251) {
    std::string out = "\"";
    for (char c : Cp1251ToUtf8(cp1251)) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (uint8_t(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(uint8_t(c)));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string Place(const TAboutRect& r) {
    return "\"x\":" + std::to_string(r.X) + ",\"y\":" + std::to_string(r.Y) +
           ",\"w\":" + std::to_string(r.W) + ",\"h\":" + std::to_string(r.H);
}

std::string Link(const char* name, const TAboutRect& r, const std::string& text,
                 const std::string& href) {
    return "{\"name\":\"" + std::string(name) + "\"," + Place(r) + ",\"text\":" + Json(text) +
           ",\"href\":" + Json(href) + "}";
}

// The looks the page shows: no link lit, the web link, the e-mail link, both (index: web + 2 *
// e-mail). The page's own button stands over the picture's.
constexpr int kLooks = 4;

std::string Layout(const TAboutLinks& links) {
    return "{\"caption\":" + Json(AboutCaption()) + ",\"width\":" + std::to_string(kAboutWidth) +
           ",\"height\":" + std::to_string(kAboutHeight) + ",\"looks\":" + std::to_string(kLooks) +
           ",\"parts\":{\"panel\":" + std::to_string(apPanel) +
           ",\"http\":" + std::to_string(apHttpLink) + ",\"email\":" + std::to_string(apEMailLink) +
           "},\"links\":[" + Link("http", links.Http, WebAddress(), WebAddress()) + "," +
           Link("email", links.EMail, Text(txMailAddress), MailAddress()) + "],\"button\":{" +
           Place(kOkButton) + ",\"text\":\"Ok\",\"size\":" + std::to_string(kAboutTextSize) + "}}";
}

void AddRgba(const TDirectDrawSurface& box, std::vector<uint8_t>& out) {
    for (TColor p : box.Pixels()) {
        out.push_back(RedOf(p));
        out.push_back(GreenOf(p));
        out.push_back(BlueOf(p));
        out.push_back(255);
    }
}

}  // namespace

void ShowAboutPage(const TDIB& logo, const TDIB& portrait, int id) {
    const TAboutPicture picture(logo, portrait, [](int pixelHeight, bool bold) {
        return CreatePageText(pixelHeight, bold);
    });
    std::vector<uint8_t> looks;
    looks.reserve(size_t(kLooks) * kAboutWidth * kAboutHeight * 4);
    TDirectDrawSurface box;
    for (int k = 0; k < kLooks; ++k) {
        picture.Draw(box, {(k & 1) != 0, (k & 2) != 0, false});
        AddRgba(box, looks);
    }
    std::vector<uint8_t> parts;
    parts.reserve(size_t(kAboutWidth) * kAboutHeight);
    for (int y = 0; y < kAboutHeight; ++y)
        for (int x = 0; x < kAboutWidth; ++x)
            parts.push_back(uint8_t(AboutPartAt(picture.Links(), x, y)));
    zop_page_about(Layout(picture.Links()).c_str(), looks.data(), parts.data(), id);
}
